#pragma once

#include <engine/Node.h>
#include <engine/Point.h>

#include <memory>

// Process-wide game state, touched only from the engine's thread.

// The current patient, 1..kPatientCount: the chooser writes it; each scene reads it once as it
// builds and hands the number on.
extern int SelectedCharacter;
// 1 = sound on, 0 = off.
extern int isPlaySound;
// After launch a raw device language index 0..54; from the home screen on a game language 0..10.
extern int LanguageID;
// The host's banner scale percentage minus one.
extern float ScalePixels;
// Far outside every screen: sprites that must disappear are moved here.
extern const engine::Point OUTXY;
// 1 while the language overlay is open on the current scene.
extern int isOpenMore;
// True while the home screen is the scene under the overlay.
extern bool isMainScreen;
// The language overlay last opened on each scene: home, character selection, joystick close-up,
// open-mouth close-up, phases one to four. Weak: an overlay lives only as long as its scene.
extern std::weak_ptr<engine::Node> lng, lng1, lng2, lng3, lng4, lng5, lng6, lng7;

// Every global above back to its value at process start; tests call it before each run.
void resetGameGlobals();
