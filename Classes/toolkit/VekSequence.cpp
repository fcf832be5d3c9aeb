#include "toolkit/VekSequence.h"

#include <engine/CompositeActions.h>

std::unique_ptr<engine::Action> VekSequence::fromList(std::vector<engine::ActionPtr> actions) {
    // The engine's sequence sums durations before it drops nulls, so drop them here first.
    std::erase(actions, nullptr);
    return std::make_unique<engine::Sequence>(std::move(actions));
}
