#pragma once

#include "app/GameScene.h"

#include <engine/Action.h>
#include <engine/Layer.h>

#include <memory>

// A treatment phase: the scene shell plus the forward button and the pending scene change.
// Phases one to three have a forward button; where it leads is the scene flow's business.
class PhaseScene : public GameScene {
public:
    static constexpr int kForwardButtonTag = 9999;
    static constexpr int kNextPhase = 2;

    // `phase` is the phase's number, 1..4.
    PhaseScene(SceneRow row, int phase) : GameScene(row), phase_(phase) {}

    // The forward button: a click, a pulse, and the next phase 0.3 s later.
    void ActionOnButton(engine::MenuItem* sender);
    // The scheduled scene change, by nextTarget.
    void ActionTransition(float dt);

    // The pending scene change: 0 none, 2 the next phase.
    int nextTarget = 0;
    engine::MenuItem* forwardButton = nullptr;
    engine::Menu* forwardMenu = nullptr;

protected:
    // The shell steps of a treatment phase: input on with playing effects stopped, the host
    // message, the home popup off and the more-games button hidden.
    void addPhaseShell();
    // The forward button, for phases that have one.
    void addForwardButton();
    int phase() const { return phase_; }

private:
    int phase_;
    // The forward button's pulse, built with the button.
    std::shared_ptr<engine::Action> forwardPress_;
};
