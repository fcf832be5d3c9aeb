/*
 * Wraps an action in the bounce curve and takes ownership of it, turning null away before the
 * wrapper is built.
 */
#include "toolkit/VekEaseBounce.h"

#include <engine/Ease.h>
#include <engine/Log.h>

std::unique_ptr<engine::Action> VekEaseBounce::applyEaseBounce(std::unique_ptr<engine::Action> action) {
    if (!action) {
        engine::log("VekEaseBounce::applyEaseBounce: no action to ease");
        return nullptr;
    }
    return engine::EaseAction::create(engine::EaseAction::Curve::Bounce, std::move(action));
}
