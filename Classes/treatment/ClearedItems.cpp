#include "treatment/ClearedItems.h"

#include "app/Globals.h"
#include "toolkit/VekString.h"

#include <engine/Engine.h>

int moveClearedAway(const char* keyPattern, const std::vector<ClearedItem>& items) {
    const engine::UserDefaults& store = engine::Engine::current().userDefaults();
    int moved = 0;
    for (const ClearedItem& item : items) {
        if (!store.getBool(VekString::stringWithFormat(keyPattern, item.key).fetchstring())) continue;
        item.node->setPosition(OUTXY);
        ++moved;
    }
    return moved;
}
