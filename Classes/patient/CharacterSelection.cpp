/*
 * Runs the patient chooser around one number, SelectedCharacter. build() has ChooserPatients make
 * the patients, then adds the furniture and a menu whose items are told apart by tag. A thumbnail
 * press changes the number, brings that patient's layer into view and points the face animation at
 * its rig. A tap on the patient itself goes through the raw touch handlers, which also pause the
 * blinking while a finger is down.
 */
#include "patient/CharacterSelection.h"

#include "app/SceneFlow.h"
#include "app/Globals.h"
#include "app/Layout.h"
#include "app/ProgressReset.h"
#include "app/demoClass.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSequence.h"
#include "toolkit/VekSound.h"
#include "toolkit/VekString.h"

#include <engine/CompositeActions.h>
#include <engine/Engine.h>
#include <engine/IntervalActions.h>
#include <engine/Log.h>

#include <layout/Chooser.h>

#include <string>

using namespace layout::chooser;

namespace {

const layout::Patient* patientByThumbnailTag(int tag) {
    for (const layout::Patient& row : layout::kPatients)
        if (row.thumbnail.tag == tag) return &row;
    return nullptr;
}

constexpr int kSparkleZ = 100;

} // namespace

CharacterSelection::CharacterSelection()
    : SceneBase(kCharacterSelectionFace,
                SceneRow{.className = "CharacterSelection",
                         .analyticsScreen = "Pellwick_CharacterSelection",
                         .overlay = &lng1,
                         .languageButtonOffset = engine::Point(kLanguageButtonOffset),
                         .afterOverlay = AfterOverlay::ShowMore,
                         .back = &flow::toHome}) {}

// Stopped as soon as it is made, so it emits nothing until a handler calls resetSystem().
engine::ParticleSystem* CharacterSelection::addSparkle(const char* file, engine::Point at) {
    auto sparkle = engine::ParticleSystem::create(file);
    sparkle->setScale(layout::meanScale());
    sparkle->setPosition(layout::toPoints(at));
    sparkle->stopSystem();
    addChild(sparkle, kSparkleZ);
    return sparkle.get();
}

bool CharacterSelection::build() {
    // Keeps the language pop-up from bringing back the home promotions when it closes here.
    isMainScreen = false;
    enableInput(false);
    demoClass::ShowFullScreenAd();
    // The thumbnails do not exist yet: this relies on the callback running after build() has
    // filled the array.
    scheduleOnce(&CharacterSelection::EnabledTouch, 0);

    addPlainSprite("TG_Main_bg-ipad.png", kBackdrop);
    resetTreatmentProgress();
    addPlainSprite("Character_chair.png", kChair);
    // Called between the chair and the shelf, so the patients are drawn in front of one and behind
    // the other. It also builds the rigs and sets SelectedCharacter to 1, both needed by the lines
    // below.
    patients.CharacterDesign(*this, SceneOperation::of<&CharacterSelection::EyeBlinkingExpression>(*this));
    // Every patient's face now, so that picking one builds nothing.
    for (int patient = 1; patient <= kPatientCount; ++patient) face.setRig(patients.rig(patient));
    // The loop ends on the last patient, so the face is turned back to the one on show.
    face.setRig(patients.rig(SelectedCharacter));

    addPlainSprite("character_shelf.png", kShelf);
    addPlainSprite("Character_brush.png", kBrush);
    addPlainSprite("character_ice.png", kIce);
    addPlainSprite("character_tool.png", kTool, {0.5f, 1});

    const float mean = layout::meanScale();
    auto callback = [this](engine::MenuItem* sender) { ShareAction(sender); };
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    auto back = engine::MenuItemImage::create("Character_back.png", "Character_back.png", callback);
    back->setScale(mean);
    back->setTag(kBackTag);
    back->setPosition(layout::toPoints(kBackButton));
    chooserBackButton = back.get();
    menu->addChild(back);
    for (const layout::Patient& row : layout::kPatients) {
        const std::string image = VekString::stringWithFormat("CharacterSelection_Char%d.png", row.number).fetchstring();
        auto item = engine::MenuItemImage::create(image, image, callback);
        item->setScale(mean);
        item->setTag(row.thumbnail.tag);
        item->setPosition(layout::toPoints(row.thumbnail.at));
        item->setEnabled(false);
        thumbnails[static_cast<std::size_t>(row.number - 1)] = item.get();
        menu->addChild(item);
    }
    chooserMenu = menu.get();
    addChild(menu);

    pickSparkle = addSparkle("taskparticle.plist", {0, 0});
    startSparkle = addSparkle("PressView_Finish1Par.plist", kStartSparkle);

    registerHostMessage();
    showHomePopup(false);
    scheduleShowMore();
    addLanguageButton();
    return true;
}

