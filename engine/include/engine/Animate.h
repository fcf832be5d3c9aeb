#pragma once

#include <engine/Action.h>

#include <string>
#include <vector>

namespace engine {

// Frames by image file name, shown for `delayPerFrame` seconds each.
struct Animation {
    std::vector<std::string> frames;
    float delayPerFrame = 0;
};

// Plays an animation once on a sprite, swapping its texture by file name.
class Animate : public Action {
public:
    explicit Animate(Animation animation);
    static std::unique_ptr<Animate> create(Animation animation) {
        return std::make_unique<Animate>(std::move(animation));
    }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Animation animation_;
    int shownFrame_ = -1;
};

} // namespace engine
