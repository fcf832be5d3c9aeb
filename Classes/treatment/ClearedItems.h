#pragma once

#include "app/Keys.h"

#include <engine/Node.h>

#include <string>
#include <utility>
#include <vector>

// An item of a scene with the number of the progress key that says it is gone.
struct ClearedItem {
    int key;
    engine::Node* node;
};

// Moves every item whose key (keys::playArea1Injury of its number, say) reads true to OUTXY,
// so what was treated before stays gone when the scene is entered again. Returns how many.
int moveClearedAway(keys::ProgressKey key, const std::vector<ClearedItem>& items);
