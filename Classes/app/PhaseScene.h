#pragma once

#include "app/GameScene.h"

#include <engine/Layer.h>

// Where a treatment phase's forward button leads.
struct PhaseRow {
    // The next phase's scene; none for the last phase, which has no forward button.
    engine::ScenePtr (*nextPhase)() = nullptr;
    // The changes between the later phases also empty the texture cache.
    bool emptyTextureCache = false;
};

// A treatment phase: the scene shell plus the forward button and the pending scene change.
class PhaseScene : public GameScene {
public:
    static constexpr int kForwardButtonTag = 9999;
    static constexpr int kNextPhase = 2;

    PhaseScene(SceneRow row, PhaseRow phase) : GameScene(row), phase_(phase) {}

    // The forward button: a click, a pulse, and the next phase 0.3 s later.
    void ActionOnButton(engine::MenuItem* sender);
    // The scheduled scene change, by nextTarget.
    void ActionTransition(float dt);

    // The pending scene change: 0 none, 2 the next phase.
    int nextTarget = 0;
    engine::MenuItem* forwardButton = nullptr;

protected:
    // The shell of a treatment phase: input on (playing effects stopped), the host message,
    // the home popup off, the more-games button hidden, the menu and forward buttons.
    void addPhaseShell();
    void addForwardButton();

private:
    PhaseRow phase_;
};
