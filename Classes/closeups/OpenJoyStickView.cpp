#include "closeups/OpenJoyStickView.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "toolkit/VekSound.h"

#include <engine/Log.h>

#include <array>

namespace {

using engine::Point;

constexpr float kBeamPulseSeconds = 0.2f;
constexpr float kBeamPulseSquash = 0.8f;
constexpr int kTubeZ = 100;
constexpr float kOintmentClearsAfter = 0.7f;
constexpr float kFinishDelay = 2.0f;

// The shelf sits 70 (60) below where its sprites are drawn, and 10 to the left.
std::vector<ToolRow> openTools() {
    return {
        {.tag = CloseUpScene::kSuction,
         .shelfImage = "Self_btn-11.png",
         .shelfAt = {99.525536f, 200.56395f - 70},
         .sound = CloseUpScene::toolSound(1),
         .hintCard = 11,
         .inHand = {{.image = "Self_Used_btn-11.png",
                     .home = {94.554665f, 216.55719f},
                     .anchor = {0.5f, 0.9f},
                     .releasedAt = Point{94.554665f, 216.55719f - 70}}}},
        {.tag = CloseUpScene::kInjection,
         .shelfImage = "Self_btn-12.png",
         .shelfAt = {261.295074f - 10, 200.56395f - 60},
         .hintCard = 12,
         .picked = PickedItem::HiddenOnly,
         .inHand = {{.image = "Self_btn-12.png",
                     .home = {261.295074f, 200.56395f},
                     .releasedAt = Point{261.295074f - 10, 200.56395f - 60}}}},
        {.tag = CloseUpScene::kLaser,
         .shelfImage = "Self_btn-13.png",
         .shelfAt = {397.021515f - 10, 197.538208f - 70},
         .sound = CloseUpScene::toolSound(3),
         .hintCard = 13,
         .inHand = {{.image = "Self_Used_btn-13.png",
                     .home = {397.021515f, 208.560577f},
                     .anchor = {0.5f, 0.9f},
                     .releasedAt = Point{397.021515f, 208.560577f - 70}},
                    {.image = "Self_Used_btn-13-ani.png",
                     .home = {400.047272f, 313.381165f},
                     .anchor = {0.5f, 0},
                     .releasedAt = Point{400.047272f, 313.381165f - 70}}}},
        {.tag = CloseUpScene::kOintment,
         .shelfImage = "Self_btn-14.png",
         .shelfAt = {550.68634f - 10, 200.56395f - 60},
         .hintCard = 14,
         .inHand = {{.image = "Self_Used_btn-14.png", .home = {548.741211f, 203.589706f}, .releasedAt = Point{547, 107}}}},
        {.tag = CloseUpScene::kGermKiller,
         .shelfImage = "Self_btn-15.png",
         .shelfAt = {684.467712f - 10, 198.61882f - 70},
         .sound = CloseUpScene::toolSound(5),
         .hintCard = 15,
         .inHand = {{.image = "Self_Used_btn-15.png", .home = {679.496826f, 213.531448f}, .anchor = {0.5f, 0.9f}}}},
    };
}

CloseUpRow openRow() {
    return CloseUpRow{.scene = SceneRow{.className = "OpenJoyStickView",
                                        .analyticsScreen = "Pellwick_OpenJoyStickView",
                                        .overlay = &lng3,
                                        .languageButtonOffset = Point{-140, 430}},
                      .clearedKey = &keys::injuryCleared,
                      .tools = openTools(),
                      .injection = {.fullAbove = 70, .fullAtLimit = true},
                      .germBlastFrames = "Phase1_Germ_Blast_%d.png",
                      .germBlastBlockSeconds = 1.0f,
                      .finishDelaySeconds = kFinishDelay};
}

struct Target {
    const char* image;
    Point at;
};

constexpr std::array<Target, CloseUpScene::kTargets> kTargetRows{{
    {"Phase02_germs01.png", {530.802856f, 786.478699f}},
    {"Phase02_germs02.png", {296.199249f, 815.439453f}},
    {"Phase02_germs03.png", {393.995789f, 468.126648f}},
    {"Phase02_germs04.png", {231.361755f, 664.800354f}},
    {"Phase02_germs05.png", {392.050659f, 757.517944f}},
    {"Phase02_inj_03.png", {385.026581f, 647.72644f}},
    {"Phase02_inj_04.png", {590.669495f, 681.658081f}},
    {"Phase02_inj_01.png", {174.412827f, 749.521301f}},
    {"Phase02_inj_02.png", {553.712097f, 484.119873f}},
    {"Phase02_inj_06.png", {246.274384f, 462.075134f}},
    {"Phase02_inj_05.png", {397.021515f, 855.422546f}},
    {"Phase02_inj_07.png", {323.214844f, 557.818481f}},
}};

// Where the syringe set stands for each injury: barrel, plunger, bar.
struct InjectionSpot {
    Point barrel, plunger, bar;
};

constexpr std::array<InjectionSpot, 2> kInjectionSpots{{
    {{378.110596f, 540.960754f}, {376.057404f, 418.201782f}, {378.110596f, 508.974243f}},
    {{587.643738f, 572.947266f}, {585.698608f, 448.027008f}, {589.696899f, 542.041382f}},
}};

// Where the syringe must be held to start the injection of injury 5 or 6 (open bounds).
struct InjectionWindow {
    float left, right, bottom, top;
};

constexpr std::array<InjectionWindow, 2> kInjectionWindows{{{360, 390, 500, 530}, {570, 600, 530, 560}}};

// The plunger goes no lower than this.
constexpr float kPlungerFloor = 350;

bool inWindow(const InjectionWindow& window, Point canvas) {
    return canvas.x > window.left && canvas.x < window.right && canvas.y > window.bottom && canvas.y < window.top;
}

} // namespace

