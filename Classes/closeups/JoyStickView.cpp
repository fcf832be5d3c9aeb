#include "closeups/JoyStickView.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSound.h"
#include "toolkit/VekString.h"

#include <engine/Log.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using engine::Point;

constexpr engine::Point kZoomerAt{385, 510};
constexpr float kZoomFrameScale = 1.27f;
constexpr engine::Point kJoystickAt{670 - 60, 825};
constexpr int kJoystickZ = 50;
// The zoomer stays above this canvas height.
constexpr float kZoomerFloor = 300;
constexpr float kBeamPulseSeconds = 0.3f;
constexpr float kBeamPulseSquash = 0.7f;
constexpr const char* kJoystickSound = "Joystick.m4a";
constexpr float kFinishDelay = 0.5f;

std::vector<ToolRow> joystickTools() {
    return {
        {.tag = CloseUpScene::kSuction,
         .shelfImage = "Self_btn-11.png",
         .shelfAt = {103, 105},
         .sound = CloseUpScene::toolSound(1),
         .hintCard = 11,
         .inHand = {{.image = "Self_Used_btn-11.png", .home = {81, 146}, .anchor = {0.5f, 0.9f}, .releasedAt = Point{81, 126}}}},
        {.tag = CloseUpScene::kInjection,
         .shelfImage = "Self_btn-12.png",
         .shelfAt = {228, 127},
         .hintCard = 12,
         .picked = PickedItem::HiddenOnly,
         .inHand = {{.image = "Self_btn-12.png", .home = {228, 127}}}},
        {.tag = CloseUpScene::kLaser,
         .shelfImage = "Self_btn-13.png",
         .shelfAt = {370, 108},
         .sound = CloseUpScene::toolSound(3),
         .hintCard = 13,
         .inHand = {{.image = "Self_Used_btn-13.png", .home = {368, 143}, .anchor = {0.5f, 0.9f}},
                    {.image = "Self_Used_btn-13-ani.png", .home = {374, 316}, .anchor = {0.5f, 0}}}},
        {.tag = CloseUpScene::kOintment,
         .shelfImage = "Self_btn-14.png",
         .shelfAt = {527, 117},
         .hintCard = 14,
         .inHand = {{.image = "Phase02-Used_4_1.png",
                     .home = {547, 127},
                     .pickedAt = Point{545, 128},
                     .releasedAt = Point{547, 107}}}},
        {.tag = CloseUpScene::kGermKiller,
         .shelfImage = "Self_btn-15.png",
         .shelfAt = {665, 113},
         .sound = CloseUpScene::toolSound(5),
         .hintCard = 15,
         .inHand = {{.image = "Self_Used_btn-15.png", .home = {691, 137}, .anchor = {0.5f, 0.9f}, .pickedAt = Point{691, 127}}}},
    };
}

CloseUpRow joystickRow() {
    return CloseUpRow{.scene = SceneRow{.className = "JoyStickView",
                                        .analyticsScreen = "Pellwick_JoyStickView",
                                        .overlay = &lng2,
                                        .backKeyLogsTestedOk = true},
                      .clearedKey = &keys::joystickInjuryCleared,
                      .tools = joystickTools(),
                      .injection = {.fullAbove = 80, .fullAtLimit = false},
                      .germBlastFrames = "Germ_Blast_%d.png",
                      .germBlastBlockSeconds = 1.5f,
                      .finishDelaySeconds = kFinishDelay};
}

// One of the four sides of the joystick: a triangle of the central cell (the centre and two of
// its corners) and the square beyond it, corners in units of a third of the radius.
struct Side {
    const char* name;
    Point cornerA, cornerB;
    // The square's lower left corner; its side is two thirds of the radius.
    Point square;
    Point velocity;
};

constexpr std::array<Side, 4> kSides{{
    {"N", {-1, 1}, {1, 1}, {-1, 1}, {0, 1}},
    {"S", {-1, -1}, {1, -1}, {-1, -3}, {0, -1}},
    {"W", {-1, 1}, {-1, -1}, {-3, -1}, {-1, 0}},
    {"E", {1, 1}, {1, -1}, {1, -1}, {1, 0}},
}};

