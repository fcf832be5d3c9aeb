#pragma once

#include <engine/Node.h>
#include <engine/Scheduler.h>
#include <engine/TimerKey.h>

#include <concepts>

// One of a scene's scheduled operations, as the scheduler knows it: the scene's layer and the
// member function's key. A component that asks for the timer through this gets the very timer
// the scene's own schedule(&Scene::Op, ...) would, so the same-operation rule holds across both.
class SceneOperation {
public:
    // The operation may be declared on a base of the scene (the face operations are).
    template <class Scene, class Owner>
        requires std::derived_from<Scene, Owner>
    SceneOperation(Scene& scene, void (Owner::*operation)(float))
        : target_(&scene),
          key_(engine::TimerKey::ofMember(operation)),
          callback_([&scene, operation](float dt) { (static_cast<Owner&>(scene).*operation)(dt); }) {}

    void schedule(float interval) const { target_->schedule(key_, callback_, interval); }
    void scheduleOnce(float delay) const { target_->scheduleOnce(key_, callback_, delay); }

private:
    engine::Node* target_;
    engine::TimerKey key_;
    engine::TimerCallback callback_;
};