OpenJoyStickView::OpenJoyStickView() : SceneBase(openRow()) {}

bool OpenJoyStickView::build() {
    germBlasting = false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    addPlainSprite("Phase-02inner-bg.png", {384, 512});
    for (int key = 0; key < kTargets; ++key) {
        const Target& row = kTargetRows[static_cast<std::size_t>(key)];
        addTarget(key, row.image, row.at);
    }
    for (int key = 0; key < kTargets; ++key) engine::log("%d", isCleared(key) ? 1 : 0);
    hideClearedTargets();

    auto frame = engine::Sprite::create("Phase02_button-j-s-used-01_IPhone.png");
    frame->setPosition(layout::toPoints(384, 512));
    viewFrame = frame.get();
    addChild(std::move(frame));
    if (allTargetsCleared()) {
        viewFrame->setOpacity(0);
        stageComplete = true;
    }

    buildHint();
    buildShelf();
    buildLaserPulse(kBeamPulseSeconds, kBeamPulseSquash);
    buildInjection();
    ointmentBlob = addPlainSprite("Self_Used_btn-14-partical.png", {10000, 100000});
    buildGermBlast();
    injectionTarget = 0;

    clearBurst.build(*this, "PhaseCompleteParticle1.plist", {0, 0}, 0);
    clearBurst.placeAt(OUTXY);
    auto tube = engine::ParticleSystem::create("tube_particle.plist");
    applyItemScale(*tube, ItemScale::Plain);
    tube->setPosition(OUTXY);
    tube->stopSystem();
    tubeParticle = tube.get();
    addChild(std::move(tube));

    addBackButton();
    setTouchEnabled(true);
    tubeUsed = false;
    buildFinishBurst();

    registerHostMessage();
    showHomePopup(false);
    hideMore();
    addLanguageButton();
    hint.clears(*backButton, HintClears::FadeAndDisable);
    return true;
}

void OpenJoyStickView::onToolPicked(int tag) {
    switch (tag) {
    case kInjection:
        injury5WasCleared = isCleared(5);
        injury6WasCleared = isCleared(6);
        break;
    case kLaser: {
        laserGun->stopAllActions();
        laserBeam->stopAllActions();
        pulseLaserBeam();
        break;
    }
    case kOintment: ointmentTube->setZOrder(kTubeZ); break;
    default: break;
    }
}

void OpenJoyStickView::touchesMoved(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    rememberTouch(touches);
    engine::log("POSX*%f,POSY*%f", lastTouch.x, lastTouch.y);
    if (shelf.isActive(kSuction)) useSuction();
    else if (shelf.isActive(kInjection)) useSyringe();
    else if (shelf.isActive(kLaser)) useLaser();
    else if (shelf.isActive(kOintment)) useOintment();
    else if (shelf.isActive(kGermKiller)) useGermKiller();
}

void OpenJoyStickView::useSuction() {
    suctionCursor->setPosition(lastTouch);
    if (lastTouch.y >= pointsY(800)) return;
    const engine::Rect cursor = suctionCursor->boundingBox();
    const std::array<engine::Rect, 2> tips{tipBox({cursor.minX(), cursor.maxY()}, 30, -40, 30, 60),
                                           tipBox({cursor.minX(), cursor.maxY()}, 30, -40, 30, 30)};
    for (int key : {7, 8}) {
        engine::Sprite* injury = targets[static_cast<std::size_t>(key)];
        if (!tips[static_cast<std::size_t>(key - 7)].intersectsRect(injury->boundingBox()) || !(injury->scale() > 0))
            continue;
        // A fixed step, so every injury takes the same number of strokes.
        const double shrunk = static_cast<double>(injury->scale()) - 0.1;
        injury->setScale(static_cast<float>(shrunk));
        if (shrunk < 0.1 * static_cast<double>(layout::meanScale())) clearTarget(key, clearBurst);
        return;
    }
}

