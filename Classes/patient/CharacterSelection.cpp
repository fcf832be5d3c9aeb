#include "patient/CharacterSelection.h"

#include "app/SceneFlow.h"
#include "app/Globals.h"
#include "app/Layout.h"
#include "app/ProgressReset.h"
#include "app/demoClass.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSequence.h"
#include "toolkit/VekSound.h"

#include <engine/CompositeActions.h>
#include <engine/Engine.h>
#include <engine/IntervalActions.h>
#include <engine/Log.h>

namespace {

struct Thumbnail {
    int tag;
    const char* image;
    engine::Point at;
    int patient;
    float tilt;
};

// Tags and patients differ on purpose: the third thumbnail from the top shows patient 2.
constexpr std::array<Thumbnail, 4> kThumbnails{{
    {1, "CharacterSelection_Char1.png", {606.645813f, 860.393433f}, 1, -10},
    {4, "CharacterSelection_Char3.png", {607.618408f, 651.832825f}, 3, -10},
    {2, "CharacterSelection_Char2.png", {607.618408f, 430.088654f}, 2, 10},
    {3, "CharacterSelection_Char4.png", {608.590942f, 207.47995f}, 4, 10},
}};

const Thumbnail* thumbnailByTag(int tag) {
    for (const Thumbnail& t : kThumbnails)
        if (t.tag == tag) return &t;
    return nullptr;
}

constexpr int kSparkleZ = 100;

} // namespace

CharacterSelection::CharacterSelection()
    : SceneBase(kCharacterSelectionFace,
                SceneRow{.className = "CharacterSelection",
                         .analyticsScreen = "Pellwick_CharacterSelection",
                         .overlay = &lng1,
                         .languageButtonOffset = engine::Point{50, 280},
                         .afterOverlay = AfterOverlay::ShowMore,
                         .back = &flow::toHome}) {}

engine::ParticleSystem* CharacterSelection::addSparkle(const char* file, engine::Point at) {
    auto sparkle = engine::ParticleSystem::create(file);
    sparkle->setScale(layout::meanScale());
    sparkle->setPosition(layout::toPoints(at));
    sparkle->stopSystem();
    addChild(sparkle, kSparkleZ);
    return sparkle.get();
}

bool CharacterSelection::build() {
    isMainScreen = false;
    enableInput(false);
    demoClass::ShowFullScreenAd();
    scheduleOnce(&CharacterSelection::EnabledTouch, 0);

    addPlainSprite("TG_Main_bg-ipad.png", {384, 512});
    resetTreatmentProgress();
    addPlainSprite("Character_chair.png", {238.277756f, 399.18277f});
    patients.CharacterDesign(*this, SceneOperation::of<&CharacterSelection::EyeBlinkingExpression>(*this));
    // Every patient's face now, so that picking one builds nothing.
    for (int patient = 1; patient <= 4; ++patient) face.setRig(patients.rig(patient));
    face.setRig(patients.rig(SelectedCharacter));

    addPlainSprite("character_shelf.png", {378.002533f, 161.661453f});
    addPlainSprite("Character_brush.png", {182.409454f, 249.408188f});
    addPlainSprite("character_ice.png", {352.067535f, 251.353317f});
    addPlainSprite("character_tool.png", {50.681301f, 326.348663f}, {0.5f, 1});

    const float mean = layout::meanScale();
    auto callback = [this](engine::MenuItem* sender) { ShareAction(sender); };
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    auto back = engine::MenuItemImage::create("Character_back.png", "Character_back.png", callback);
    back->setScale(mean);
    back->setTag(kBackTag);
    back->setPosition(layout::toPoints(400, 920));
    chooserBackButton = back.get();
    menu->addChild(back);
    for (std::size_t i = 0; i < kThumbnails.size(); ++i) {
        auto item = engine::MenuItemImage::create(kThumbnails[i].image, kThumbnails[i].image, callback);
        item->setScale(mean);
        item->setTag(kThumbnails[i].tag);
        item->setPosition(layout::toPoints(kThumbnails[i].at));
        item->setEnabled(false);
        thumbnails[i] = item.get();
        menu->addChild(item);
    }
    chooserMenu = menu.get();
    addChild(menu);

    pickSparkle = addSparkle("taskparticle.plist", {0, 0});
    startSparkle = addSparkle("PressView_Finish1Par.plist", {252.325882f, 427.062897f});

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
    else if (thumbnailByTag(sender->tag()))
        pickPatient(sender);
}

void CharacterSelection::pickPatient(engine::MenuItem* thumbnail) {
    const Thumbnail& picked = *thumbnailByTag(thumbnail->tag());
    VekSound::playButtonClick();
    const float mean = layout::meanScale();
    thumbnail->stopAllActions();
    thumbnail->runAction(VekSequence::applySequence(
        engine::Spawn::create(VekScaleTo::applyScale(0.3f, 0.8f * mean, 0.8f * mean),
                              engine::RotateTo::create(0.3f, picked.tilt)),
        engine::Spawn::create(VekScaleTo::applyScale(0.2f, mean, mean), engine::RotateTo::create(0.2f, 0))));
    pickSparkle->setPosition(thumbnail->position());
    pickSparkle->resetSystem();
    SelectedCharacter = picked.patient;
    engine::log("Character %d Selected", picked.patient);
    patients.show(picked.patient);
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
    schedule(&CharacterSelection::EyeBlinkingExpression, 5.0f);
    const engine::Rect patient(layout::toPoints(113, 315), {400 * layout::plainScaleX(), 500 * layout::plainScaleY()});
    const engine::Rect finger(lastTouch, {50 * layout::plainScaleX(), 50 * layout::plainScaleY()});
    if (patient.intersectsRect(finger) && lastTouch.distanceTo(touchStart) < 30) startTreatment();
}

void CharacterSelection::startTreatment() {
    startSparkle->resetSystem();
    scheduleOnce(&CharacterSelection::Trasition2, 0.5f);
    VekSound::playButtonClick();
    setTouchEnabled(false);
    chooserMenu->setEnabled(false);
}
