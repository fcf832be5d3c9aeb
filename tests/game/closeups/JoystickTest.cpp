/*
 * Checks how touches on the joystick become movement of the zoomer, a lens and a frame that travel
 * together over the close-up. Touching the knob grabs it, a move picks one of eight directions and
 * a velocity, and the following frames add that velocity to the zoomer until the release clears
 * it. Most tests drive this through a running view in that order; the geometry helpers and a
 * Joystick built alone are called directly. Touches are given in canvas units, while positions and
 * velocities are read back in points.
 */
#include "CloseUpFixture.h"

#include <cstdio>
#include <string>

namespace {

using engine::Point;

class JoystickTest : public CloseUpFixture {
protected:
    // Opening the view in a member initialiser works because the base class, and with it the game,
    // is built first. A test body therefore starts with the close-up already on screen.
    JoyStickView& view = open<JoyStickView>();

    std::string lastLogLine() { return game.log().lines().empty() ? "" : game.log().lines().back(); }
    Point lens() { return view.joystick.zoomLens->position(); }
};

struct Push {
    const char* name;
    // From the joystick's centre, in thirds of its radius.
    float thirdsX, thirdsY;
    const char* direction;
    // Points per frame on each axis; a diagonal has the full 5 on both, so it covers more ground
    // than a straight push.
    Point velocity;
};

class EveryDirection : public JoystickTest, public ::testing::WithParamInterface<Push> {};

TEST_P(EveryDirection, APushFromTheKnobSetsTheZoomersVelocityAndLogsTheDirection) {
    const Push& push = GetParam();
    game.touchDown(knobCentre(view));
    game.touchMove(onJoystick(view, push.thirdsX, push.thirdsY));
    EXPECT_EQ(view.joystick.zoomerVelocity, push.velocity);
    EXPECT_EQ(lastLogLine(), push.direction);
    EXPECT_NEAR(view.joystick.joystickKnob->position().x, view.joystick.joystickCenter.x + push.thirdsX * view.joystick.joystickRadius / 3, 0.01);
    EXPECT_NEAR(view.joystick.joystickKnob->position().y, view.joystick.joystickCenter.y + push.thirdsY * view.joystick.joystickRadius / 3, 0.01);
}

// Offsets up to 1 third on both axes lie in the central cell, where the larger axis decides: (0.1,
// 0.6) is mostly upward, so N. Outside it the surrounding squares give the direction. A row's name
// becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Joystick, EveryDirection,
    ::testing::Values(Push{"NorthSquare", 0, 2, "N", {0, 5}}, Push{"SouthSquare", 0, -2, "S", {0, -5}},
                      Push{"WestSquare", -2, 0, "W", {-5, 0}}, Push{"EastSquare", 2, 0, "E", {5, 0}},
                      Push{"NorthEast", 1.5f, 1.5f, "NE", {5, 5}}, Push{"NorthWest", -1.5f, 1.5f, "NW", {-5, 5}},
                      Push{"SouthWest", -1.5f, -1.5f, "SW", {-5, -5}}, Push{"SouthEast", 1.5f, -1.5f, "SE", {5, -5}},
                      // The central cell: its four triangles, the sides.
                      Push{"CentreTowardsNorth", 0.1f, 0.6f, "N", {0, 5}},
                      Push{"CentreTowardsSouth", -0.1f, -0.6f, "S", {0, -5}},
                      Push{"CentreTowardsWest", -0.6f, 0.1f, "W", {-5, 0}},
                      Push{"CentreTowardsEast", 0.6f, -0.1f, "E", {5, 0}},
                      // Edges count; where two triangles meet, the first in N, S, W, E order wins.
                      Push{"OnTheNorthEastDiagonalOfTheCell", 0.5f, 0.5f, "N", {0, 5}},
                      Push{"OnTheSouthWestDiagonalOfTheCell", -0.5f, -0.5f, "S", {0, -5}},
                      Push{"OnTheEastEdgeOfTheCell", 1, 0.2f, "E", {5, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JoystickTest, TheTriangleTestLogsItsFourAreasInOrderAndTheWholeLast) {
    game.touchDown(knobCentre(view));
    game.log().clear();
    game.touchMove(onJoystick(view, 0, 0.5f));
    const auto& lines = game.log().lines();
    // The point lies in the upper triangle, the first one tested, so just one set of four areas is
    // logged. The assertion is fatal because the indexing below needs all six lines.
    ASSERT_EQ(lines.size(), 6u) << "the move, four areas, the direction";
    // With m for this third, the corners are (0, 0), (-m, m) and (m, m) and the point is (0, m/2).
    // The parts are a quarter, a half and a quarter of m squared, which add up to the whole, m
    // squared.
    const double third = view.joystick.joystickRadius / 3.0;
    const auto area = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "SQRT  = %3.1f", value);
        return std::string(text);
    };
    // Centre, upper left, upper right corner of the cell and a point halfway up.
    EXPECT_EQ(lines[1], area(third * third / 4));
    EXPECT_EQ(lines[2], area(third * third / 2));
    EXPECT_EQ(lines[3], area(third * third / 4));
    EXPECT_EQ(lines[4], area(third * third));
    EXPECT_EQ(lines[5], "N");
}

TEST_F(JoystickTest, AFlatTriangleHasNoAreaAndEveryTriangleHoldsItsCorners) {
    EXPECT_EQ(Joystick::HeronsFormula(0, 0, 10, 10, 20, 20), 0.0f);
    // Points along the cell's diagonal: in single precision Heron's product comes out just below
    // zero for some of them.
    const Point c = view.joystick.joystickCenter;
    // Half the side of the central cell, so c + (m, m) is its upper right corner.
    const float m = 2 * view.joystick.joystickRadius / 6;
    for (int permille = 1; permille < 1000; ++permille) {
        const float t = static_cast<float>(permille) / 1000 * m;
        // A comparison with NaN is false, so this also fails if the root was taken of a negative
        // product.
        EXPECT_LT(Joystick::HeronsFormula(c.x + m, c.y + m, c.x, c.y, c.x + t, c.y + t), 0.1f) << permille << " is flat, not a NaN";
        // The same points lie on the right-hand edge of the upper triangle, and edges count as
        // inside.
        EXPECT_EQ(Joystick::TriangleFormula(c.x, c.y, c.x - m, c.y + m, c.x + m, c.y + m, c.x + t, c.y + t), 1) << permille;
    }
    EXPECT_EQ(Joystick::TriangleFormula(0, 0, 30, 0, 0, 30, 0, 0), 1);
    EXPECT_EQ(Joystick::TriangleFormula(0, 0, 30, 0, 0, 30, 15, 15), 1) << "on the long edge";
    // The whole is 450; from (15.5, 15.5) the three parts come to 232.5 + 232.5 + 15 = 480, too
    // much for a point inside.
    EXPECT_EQ(Joystick::TriangleFormula(0, 0, 30, 0, 0, 30, 15.5f, 15.5f), 0) << "half a point outside it";
    EXPECT_EQ(Joystick::TriangleFormula(0, 0, 30, 0, 0, 30, -0.5f, 10), 0);
}

TEST_F(JoystickTest, ADragThatStartsOffTheKnobNeverSteers) {
    const Point lensBefore = lens();
    // 2.5 thirds is within the joystick's radius but beside the knob, so it is the grab that fails
    // here. Sliding over the knob afterwards must not catch it.
    game.touchDown(onJoystick(view, 2.5f, 0));
    game.touchMove(knobCentre(view));
    game.touchMove(onJoystick(view, 0, 2));
    game.advanceFrames(10);
    EXPECT_EQ(view.joystick.zoomerVelocity, (Point{0, 0}));
    EXPECT_EQ(view.joystick.joystickKnob->position(), view.joystick.joystickCenter);
    EXPECT_EQ(lens(), lensBefore);
    EXPECT_EQ(effectsNamed("Joystick.m4a"), 0);
}

TEST_F(JoystickTest, BeyondTheRadiusTheKnobStaysAndTheZoomerGoesOnUntilTheFingerLifts) {
    game.touchDown(knobCentre(view));
    EXPECT_EQ(effectsNamed("Joystick.m4a"), 1);
    EXPECT_EQ(effectsNamed("zoomer movement.mp3"), 1);
    game.touchMove(onJoystick(view, -2, 0));
    const Point knob = view.joystick.joystickKnob->position();
    // Both points are farther than 3 thirds from the centre and are ignored: even the upward one
    // changes neither the knob nor the W velocity.
    game.touchMove(onJoystick(view, -3.5f, 0));
    game.touchMove(onJoystick(view, 0, 4));
    EXPECT_EQ(view.joystick.joystickKnob->position(), knob);
    EXPECT_EQ(view.joystick.zoomerVelocity, (Point{-5, 0}));
    const Point before = lens();
    // Four frames at 5 points each, with no further touch event.
    game.advanceFrames(4);
    EXPECT_FLOAT_EQ(lens().x, before.x - 20);
    EXPECT_EQ(view.joystick.zoomFrame->position(), lens());

    game.touchUp(onJoystick(view, 0, 4));
    EXPECT_EQ(view.joystick.zoomerVelocity, (Point{0, 0}));
    EXPECT_EQ(view.joystick.joystickKnob->position(), view.joystick.joystickCenter);
    const Point stopped = lens();
    game.advanceFrames(4);
    EXPECT_EQ(lens(), stopped);
    for (const auto& [id, effect] : game.audio().effects())
        EXPECT_NE(effect.state, engine::headless::RecordingAudio::State::Playing) << effect.name;
}

TEST_F(JoystickTest, HeldInTheCentralCellTheZoomerSteersByItsTriangle) {
    game.touchDown(knobCentre(view));
    // 0.8 up against 0.3 across falls in the upper triangle, so x must not drift.
    game.touchMove(onJoystick(view, 0.3f, 0.8f));
    const Point before = lens();
    game.advanceFrames(3);
    EXPECT_FLOAT_EQ(lens().y, before.y + 15);
    EXPECT_FLOAT_EQ(lens().x, before.x);
}

TEST_F(JoystickTest, TheZoomerStopsOnTheWindowsEdgeAndAboveTheFloor) {
    // 5 points short of the right edge: one step reaches it, none passes it.
    placeZoomer(view, canvas({315, 300}));
    game.touchDown(knobCentre(view));
    game.touchMove(onJoystick(view, 2, 0));
    game.advanceFrames(5);
    EXPECT_FLOAT_EQ(lens().x, 320);
    game.touchUp(knobCentre(view));

    // The floor is 300 on the canvas, 140.625 points; it must stay strictly above it.
    placeZoomer(view, canvas({160, 150.625f}));
    game.touchDown(knobCentre(view));
    game.touchMove(onJoystick(view, 0, -2));
    // The first step goes from 150.625 to 145.625; the second would land exactly on 140.625 and is
    // refused.
    game.advanceFrames(5);
    EXPECT_FLOAT_EQ(lens().y, 145.625f);
    game.touchMove(onJoystick(view, -1.5f, -1.5f));
    game.advanceFrames(5);
    EXPECT_FLOAT_EQ(lens().y, 145.625f) << "a diagonal into the floor is refused as a whole";
    EXPECT_FLOAT_EQ(lens().x, 160);
}

TEST_F(JoystickTest, AnInjectionUnderWayFreezesTheKnobAndTheZoomer) {
    // The syringe taken and laid on injury 6, which the zoomer reaches where it starts.
    game.touchDown(toolAt(view, CloseUpScene::kInjection));
    game.touchMove(centreOf(*view.targets[6]));
    ASSERT_EQ(view.injecting, 1);
    // Lifting the finger does not end the injection, so the next touch on the joystick is a new
    // one made while it is under way.
    game.touchUp(centreOf(*view.targets[6]));

    const Point before = lens();
    game.touchDown(knobCentre(view));
    game.touchMove(onJoystick(view, 2, 0));
    game.advanceFrames(5);
    EXPECT_EQ(lens(), before);
    EXPECT_EQ(view.joystick.joystickKnob->position(), view.joystick.joystickCenter);
    EXPECT_EQ(view.joystick.zoomerVelocity, (Point{0, 0}));
}

TEST_F(JoystickTest, TheNearSquareReachesFurtherUpThanDownAndTheFarOneIsCentred) {
    struct Case {
        Point offset; // canvas, from the zoomer's centre
        Joystick::Reach reach;
        bool inReach;
    };
    // Offsets just inside and just outside the limits. The near limit falls between 110 and 112
    // upward but between 88 and 90 downward; the far one lies about 150 from the centre.
    const Case cases[] = {
        {{0, 110}, Joystick::Reach::Near, true},   {{0, 112}, Joystick::Reach::Near, false},
        {{0, -88}, Joystick::Reach::Near, true},   {{0, -90}, Joystick::Reach::Near, false},
        {{99, 0}, Joystick::Reach::Near, true},    {{101, 0}, Joystick::Reach::Near, false},
        {{0, 149}, Joystick::Reach::Far, true},    {{0, -149}, Joystick::Reach::Far, true},
        {{0, -151}, Joystick::Reach::Far, false},  {{-151, 0}, Joystick::Reach::Far, false},
    };
    const Point zoomer = canvas(view.joystick.zoomLens->position());
    auto spot = engine::Node::create();
    for (const Case& c : cases) {
        spot->setPosition(layout::toPoints(zoomer + c.offset));
        EXPECT_EQ(view.joystick.inReach(*spot, c.reach), c.inReach) << c.offset.x << ", " << c.offset.y;
    }
}

// The component alone, on a bare node: it stands where its settings put it and keeps the
// zoomer above their floor.
TEST_F(JoystickTest, OnItsOwnItFollowsItsSettings) {
    auto layer = engine::Node::create();
    Joystick own;
    own.build(*layer, {.zoomerAt = {200, 700}, .joystickAt = {150, 250}, .zoomerFloor = 650, .nearReach = 40, .farReach = 80});
    EXPECT_EQ(own.joystickCenter, layout::toPoints(150, 250));
    EXPECT_EQ(own.joystickKnob->position(), own.joystickCenter);
    EXPECT_EQ(own.zoomLens->position(), layout::toPoints(200, 700));

    EXPECT_FALSE(own.grab(own.joystickCenter + Point{own.joystickRadius * 2, 0})) << "off the knob";
    ASSERT_TRUE(own.grab(own.joystickCenter));
    own.steer(own.joystickCenter + Point{0, -2 * own.joystickRadius / 3}, false);
    EXPECT_EQ(own.zoomerVelocity, (Point{0, -5}));
    // 700 and 650 on the canvas are 328.125 and 304.6875 points. Four steps reach 308.125 and a
    // fifth would go below the floor, so the remaining frames must change nothing.
    for (int frame = 0; frame < 40; ++frame) own.fly(false);
    const float floor = 650 * layout::plainScaleY();
    EXPECT_GT(own.zoomLens->position().y, floor);
    EXPECT_LE(own.zoomLens->position().y, floor + Joystick::kZoomerSpeed);
    EXPECT_EQ(own.zoomFrame->position(), own.zoomLens->position());

    auto target = engine::Node::create();
    // 30 up is inside the far reach of 80 but already outside the near reach of 40, so a reach
    // setting is not simply the distance allowed upward from the centre.
    target->setPosition(own.zoomLens->position() + layout::toPoints(0, 30));
    EXPECT_TRUE(own.inReach(*target, Joystick::Reach::Far));
    EXPECT_FALSE(own.inReach(*target, Joystick::Reach::Near));

    EXPECT_TRUE(own.release());
    EXPECT_FALSE(own.release()) << "held only once";
    EXPECT_EQ(own.zoomerVelocity, (Point{0, 0}));
    own.hide();
    EXPECT_FALSE(own.grab(own.joystickCenter)) << "a cleared knob is no control";
}

} // namespace
