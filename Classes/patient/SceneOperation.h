#pragma once

#include <engine/Node.h>
#include <engine/Scheduler.h>
#include <engine/TimerKey.h>

#include <concepts>
#include <utility>

// One of a scene's scheduled operations, as the scheduler knows it: the scene's layer and the
// member function's key. A component that asks for the timer through this gets the very timer
// the scene's own schedule(&Scene::Op, ...) would, so the same-operation rule holds across both.
// The operation is a template argument, so the callback holds the scene alone: small enough
// that copying it into the scheduler, as every schedule call does, never allocates.
class SceneOperation {
public:
    // The operation may be declared on a base of the scene (the face operations are).
    template <auto Operation, class Scene>
        requires std::invocable<decltype(Operation), Scene&, float>
    static SceneOperation of(Scene& scene) {
        return SceneOperation(scene, engine::TimerKey::ofMember(Operation), [&scene](float dt) { (scene.*Operation)(dt); });
    }

    void schedule(float interval) const { target_->schedule(key_, callback_, interval); }
    void scheduleOnce(float delay) const { target_->scheduleOnce(key_, callback_, delay); }

private:
    SceneOperation(engine::Node& target, engine::TimerKey key, engine::TimerCallback callback)
        : target_(&target), key_(std::move(key)), callback_(std::move(callback)) {}

    engine::Node* target_;
    engine::TimerKey key_;
    engine::TimerCallback callback_;
};
