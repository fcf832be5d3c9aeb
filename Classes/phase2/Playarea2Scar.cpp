// The scar's four beats after the band-aid is laid on it: the picker, the chosen design flying
// onto the scar, the healing clock a second later, then the used band-aid peeled onto the plate.
#include "phase2/Playarea2.h"

#include "app/Globals.h"
#include "phase2/Phase2Rows.h"
#include "toolkit/VekMoveTo.h"
#include "toolkit/VekSequence.h"
#include "toolkit/VekSound.h"
#include "toolkit/VekString.h"

#include <engine/IntervalActions.h>

#include <layout/Playarea2.h>

namespace {

constexpr float kFlySeconds = 0.3f;
constexpr float kClockAfterChoice = 1.0f;
namespace table = layout::playarea2;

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
    // From where the design shows on the card.
    appliedBandaid->setPosition(convertToNodeSpace(choice->parent()->convertToWorldSpace(choice->position())));
    appliedBandaid->runAction(moveTo(kFlySeconds, table::kBandaidOnScar));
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
    bandaidScar->setPosition(OUTXY);
    appliedBandaid->runKeptAction(bandaidLeaves_);
    sceneLocked = 0;
}

void Playarea2::buildBandaidExit() {
    plateFetchesBandaid_ = VekSequence::applySequence(moveTo(0.3f, table::kPlateIn), engine::DelayTime::create(0.7f),
                                                      moveTo(0.3f, table::kPlateAway));
    bandaidLeaves_ = VekSequence::applySequence(engine::DelayTime::create(0.3f), moveTo(0.2f, table::kBandaidOnPlate),
                                                engine::DelayTime::create(0.5f),
                                                moveTo(0.3f, {table::kPlateAway.x, table::kBandaidOnPlate.y}));
}