void CharacterSelection::EnabledTouch(float) {
    for (engine::MenuItem* thumbnail : thumbnails) thumbnail->setEnabled(true);
}

void CharacterSelection::ShareAction(engine::MenuItem* sender) {
    if (sender->tag() == kBackTag)
        leave();
    else if (patientByThumbnailTag(sender->tag()))
        pickPatient(sender);
}

// ShareAction has already ruled out a tag without a row, so the pointer is not tested again here.
void CharacterSelection::pickPatient(engine::MenuItem* thumbnail) {
    const layout::Patient& picked = *patientByThumbnailTag(thumbnail->tag());
    VekSound::playButtonClick();
    const float mean = layout::meanScale();
    thumbnail->stopAllActions();
    // Shrinks to 0.8 of the normal size while tilting, then returns upright in 0.2 s. The targets
    // are absolute, so a tap that cuts an earlier run short still ends at the normal size.
    thumbnail->runAction(VekSequence::applySequence(
        engine::Spawn::create(VekScaleTo::applyScale(0.3f, 0.8f * mean, 0.8f * mean),
                              engine::RotateTo::create(0.3f, picked.thumbnail.tilt)),
        engine::Spawn::create(VekScaleTo::applyScale(0.2f, mean, mean), engine::RotateTo::create(0.2f, 0))));
    pickSparkle->setPosition(thumbnail->position());
    pickSparkle->resetSystem();
    // The number changes first, because SetPointPosition() looks up the rig by it.
    SelectedCharacter = picked.number;
    engine::log("Character %d Selected", picked.number);
    patients.show(picked.number);
    SetPointPosition();
}

void CharacterSelection::SetPointPosition() {
    PatientRig& shown = patients.rig(SelectedCharacter);
    shown.recordHomes();
    face.setRig(shown);
}

void CharacterSelection::leave() {
    scheduleOnce(&CharacterSelection::Transition, 0.3f);
    VekSound::playButtonClick();
    const float mean = layout::meanScale();
    chooserBackButton->runAction(VekScaleTo::applyPress(0.1f, 0.2f, {0.7f, 0.7f}, {mean, mean}));
}

void CharacterSelection::Transition(float) { flow::toHome(); }

void CharacterSelection::Trasition2(float) { flow::startTreatment(); }

void CharacterSelection::touchesBegan(const engine::TouchSet& touches) {
    rememberTouch(touches);
    unschedule(&CharacterSelection::EyeBlinkingExpression);
    touchStart = lastTouch;
}

void CharacterSelection::touchesMoved(const engine::TouchSet& touches) {
    rememberTouch(touches);
    engine::log("POSX*%f,POSY*%f", lastTouch.x, lastTouch.y);
}

void CharacterSelection::touchesEnded(const engine::TouchSet& touches) {
    rememberTouch(touches);
    NormalEyeRotation();
    // Starts a fresh 5 s wait, so the eyes do not blink right after the finger lifts.
    schedule(&CharacterSelection::EyeBlinkingExpression, 5.0f);
    const engine::Rect patient(layout::toPoints(kPatientBoxOrigin),
                               {kPatientBoxSize.x * layout::plainScaleX(), kPatientBoxSize.y * layout::plainScaleY()});
    // A small square stands for the finger, so a touch just beside the patient's box can still
    // overlap it. The distance check separates a tap from a drag: from (100, 100) to (103, 104) is
    // 5, which counts only if kTapSlop is larger.
    const engine::Rect finger(lastTouch, {kFingerSquare * layout::plainScaleX(), kFingerSquare * layout::plainScaleY()});
    if (patient.intersectsRect(finger) && lastTouch.distanceTo(touchStart) < kTapSlop) startTreatment();
}

void CharacterSelection::startTreatment() {
    startSparkle->resetSystem();
    scheduleOnce(&CharacterSelection::Trasition2, 0.5f);
    VekSound::playButtonClick();
    // Blocks a second tap, another pick or the back button during the 0.5 s before the treatment
    // opens.
    setTouchEnabled(false);
    chooserMenu->setEnabled(false);
}