// The corner cells, beyond a third of the radius on both axes.
struct Diagonal {
    const char* name;
    Point towards;
};

constexpr std::array<Diagonal, 4> kDiagonals{{
    {"NE", {1, 1}},
    {"NW", {-1, 1}},
    {"SW", {-1, -1}},
    {"SE", {1, -1}},
}};

struct PlungerBand {
    int key;
    float above, below; // canvas, both open
};

constexpr std::array<PlungerBand, 2> kPlungerBands{{{5, 150, 226}, {6, 250, 331}}};

} // namespace

JoyStickView::JoyStickView() : SceneBase(joystickRow()) {}

bool JoyStickView::build() {
    toolsDisabled = false;
    VekSound::preloadEffect(kJoystickSound);
    setKeypadEnabled(true);
    addPlainSprite("JoyStick_CLose_inner-bg.png", {385, 510});
    const std::array<Point, 5> germs{{{120, 890}, {135, 605}, {613, 596}, {184, 294}, {607, 312}}};
    for (int key = 0; key < 5; ++key)
        addTarget(key, VekString::stringWithFormat("JoyStick_CLose_5_germs0%d.png", key + 1).fetchstring().c_str(),
                  germs[static_cast<std::size_t>(key)]);
    addTarget(5, "JoyStick_CLose_2_inj01.png", {154, 457});
    addTarget(6, "JoyStick_CLose_2_inj02.png", {382, 560});
    ointmentBlob = addPlainSprite("Self_Used_btn-14-partical.png", {374, 316});
    ointmentBlob->setOpacity(0);
    addTarget(7, "JoyStick_CLose_1_inj01.png", {360, 884});
    addTarget(8, "JoyStick_CLose_1_inj02.png", {398, 314});
    addTarget(9, "JoyStick_CLose_3_inj01.png", {366, 737});
    addTarget(10, "JoyStick_CLose_3_inj02.png", {647, 453});
    addTarget(11, "JoyStick_CLose_4_inj01.png", {141, 754});
    hideClearedTargets();
    DesignParticle();

    auto frame = engine::Sprite::create("JoyStick_CLose_button-j-s-used.png");
    frame->setScale(kZoomFrameScale * layout::meanScale());
    frame->setPosition(layout::toPoints(kZoomerAt));
    zoomFrame = frame.get();
    addChild(std::move(frame));
    auto lens = engine::Sprite::create("Round.png");
    lens->setPosition(layout::toPoints(kZoomerAt));
    lens->setOpacity(0);
    zoomLens = lens.get();
    addChild(std::move(lens));

    auto base = engine::Sprite::create("Joystick_j-s-part01.png");
    base->setScale(layout::meanScale());
    base->setPosition(layout::toPoints(kJoystickAt));
    joystickBase = base.get();
    joystickRadius = base->contentSize().width * 0.5f * layout::meanScale();
    joystickCenter = base->position();
    addChild(std::move(base), kJoystickZ);
    auto knob = engine::Sprite::create("Joystick_j-s-part02.png");
    knob->setScale(layout::meanScale());
    knob->setPosition(joystickCenter);
    joystickKnob = knob.get();
    addChild(std::move(knob), kJoystickZ);
    schedule(&JoyStickView::flying, 0);
    joystickActive = false;
    zoomerVelocity = {0, 0};

    buildHint();
    buildShelf();
    buildLaserPulse(kBeamPulseSeconds, kBeamPulseSquash);
    shelf.item(kInjection)->setZOrder(10);
    buildInjection();
    ointmentProbe = addPlainSprite("Self_Used_btn-14.png", {545, 128});
    ointmentProbe->setOpacity(0);
    buildGermBlast();
    addBackButton();

    setTouchEnabled(true);
    stageComplete = false;
    if (allTargetsCleared()) {
        hideZoomer();
        stageComplete = true;
    }
    buildFinishBurst();

    registerHostMessage();
    showHomePopup(false);
    hideMore();
    addMenuButton();
    hint.clears(*menuButtonMenu, HintClears::Park, kMenuButtonAt);
    hint.clears(*joystickBase, HintClears::Fade);
    hint.clears(*joystickKnob, HintClears::Fade);
    hint.clears(*backButton, HintClears::FadeAndDisable);
    return true;
}

