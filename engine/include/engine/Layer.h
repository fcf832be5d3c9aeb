#pragma once

#include <engine/KeypadDispatcher.h>
#include <engine/Node.h>
#include <engine/TouchDispatcher.h>

namespace engine {

// A full-window node that can take touch sets and the back key. Placed by its origin,
// it scales and rotates about its centre.
class Layer : public Node, public TouchSetReceiver, public KeypadReceiver {
public:
    Layer();
    static std::shared_ptr<Layer> create() { return make<Layer>(); }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setKeypadEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;
    const char* kind() const override { return "Layer"; }

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

class Scene;
using ScenePtr = std::shared_ptr<Scene>;

// The root of what the director shows.
class Scene : public Node {
public:
    Scene();
    static std::shared_ptr<Scene> create() { return make<Scene>(); }
    const char* kind() const override { return "Scene"; }
    // The director hands over the scene this one replaces, after that scene's exit and before
    // this one's entry; a scene that shows its predecessor (a transition) keeps it.
    virtual void replacing(ScenePtr /*outgoing*/) {}
};

using LayerPtr = std::shared_ptr<Layer>;

} // namespace engine
