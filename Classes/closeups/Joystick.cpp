#include "closeups/Joystick.h"

#include "app/Layout.h"

#include <engine/Log.h>
#include <engine/MenuItem.h>
#include <engine/Rect.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using engine::Point;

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

engine::Sprite* addSprite(engine::Node& scene, const char* image, float scale, Point canvas, int z) {
    auto sprite = engine::Sprite::create(image);
    sprite->setScale(scale);
    sprite->setPosition(layout::toPoints(canvas));
    engine::Sprite* kept = sprite.get();
    scene.addChild(std::move(sprite), z);
    return kept;
}

} // namespace

void Joystick::build(engine::Node& scene, const JoystickSettings& settings) {
    settings_ = settings;
    zoomFrame = addSprite(scene, "JoyStick_CLose_button-j-s-used.png", settings.zoomFrameScale * layout::meanScale(),
                          settings.zoomerAt, 0);
    zoomLens = addSprite(scene, "Round.png", 1, settings.zoomerAt, 0);
    zoomLens->setOpacity(0);
    joystickBase = addSprite(scene, "Joystick_j-s-part01.png", layout::meanScale(), settings.joystickAt, settings.joystickZ);
    joystickRadius = joystickBase->contentSize().width * 0.5f * layout::meanScale();
    joystickCenter = joystickBase->position();
    joystickKnob = addSprite(scene, "Joystick_j-s-part02.png", layout::meanScale(), settings.joystickAt, settings.joystickZ);
    joystickActive = false;
    zoomerVelocity = {0, 0};
}

bool Joystick::grab(Point touch) {
    // A cleared knob (the close-up finished, or a tool's hint has it faded) is no control.
    if (joystickKnob->opacity() == 0 || !engine::inTouchArea(*joystickKnob, touch)) return false;
    joystickActive = true;
    return true;
}

void Joystick::steer(Point touch, bool frozen) {
    const double dx = joystickCenter.x - touch.x;
    const double dy = joystickCenter.y - touch.y;
    const double r = joystickRadius;
    if (!joystickActive || !(dx * dx + dy * dy < r * r) || frozen) return;
    joystickKnob->setPosition(touch);
    decideDirection(touch);
}

bool Joystick::release() {
    const bool held = joystickActive;
    joystickActive = false;
    joystickKnob->setPosition(joystickCenter);
    zoomerVelocity = {0, 0};
    return held;
}

void Joystick::decideDirection(Point touch) {
    const float cx = joystickCenter.x, cy = joystickCenter.y, tx = touch.x, ty = touch.y;
    const float m = 2 * joystickRadius / 6;
    const float s = 2 * joystickRadius / 3;
    for (const Side& side : kSides) {
        const bool inTriangle = TriangleFormula(cx, cy, cx + side.cornerA.x * m, cy + side.cornerA.y * m,
                                                cx + side.cornerB.x * m, cy + side.cornerB.y * m, tx, ty) != 0;
        const engine::Rect square(cx + side.square.x * m, cy + side.square.y * m, s, s);
        if (inTriangle || square.containsPoint(touch)) {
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

void Joystick::fly(bool frozen) {
    if (!joystickActive || zoomerVelocity == Point{0, 0}) return;
    const Point to = zoomLens->position() + zoomerVelocity;
    const engine::Size win = layout::win();
    const bool inWindow = to.x >= 0 && to.x <= win.width && to.y >= 0 && to.y <= win.height;
    if (!inWindow || to.y <= settings_.zoomerFloor * layout::plainScaleY() || frozen) return;
    zoomLens->setPosition(to);
    zoomFrame->setPosition(to);
}

bool Joystick::inReach(const engine::Node& target, Reach reach) const {
    const engine::Rect lens = zoomLens->boundingBox();
    const float w = layout::plainScaleX(), h = layout::plainScaleY();
    const float side = reach == Reach::Near ? settings_.nearReach : settings_.farReach;
    const float half = side / 2;
    // The near square's lower edge is set off by the horizontal factor, so it reaches a little
    // further up than down.
    const float below = reach == Reach::Near ? half * w : half * h;
    const engine::Rect square(lens.midX() - half * w, lens.midY() - below, side * w, side * h);
    return target.boundingBox().intersectsRect(square);
}

void Joystick::hide() {
    for (engine::Node* part : {static_cast<engine::Node*>(zoomFrame), static_cast<engine::Node*>(zoomLens),
                               static_cast<engine::Node*>(joystickKnob), static_cast<engine::Node*>(joystickBase)})
        part->setOpacity(0);
}

float Joystick::HeronsFormula(float x1, float y1, float x2, float y2, float x3, float y3) {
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

int Joystick::TriangleFormula(float x1, float y1, float x2, float y2, float x3, float y3, float px, float py) {
    const double toP12 = HeronsFormula(x1, y1, x2, y2, px, py);
    const double toP23 = HeronsFormula(x2, y2, x3, y3, px, py);
    const double toP31 = HeronsFormula(x3, y3, x1, y1, px, py);
    const double whole = HeronsFormula(x1, y1, x2, y2, x3, y3);
    // Inside, edges included, the three parts cover the whole; outside they cover more.
    return whole > 0 && std::abs(toP12 + toP23 + toP31 - whole) <= kTriangleTolerance * whole ? 1 : 0;
}
