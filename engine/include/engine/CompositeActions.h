#pragma once

#include <engine/Action.h>

#include <vector>

namespace engine {

// Runs its actions one after another; an action starts (and reads its target's state) only
// when the previous one has ended.
class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> actions);
    template <class... Actions>
    static std::unique_ptr<Sequence> create(Actions... actions) {
        std::vector<ActionPtr> list;
        (list.push_back(std::move(actions)), ...);
        return std::make_unique<Sequence>(std::move(list));
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    std::vector<ActionPtr> actions_;
    std::vector<double> starts_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> actions);
    template <class... Actions>
    static std::unique_ptr<Spawn> create(Actions... actions) {
        std::vector<ActionPtr> list;
        (list.push_back(std::move(actions)), ...);
        return std::make_unique<Spawn>(std::move(list));
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    std::vector<ActionPtr> actions_;
};

// Restarts its action each time it ends, carrying the overshoot into the next round.
class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
    static std::unique_ptr<RepeatForever> create(ActionPtr inner) {
        return std::make_unique<RepeatForever>(std::move(inner));
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }

private:
    ActionPtr inner_;
};

} // namespace engine
