#pragma once

#include <engine/Node.h>
#include <engine/Point.h>
#include <engine/Sprite.h>

// Where a joystick and its zoomer stand and how far the zoomer reaches, on the canvas.
struct JoystickSettings {
    engine::Point zoomerAt;
    // The zoomer's frame, as a share of the mean scale.
    float zoomFrameScale = 1;
    engine::Point joystickAt;
    int joystickZ = 0;
    // The zoomer stays above this height.
    float zoomerFloor = 0;
    // The sides of the two reach squares.
    float nearReach = 0;
    float farReach = 0;
};

// An on-screen joystick steering a magnifier, the zoomer. A touch that lands on the knob takes
// it; the knob then follows the finger inside the base, and where it stands (one of four
// triangles of the central cell, the squares beyond them, or a corner cell) sets the zoomer's
// velocity until the finger lifts. The zoomer flies every frame by that velocity, inside the
// window and above a floor, and reaches what overlaps a square around its centre.
class Joystick {
public:
    // How far the zoomer reaches: the near square or the far one.
    enum class Reach { Near, Far };
    // Points per frame along each axis while the joystick is pushed.
    static constexpr float kZoomerSpeed = 5;
    // How far the partial areas of the triangle test may miss the whole, as a share of it.
    static constexpr double kTriangleTolerance = 1e-2;

    // The zoomer's frame and lens, then the base and the knob over it.
    void build(engine::Node& scene, const JoystickSettings& settings);
    // A touch down: true when it lands on the knob in view, which is then held.
    bool grab(engine::Point touch);
    // The finger moved while held: inside the base the knob follows it and picks the direction.
    // Frozen, nothing moves.
    void steer(engine::Point touch, bool frozen);
    // The finger lifted: the knob goes home and the zoomer stops. True when it was held.
    bool release();
    // One frame of flight. Frozen, the zoomer stays.
    void fly(bool frozen);
    // Whether a node overlaps the zoomer's reach square.
    bool inReach(const engine::Node& target, Reach reach) const;
    // Zoomer and joystick clear, for a close-up that is done.
    void hide();

    // The area of a triangle, logged.
    static float HeronsFormula(float x1, float y1, float x2, float y2, float x3, float y3);
    // 1 when P lies inside the triangle or on its edges, else 0.
    static int TriangleFormula(float x1, float y1, float x2, float y2, float x3, float y3, float px, float py);

    engine::Sprite* zoomFrame = nullptr;
    // Never seen; its centre is the zoomer's.
    engine::Sprite* zoomLens = nullptr;
    engine::Point zoomerVelocity;
    engine::Sprite* joystickBase = nullptr;
    engine::Sprite* joystickKnob = nullptr;
    engine::Point joystickCenter;
    float joystickRadius = 0;
    // The touch down now began on the knob.
    bool joystickActive = false;

private:
    void decideDirection(engine::Point touch);

    JoystickSettings settings_;
};
