#pragma once

#include <engine/Action.h>

#include <memory>

class VekEaseBounce {
public:
    VekEaseBounce() = delete;
    // The action under the engine's bounce ease; no action gives none (and a log line).
    static std::unique_ptr<engine::Action> applyEaseBounce(std::unique_ptr<engine::Action> action);
};
