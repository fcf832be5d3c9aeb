/*
 * Hands the action over to an engine ease wrapper, so the caller gives up ownership; null never
 * reaches that wrapper.
 */
#include "toolkit/VekEaseBackInOut.h"

#include <engine/Ease.h>
#include <engine/Log.h>

std::unique_ptr<engine::Action> VekEaseBackInOut::applyAction(std::unique_ptr<engine::Action> action) {
    if (!action) {
        engine::log("VekEaseBackInOut::applyAction: no action to ease");
        return nullptr;
    }
    return engine::EaseAction::create(engine::EaseAction::Curve::BackInOut, std::move(action));
}
