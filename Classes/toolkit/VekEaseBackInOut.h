#pragma once

#include <engine/Action.h>

#include <memory>

class VekEaseBackInOut {
public:
    VekEaseBackInOut() = delete;
    // The action under back-in-out easing; no action gives none (and a log line).
    static std::unique_ptr<engine::Action> applyAction(std::unique_ptr<engine::Action> action);
};