void JoyStickView::DesignParticle() {
    injectionBurst.build(*this, "PhaseCompleteParticle1.plist", {10000, 10000}, 0);
    suctionBurst.build(*this, "PhaseCompleteParticle2.plist", {10000, 10000}, 0);
    clearBurst.build(*this, "PhaseCompleteParticle3.plist", {10000, 10000}, 0);
}

void JoyStickView::hideZoomer() {
    for (engine::Node* part : {static_cast<engine::Node*>(zoomFrame), static_cast<engine::Node*>(zoomLens),
                               static_cast<engine::Node*>(joystickKnob), static_cast<engine::Node*>(joystickBase)})
        part->setOpacity(0);
}

// --- The joystick and the zoomer ---

void JoyStickView::touchesBegan(const engine::TouchSet& touches) {
    rememberTouch(touches);
    // A cleared knob (the close-up finished, or a tool's hint has it faded) is no control.
    if (touches.empty() || joystickKnob->opacity() == 0 || !joystickKnob->boundingBox().containsPoint(lastTouch)) return;
    VekSound::playEffect(kJoystickSound, true);
    SoundSFX(6);
    joystickActive = true;
}

void JoyStickView::touchesMoved(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    rememberTouch(touches);
    engine::log("POSX*%.0f,POSY*%.0f", lastTouch.x, lastTouch.y);
    steer();
    if (shelf.isActive(kSuction)) useSuction();
    else if (shelf.isActive(kInjection)) useSyringe();
    else if (shelf.isActive(kLaser)) useLaser();
    else if (shelf.isActive(kOintment)) useOintment();
    else if (shelf.isActive(kGermKiller)) useGermKiller();
}

void JoyStickView::touchesEnded(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    rememberTouch(touches);
    if (joystickActive) VekSound::stopAllEffects();
    joystickActive = false;
    joystickKnob->setPosition(joystickCenter);
    zoomerVelocity = {0, 0};
    putToolBack();
}

void JoyStickView::steer() {
    const double dx = joystickCenter.x - lastTouch.x;
    const double dy = joystickCenter.y - lastTouch.y;
    const double r = joystickRadius;
    if (!joystickActive || !(dx * dx + dy * dy < r * r) || toolsDisabled) return;
    joystickKnob->setPosition(lastTouch);
    decideDirection();
}

void JoyStickView::decideDirection() {
    const float cx = joystickCenter.x, cy = joystickCenter.y, tx = lastTouch.x, ty = lastTouch.y;
    const float m = 2 * joystickRadius / 6;
    const float s = 2 * joystickRadius / 3;
    for (const Side& side : kSides) {
        const bool inTriangle = TriangleFormula(cx, cy, cx + side.cornerA.x * m, cy + side.cornerA.y * m,
                                                cx + side.cornerB.x * m, cy + side.cornerB.y * m, tx, ty) != 0;
        const engine::Rect square(cx + side.square.x * m, cy + side.square.y * m, s, s);
        if (inTriangle || square.containsPoint(lastTouch)) {
            zoomerVelocity = side.velocity * kZoomerSpeed;
            engine::log("%s", side.name);
            return;
        }
    }
    for (const Diagonal& diagonal : kDiagonals) {
        if ((tx - cx) * diagonal.towards.x > m && (ty - cy) * diagonal.towards.y > m) {
            zoomerVelocity = diagonal.towards * kZoomerSpeed;
            engine::log("%s", diagonal.name);
            return;
        }
    }
}

void JoyStickView::flying(float) {
    if (!joystickActive || zoomerVelocity == Point{0, 0}) return;
    const Point to = zoomLens->position() + zoomerVelocity;
    const engine::Size win = layout::win();
    const bool inWindow = to.x >= 0 && to.x <= win.width && to.y >= 0 && to.y <= win.height;
    if (!inWindow || to.y <= pointsY(kZoomerFloor) || toolsDisabled) return;
    zoomLens->setPosition(to);
    zoomFrame->setPosition(to);
}

