#pragma once

#include <engine/Action.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

// Frames by image file name, shown for `delayPerFrame` seconds each.
struct Animation {
    std::vector<std::string> frames;
    float delayPerFrame = 0;
    // The frames' images, if the maker loaded them: held for the animation's life, so that a
    // scene change that empties the cache between its build and its first run cannot make a
    // frame load again on the frame it shows.
    std::vector<std::shared_ptr<Texture>> loaded;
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
