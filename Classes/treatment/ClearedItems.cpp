/*
 * Moves the nodes whose stored flag is true and counts them: for items 1, 2 and 3 with only 2 set,
 * it returns 1.
 */
#include "treatment/ClearedItems.h"

#include "app/Globals.h"

#include <engine/Engine.h>

int moveClearedAway(keys::ProgressKey key, const std::vector<ClearedItem>& items) {
    const engine::UserDefaults& store = engine::Engine::current().userDefaults();
    int moved = 0;
    for (const ClearedItem& item : items) {
        if (!store.getBool(key(item.key))) continue;
        item.node->setPosition(OUTXY);
        ++moved;
    }
    return moved;
}