float JoyStickView::HeronsFormula(float x1, float y1, float x2, float y2, float x3, float y3) {
    const auto side = [](float xa, float ya, float xb, float yb) {
        const float dx = xa - xb;
        const float dy = ya - yb;
        return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    };
    const float a = side(x1, y1, x2, y2);
    const float b = side(x2, y2, x3, y3);
    const float c = side(x3, y3, x1, y1);
    const float s = (a + b + c) * 0.5f;
    const float q = s * (s - a) * (s - b) * (s - c);
    // Rounding can leave a flat triangle just below zero: its area is 0, not a NaN.
    const float area = static_cast<float>(std::sqrt(static_cast<double>(std::max(q, 0.0f))));
    engine::log("SQRT  = %3.1f", static_cast<double>(area));
    return area;
}

int JoyStickView::TriangleFormula(float x1, float y1, float x2, float y2, float x3, float y3, float px, float py) {
    const double toP12 = HeronsFormula(x1, y1, x2, y2, px, py);
    const double toP23 = HeronsFormula(x2, y2, x3, y3, px, py);
    const double toP31 = HeronsFormula(x3, y3, x1, y1, px, py);
    const double whole = HeronsFormula(x1, y1, x2, y2, x3, y3);
    // Inside, edges included, the three parts cover the whole; outside they cover more.
    return whole > 0 && std::abs(toP12 + toP23 + toP31 - whole) <= kTriangleTolerance * whole ? 1 : 0;
}

bool JoyStickView::inReach(const engine::Node& target, Reach reach) const {
    const engine::Rect lens = zoomLens->boundingBox();
    const float w = layout::plainScaleX(), h = layout::plainScaleY();
    const float side = static_cast<float>(reach);
    const float half = side / 2;
    // The near square's lower edge is set off by the horizontal factor, so it reaches a little
    // further up than down.
    const float below = reach == Reach::Near ? half * w : half * h;
    const engine::Rect square(lens.midX() - half * w, lens.midY() - below, side * w, side * h);
    return target.boundingBox().intersectsRect(square);
}

// --- The tools ---

void JoyStickView::onToolPicked(int tag) {
    switch (tag) {
    case kLaser: {
        const Point at = layout::toPoints(374, 316);
        laserBeam->setPosition(at.x, at.y - laserBeam->contentSize().height / 2);
        pulseLaserBeam();
        break;
    }
    case kOintment:
        ointmentProbe->setPosition(layout::toPoints(545, 118));
        ointmentProbe->setOpacity(0);
        break;
    default: break;
    }
}

void JoyStickView::useSuction() {
    if (lastTouch.y >= pointsY(850)) return;
    suctionCursor->setPosition(lastTouch);
    const engine::Rect cursor = suctionCursor->boundingBox();
    const std::array<engine::Rect, 2> tips{tipBox({cursor.midX(), cursor.maxY()}, -50, -50, 100, 100),
                                           tipBox({cursor.midX(), cursor.maxY()}, 0, 30, 60, 60)};
    for (int key : {7, 8}) {
        engine::Sprite* injury = targets[static_cast<std::size_t>(key)];
        if (tips[static_cast<std::size_t>(key - 7)].intersectsRect(injury->boundingBox()) && inReach(*injury, Reach::Near) &&
            injury->scale() > 0) {
            // A new shrink each time: injury 7 goes on shrinking once the tool has left it.
            injury->runAction(VekScaleTo::applyScale(0.3f, 0, 0));
            continue;
        }
        if (isCleared(key)) continue;
        // Injury 8 only shrinks while the tool is on it.
        if (key == 8) injury->stopAllActions();
        if (static_cast<double>(injury->scale()) <= 0.2 * static_cast<double>(layout::meanScale()))
            clearTarget(key, suctionBurst);
    }
}

void JoyStickView::useSyringe() {
    if (injecting) {
        pushPlunger();
        return;
    }
    engine::MenuItem* button = shelf.item(kInjection);
    button->setPosition(lastTouch);
    syringeBody->setPosition(lastTouch);
    for (int key : {5, 6}) {
        engine::Sprite* injury = targets[static_cast<std::size_t>(key)];
        if (button->boundingBox().intersectsRect(injury->boundingBox()) && inReach(*injury, Reach::Near)) {
            startInjection(key);
            return;
        }
    }
}

