#pragma once

#include <engine/Layer.h>

namespace engine {

// Hands over from the outgoing scene to a new one: the old picture darkens in bands from the
// top down, then the new one appears the same way. Touches reach neither scene meanwhile.
class TransitionFadeDown : public Scene {
public:
    TransitionFadeDown(float duration, ScenePtr incoming);
    static std::shared_ptr<TransitionFadeDown> create(float duration, ScenePtr incoming);
    bool init() override;

    // Shows the replaced scene for the first half.
    void replacing(ScenePtr outgoing) override { outgoing_ = std::move(outgoing); }
    Scene* incoming() const { return incoming_.get(); }
    float duration() const { return duration_; }
    void onEnter() override;
    const char* kind() const override { return "TransitionFadeDown"; }

protected:
    void draw(RenderQueue& queue, const AffineTransform& toWorld) override;

private:
    void advance(float dt);

    float duration_;
    double elapsed_ = 0;
    bool finished_ = false;
    ScenePtr incoming_;
    ScenePtr outgoing_;
};

} // namespace engine
