#pragma once

#include <engine/Node.h>

#include <string>
#include <utility>
#include <vector>

// An item of a scene with the number of the progress key that says it is gone.
struct ClearedItem {
    int key;
    engine::Node* node;
};

// Moves every item whose key ("PlayArea1_%d_Injury" with its number, say) reads true to OUTXY,
// so what was treated before stays gone when the scene is entered again. Returns how many.
int moveClearedAway(const char* keyPattern, const std::vector<ClearedItem>& items);