void OpenJoyStickView::useSyringe() {
    if (injectionTarget != 0) {
        pushPlunger();
        return;
    }
    shelf.item(kInjection)->setPosition(lastTouch);
    syringeBody->setPosition(lastTouch);
    const Point canvas{lastTouch.x / layout::plainScaleX(), lastTouch.y / layout::plainScaleY()};
    if (inWindow(kInjectionWindows[0], canvas) && !injury5WasCleared)
        startInjection(1);
    else if (inWindow(kInjectionWindows[1], canvas) && !injury6WasCleared)
        startInjection(2);
}

void OpenJoyStickView::startInjection(int which) {
    SetInjection(which);
    engine::MenuItem* button = shelf.item(kInjection);
    const Point home = layout::toPoints(shelf.row(kInjection)->shelfAt);
    button->setOpacity(0);
    button->setPosition(home);
    button->setEnabled(false);
    syringeBody->setPosition(home);
    syringeBody->setOpacity(0);
    injectionTarget = which;
    HideHint();
    DisabledTool();
    VekSound::playEffect(kInjectionSound);
}

void OpenJoyStickView::SetInjection(int which) {
    if (which != 1 && which != 2) return;
    const InjectionSpot& spot = kInjectionSpots[static_cast<std::size_t>(which - 1)];
    injection.showAt(spot.barrel, spot.plunger, layout::toPoints(spot.bar));
}

void OpenJoyStickView::pushPlunger() {
    const float y = injection.plunger->position().y;
    if (!injection.plunger->boundingBox().containsPoint(lastTouch) || !(y > pointsY(kPlungerFloor)) || !(y > lastTouch.y))
        return;
    if (!injection.push()) return;
    clearTarget(injectionTarget == 1 ? 5 : 6, clearBurst);
    ResetInjection();
    EnabledTool();
}

void OpenJoyStickView::ResetInjection() {
    endInjection();
    injection.medicineBar->setOpacity(0);
    StageParticle();
    injectionTarget = 0;
}

void OpenJoyStickView::StageParticle() { clearBurst.play(); }

void OpenJoyStickView::useLaser() {
    laserGun->setPosition(lastTouch);
    if (lastTouch.y >= pointsY(850)) return;
    const Point offset = layout::toPoints(3, 105);
    laserBeam->setPosition(lastTouch + offset);
    const engine::Rect beam = laserBeam->boundingBox();
    const engine::Rect tip = tipBox({beam.midX(), beam.midY()}, 0, 0, 30, 30);
    for (int key : {9, 10}) {
        engine::Sprite* injury = targets[static_cast<std::size_t>(key)];
        if (!tip.intersectsRect(injury->boundingBox()) || injury->opacity() == 0) continue;
        injury->setOpacity(injury->opacity() - 5);
        if (injury->opacity() == 0) clearTarget(key, clearBurst);
        return;
    }
}

void OpenJoyStickView::useOintment() {
    ointmentTube->setPosition(lastTouch);
    const engine::Rect tube = ointmentTube->boundingBox();
    const engine::Rect tip = tipBox({tube.midX(), tube.maxY()}, 0, 0, 30, 30);
    engine::Sprite* injury = targets[11];
    if (tip.intersectsRect(injury->boundingBox()) && ointmentBlob->opacity() != 0) {
        ointmentBlob->setPosition(injury->position());
        ointmentBlob->setOpacity(ointmentBlob->opacity() - 5);
        injury->setOpacity(ointmentBlob->opacity());
        if (tubeUsed) return;
        SoundSFX(4);
        tubeUsed = true;
        DisabledTube();
    } else if (injury->opacity() <= 4 && injury->boundingBox().intersectsRect(tip)) {
        clearTarget(11, clearBurst);
    }
}

void OpenJoyStickView::DisabledTube() {
    engine::Sprite* injury = targets[11];
    tubeParticle->setPosition(injury->position());
    tubeParticle->resetSystem();
    injury->setOpacity(100);
    scheduleOnce(&OpenJoyStickView::HideInjury, kOintmentClearsAfter);
}

void OpenJoyStickView::HideInjury(float) {
    clearTarget(11, clearBurst);
    ointmentBlob->setOpacity(0);
}

void OpenJoyStickView::useGermKiller() {
    germKiller->setPosition(lastTouch);
    if (lastTouch.y >= pointsY(900)) return;
    const engine::Rect killer = germKiller->boundingBox();
    const engine::Rect tip = tipBox({killer.minX(), killer.maxY()}, 0, -30, 30, 30);
    for (int key = 0; key < 5; ++key) {
        if (!tip.intersectsRect(targets[static_cast<std::size_t>(key)]->boundingBox())) continue;
        blastGerm(key);
        return;
    }
}

void OpenJoyStickView::touchesEnded(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    rememberTouch(touches);
    const int tag = shelf.activeTool();
    if (tag == 0 || injectionTarget != 0) return;
    if (tag == kInjection) shelf.item(kInjection)->setZOrder(1);
    shelf.release();
    HideBG();
}

void OpenJoyStickView::HideBG() {
    if (scheduleFinishIfCleared()) viewFrame->setOpacity(0);
}
