#include "app/SceneFlow.h"

#include "app/SceneFiles.h"

#include "closeups/JoyStickView.h"
#include "closeups/OpenJoyStickView.h"
#include "front/HelloWorld.h"
#include "front/LanguageSelection.h"
#include "patient/CharacterSelection.h"
#include "phase1/Playarea1.h"
#include "phase2/Playarea2.h"
#include "phase3/PlayArea3.h"
#include "phase4/PlayArea4.h"

#include <engine/Engine.h>
#include <engine/Transition.h>

#include <array>

namespace flow {

namespace {

engine::Director& director() { return engine::Engine::current().director(); }

struct Forward {
    engine::ScenePtr (*next)();
    bool emptiesTextureCache;
};

// Phase n's forward button leads to entry n - 1.
constexpr std::array<Forward, 3> kForward{{
    {&Playarea2::scene, false},
    {&PlayArea3::scene, true},
    {&PlayArea4::scene, true},
}};

constexpr float kCloseUpFadeSeconds = 0.5f;
// Above every screen's own layers.
constexpr int kOverlayZ = 500000;

} // namespace

// A scene that shares little with the one it replaces is built once that one has gone, so the
// two scenes' images are never held at once: the chooser holds all four patients, the home
// screen none. Phase to phase, the patient, the mouth and the backdrop carry over, so the next
// phase is built while they are still held and they are decoded once.
//
// Both are reached from a close-up too (its back key, menu button or language overlay): the
// phase three it covered goes with it, as nothing could ever return to it.
//
// A browser has the splash screen's files before the first frame and fetches the others scene
// by scene: each scene waits for its own (whenFilesHere) before it is built.
void whenHomeFilesHere(std::function<void()> toHome) { whenFilesHere(std::move(toHome), kHomeFiles); }

void toHome() {
    whenFilesHere([] { director().replaceSceneStack(&HelloWorld::scene); }, kHomeFiles);
}

void toCharacterSelection() {
    whenFilesHere([] { director().replaceSceneStack(&CharacterSelection::scene); }, kChooserFiles);
}

void startTreatment() {
    whenFilesHere([] { director().replaceScene(&Playarea1::scene); }, phaseFiles(1));
}

bool hasNextPhase(int phase) { return phase >= 1 && phase <= static_cast<int>(kForward.size()); }

void toNextPhase(int phase) {
    if (!hasNextPhase(phase)) return;
    whenFilesHere(
        [phase] {
            const Forward& forward = kForward[static_cast<std::size_t>(phase - 1)];
            if (forward.emptiesTextureCache) engine::Engine::current().textureCache().removeAllTextures();
            director().replaceScene(forward.next());
        },
        phaseFiles(phase + 1));
}

void openCloseUp(CloseUp closeUp) {
    whenFilesHere(
        [closeUp] {
            director().pushScene(closeUp == CloseUp::Joystick ? JoyStickView::scene() : OpenJoyStickView::scene());
        },
        closeUp == CloseUp::Joystick ? kJoystickFiles : kOpenCloseUpFiles);
}

void leaveCloseUp() {
    withoutWaiting([] { director().popScene(); });
}

void closeUpFinished() {
    // The phase three the close-up covered can never be shown again: it goes with the close-up.
    whenFilesHere(
        [] { director().replaceSceneStack(engine::TransitionFadeDown::create(kCloseUpFadeSeconds, PlayArea3::scene())); },
        phaseFiles(3));
}

std::weak_ptr<engine::Node> openLanguageOverlay(engine::Node* scene) {
    if (!scene) return {};
    auto overlay = LanguageSelection::create();
    if (overlay) scene->addChild(overlay, kOverlayZ);
    return overlay;
}

} // namespace flow
