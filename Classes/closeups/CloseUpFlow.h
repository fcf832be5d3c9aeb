#pragma once

#include <engine/Layer.h>

// Phase three's close-ups are pushed over the waiting phase: leaving by their back button shows
// that phase again, finishing one fades down to a fresh phase three.
namespace closeups {

void open(engine::ScenePtr closeUp);
void backToPhaseThree();
void finished();

} // namespace closeups
