/*
 * Writes false or zero over every persisted progress key: four flags for each of twelve items,
 * plus the brush, germ and emoji keys.
 */
#include "app/ProgressReset.h"

#include "app/Keys.h"

#include <engine/Engine.h>

void resetTreatmentProgress() {
    auto& store = engine::Engine::current().userDefaults();
    // The bound equals keys::kProgressItems - 1 and must follow it, or added items would keep
    // their old progress.
    for (int i = 0; i <= 11; ++i) {
        store.setBool(keys::injuryCleared(i), false);
        store.setBool(keys::joystickInjuryCleared(i), false);
        store.setBool(keys::playArea2Injury(i), false);
        store.setBool(keys::playArea1Injury(i), false);
        store.setBool(keys::IsDoneBrush, false);
        store.setInt(keys::Emoji, 0);
    }
    store.setBool(keys::IsGermDone, false);
}
