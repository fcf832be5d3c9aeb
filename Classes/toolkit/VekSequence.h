#pragma once

#include <engine/Action.h>

#include <memory>
#include <vector>

class VekSequence {
public:
    VekSequence() = delete;
    // The actions one after another. A null among them is skipped, so a list ending in nullptr
    // (the habit of the older C-style calls) still works.
    template <class... Actions>
    static std::unique_ptr<engine::Action> applySequence(Actions... actions) {
        std::vector<engine::ActionPtr> list;
        list.reserve(sizeof...(actions));
        (list.push_back(std::move(actions)), ...);
        return fromList(std::move(list));
    }

private:
    static std::unique_ptr<engine::Action> fromList(std::vector<engine::ActionPtr> actions);
};
