// The scar's four beats after the band-aid is laid on it: the picker, the chosen design flying
// onto the scar, the healing clock a second later, then the used band-aid peeled onto the plate.
#include "phase2/Playarea2.h"

#include "phase2/Phase2Rows.h"
#include "toolkit/VekMoveTo.h"
#include "toolkit/VekSequence.h"
#include "toolkit/VekSound.h"
#include "toolkit/VekString.h"

#include <engine/IntervalActions.h>

namespace {

constexpr float kFlySeconds = 0.3f;
constexpr float kClockAfterChoice = 1.0f;
constexpr engine::Point kOnScar{437, 433};
constexpr engine::Point kPlateIn{183, 363};
constexpr engine::Point kOnPlate{281, 374};

std::unique_ptr<engine::Action> moveTo(float seconds, engine::Point canvas) {
    const engine::Point at = layout::toPoints(canvas);
    return VekMoveTo::applyMove(seconds, at.x, at.y);
}

} // namespace

void Playarea2::ShowBandaidLayer() {
    say(kLineChooseBandaid);
    picker.open();
    setButtonsEnabled(false);
    sceneLocked = 1;
}

void Playarea2::HideBandaidLayer() {
    picker.close();
    sceneLocked = 0;
}

void Playarea2::ActionOnBandaid(engine::MenuItem* sender) {
    const int tag = sender->tag();
    if (tag == BandaidPicker::kCloseTag) {
        // No choice: the scar stays, and the band-aid may be laid on it again.
        HideBandaidLayer();
        VekSound::playButtonClick();
        sceneLocked = 0;
        setButtonsEnabled(true);
        return;
    }
    const engine::MenuItem* choice = picker.design(tag);
    if (!choice) return;
    VekSound::playButtonClick();
    bandaidChosen = true;
    appliedBandaid->setTexture(VekString::stringWithFormat("Bandaid_Used_%d.png", tag).fetchstring());
    appliedBandaid->setOpacity(255);
    appliedBandaid->setPosition(choice->position());
    appliedBandaid->runAction(moveTo(kFlySeconds, kOnScar));
    HideBandaidLayer();
    // The shelf and the forward button stay disabled until the clock has closed.
    scheduleOnce(&Playarea2::EnabledClockLayer, kClockAfterChoice);
    markTreated(8);
}

void Playarea2::EnabledClockLayer(float) {
    say(kLineHeal);
    clock.show();
    scheduleOnce(&Playarea2::DisabledClockLayer, HealingClock::kTurnSeconds);
    sceneLocked = 1;
}

void Playarea2::DisabledClockLayer(float) {
    clock.hide();
    setButtonsEnabled(true);
    StageCompleteParticle();
    // The tray comes for the used band-aid and takes it away.
    handPlate->stopAllActions();
    handPlate->runKeptAction(plateFetchesBandaid_);
    bandaidScar->setVisible(false);
    bandaidScar->setPosition(100000, 10000);
    appliedBandaid->runKeptAction(bandaidLeaves_);
    sceneLocked = 0;
}

void Playarea2::buildBandaidExit() {
    plateFetchesBandaid_ = VekSequence::applySequence(moveTo(0.3f, kPlateIn), engine::DelayTime::create(0.7f),
                                                      moveTo(0.3f, {-1500, kPlateIn.y}));
    bandaidLeaves_ = VekSequence::applySequence(engine::DelayTime::create(0.3f), moveTo(0.2f, kOnPlate),
                                                engine::DelayTime::create(0.5f), moveTo(0.3f, {-1500, kOnPlate.y}));
}
