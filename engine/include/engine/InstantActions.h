#pragma once

#include <engine/Action.h>

#include <functional>

namespace engine {

// Runs a callback once, with the action's target.
class CallFunc : public Action {
public:
    explicit CallFunc(std::function<void(Node*)> callback) : callback_(std::move(callback)) {}
    static std::unique_ptr<CallFunc> create(std::function<void(Node*)> callback) {
        return std::make_unique<CallFunc>(std::move(callback));
    }
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        called_ = false;
    }
    void update(float progress) override;

private:
    std::function<void(Node*)> callback_;
    bool called_ = false;
};

// Sets the horizontal flip of a sprite target.
class FlipX : public Action {
public:
    explicit FlipX(bool flipped) : flipped_(flipped) {}
    static std::unique_ptr<FlipX> create(bool flipped) { return std::make_unique<FlipX>(flipped); }
    void update(float progress) override;

private:
    bool flipped_;
};

} // namespace engine