void JoyStickView::startInjection(int key) {
    injecting = 1;
    // The set is drawn for injury 6; injury 5 has it shifted.
    const Point shift = key == 5 ? Point{-224, -102} : Point{0, 0};
    const Point bar = layout::toPoints(Point{377, 482} + shift);
    injection.showAt(Point{376, 456} + shift, Point{374, 331} + shift,
                     {bar.x, bar.y - injection.medicineBar->boundingBox().size.height / 2});
    engine::MenuItem* button = shelf.item(kInjection);
    const Point home = layout::toPoints(shelf.row(kInjection)->shelfAt);
    button->setEnabled(false);
    button->setOpacity(0);
    button->setPosition(home);
    syringeBody->setOpacity(0);
    syringeBody->setPosition(home);
    DisabledTool();
    VekSound::playEffect(kInjectionSound);
}

void JoyStickView::pushPlunger() {
    for (const PlungerBand& band : kPlungerBands) {
        if (!injecting) return;
        const float ty = lastTouch.y;
        if (!injection.plunger->boundingBox().containsPoint(lastTouch) || !(ty > pointsY(band.above)) ||
            !(ty < pointsY(band.below)) || injection.plunger->position().y < ty)
            continue;
        if (!injection.push()) continue;
        clearTarget(band.key, injectionBurst);
        ResetInjection();
        EnabledTool();
        HideHint();
    }
}

void JoyStickView::ResetInjection() {
    injecting = 0;
    endInjection();
}

void JoyStickView::useLaser() {
    if (lastTouch.y >= pointsY(800)) return;
    laserGun->setPosition(lastTouch);
    const Point offset = layout::toPoints(6, 170);
    laserBeam->setPosition(lastTouch.x + offset.x, lastTouch.y + offset.y - laserBeam->boundingBox().size.height / 2);
    for (int key : {9, 10}) {
        engine::Sprite* injury = targets[static_cast<std::size_t>(key)];
        if (!laserBeam->boundingBox().intersectsRect(injury->boundingBox()) || !inReach(*injury, Reach::Far) ||
            injury->opacity() <= 4)
            continue;
        injury->setOpacity(injury->opacity() - 5);
        if (injury->opacity() <= 5) {
            injury->setOpacity(0);
            clearBurst.playAt(injury->position());
            setCleared(key);
        }
        return;
    }
}

void JoyStickView::useOintment() {
    ointmentProbe->setPosition(lastTouch);
    ointmentTube->setPosition(lastTouch);
    engine::Sprite* injury = targets[11];
    if (ointmentStage == 0 && ointmentProbe->boundingBox().intersectsRect(injury->boundingBox()) &&
        inReach(*injury, Reach::Far)) {
        ointmentStage = 1;
        ointmentBlob->setPosition(injury->position());
        ointmentBlob->setOpacity(255);
        SoundSFX(4);
    }
    if (ointmentStage != 1 || ointmentBlob->opacity() == 0) return;
    ointmentBlob->setOpacity(ointmentBlob->opacity() - 5);
    injury->setOpacity(injury->opacity() - 5);
    if (ointmentBlob->opacity() > 5) return;
    ointmentStage = 2;
    clearBurst.playAt(ointmentBlob->position());
    ointmentBlob->setPosition(OUTXY);
    setCleared(11);
}

void JoyStickView::useGermKiller() {
    if (lastTouch.y >= pointsY(850)) return;
    germKiller->setPosition(lastTouch);
    const engine::Rect killer = germKiller->boundingBox();
    const engine::Rect tip = tipBox({killer.midX(), killer.maxY()}, 0, -30, 30, 60);
    for (int key = 0; key < 5; ++key) {
        engine::Sprite* germ = targets[static_cast<std::size_t>(key)];
        if (tip.intersectsRect(germ->boundingBox()) && inReach(*germ, Reach::Far)) {
            blastGerm(key);
            return;
        }
    }
}

void JoyStickView::putToolBack() {
    const int tag = shelf.activeTool();
    // An injection under way stays on screen, finger or not.
    if (tag == 0 || (tag == kInjection && injecting)) return;
    if (tag == kInjection) shelf.item(kInjection)->setZOrder(1);
    if (tag == kOintment) ointmentProbe->setOpacity(0);
    shelf.release();
    if (scheduleFinishIfCleared()) hideZoomer();
}
