#pragma once

#include <engine/Node.h>

#include <functional>
#include <memory>

// Every scene change of the game, in one place: the chain splash -> home -> patient chooser ->
// phases one to four, the two close-ups pushed over phase three, and the language overlay
// opened over any screen. Screens call these and never name each other, so no screen includes
// another. They are made in flow/SceneFlow.cpp, the one file above the screens that names them.
namespace flow {

// Runs the splash's way home (its music and toHome) once the home screen's files are here,
// the splash staying under the loading cover until then.
void whenHomeFilesHere(std::function<void()> toHome);
// The home screen, fresh (from the splash, the chooser's back, a picked language).
void toHome();
// The patient chooser, fresh: every treatment scene's menu button and back key lead here.
void toCharacterSelection();
// The first phase, with the patient the chooser shows.
void startTreatment();
// Whether treatment phase 1..4 has a way forward (the last one has none).
bool hasNextPhase(int phase);
// Replaces phase 1..3 by the next one; the changes between the later phases also empty the
// texture cache.
void toNextPhase(int phase);

enum class CloseUp { Joystick, OpenMouth };
// Pushes a close-up over the waiting phase three.
void openCloseUp(CloseUp closeUp);
// The close-up's back button: the waiting phase three shows again.
void leaveCloseUp();
// A finished close-up fades down to a fresh phase three.
void closeUpFinished();

// Opens the language overlay over everything in the scene; it lives as long as the scene does,
// or until it closes. Nothing is opened without a scene.
std::weak_ptr<engine::Node> openLanguageOverlay(engine::Node* scene);

} // namespace flow
