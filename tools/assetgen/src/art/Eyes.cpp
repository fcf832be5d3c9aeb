#include "Eyes.h"

#include <cmath>

#include "../core/Canvas.h"
#include "../core/Paint.h"

namespace assetgen {
namespace {

// Width of the skin frame around the eye opening that hides a wandering eyeball.
constexpr double kFrameMargin = 16;

Point whiteOf(const PatientLook& look, Side side) { return side == Side::Left ? look.rig.whiteL : look.rig.whiteR; }
Point lidOf(const PatientLook& look, Side side) { return side == Side::Left ? look.rig.lidL : look.rig.lidR; }

Colour lashColour(const PatientLook& look) { return look.hair.darker(0.55).mix(Colour::hex(0x2a1710), 0.5); }

void eyePath(cairo_t* cr, const PatientLook& look, Side side) {
    ellipsePath(cr, whiteOf(look, side), look.eyeWidth / 2, look.eyeHeight / 2);
}

}  // namespace

const std::vector<EyelidFrame>& eyelidFrames(Side side) {
    using C = LidPose::Closed;
    static const std::vector<EyelidFrame> left = {
        {1, {1, 1, 0, C::Content}},  {2, {0.75, 0.75, 0, C::No}}, {3, {0.5, 0.5, 0, C::No}},
        {4, {0.28, 0.28, 0, C::No}}, {5, {0.1, 0.1, 0, C::No}},   {6, {0.3, 0.3, 0, C::No}},
        {7, {0.5, 0.5, 0, C::No}},   {8, {0.68, 0.68, 0, C::No}}, {9, {0.85, 0.85, 0, C::No}},
        {10, {1, 1, 0, C::Blink}},   {13, {0.3, 0.34, 0.16, C::No}}, {14, {0.4, 0.44, 0.24, C::No}},
        {15, {0.48, 0.52, 0.3, C::No}}, {16, {0.5, 0.2, 0, C::No}}};
    static const std::vector<EyelidFrame> right = [] {
        auto frames = left;
        // The puzzled look: one eye narrowed, the other wide, tilted the other way.
        frames.back().pose = {0.12, 0.32, 0, C::No};
        return frames;
    }();
    return side == Side::Left ? left : right;
}

void drawEyeWhite(cairo_t* cr, const PatientLook& look, Side side) {
    const Point c = whiteOf(look, side);
    eyePath(cr, look, side);
    setColour(cr, Colour::hex(0xffffff));
    cairo_fill(cr);
    SavedState s(cr);
    eyePath(cr, look, side);
    cairo_clip(cr);
    ellipsePath(cr, {c.x, c.y - look.eyeHeight * 0.5}, look.eyeWidth * 0.6, look.eyeHeight * 0.3);
    setColour(cr, Colour::hex(0xb8c8e0, 0.45));
    cairo_fill(cr);
}

void drawEyeball(cairo_t* cr, const PatientLook& look, Side side) {
    const Point c = side == Side::Left ? look.rig.ballL : look.rig.ballR;
    const double iris = look.eyeWidth * 0.26;
    ellipsePath(cr, c, iris, iris);
    cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y + iris * 0.3, iris * 0.1, c.x, c.y, iris);
    cairo_pattern_add_color_stop_rgb(p, 0, look.iris.lighter(0.45).r, look.iris.lighter(0.45).g,
                                     look.iris.lighter(0.45).b);
    cairo_pattern_add_color_stop_rgb(p, 1, look.iris.darker(0.15).r, look.iris.darker(0.15).g,
                                     look.iris.darker(0.15).b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, look.iris.darker(0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipsePath(cr, c, iris * 0.52, iris * 0.52);
    setColour(cr, Colour::hex(0x1b1020));
    cairo_fill(cr);
    glint(cr, {c.x - iris * 0.35, c.y - iris * 0.38}, iris * 0.3, iris * 0.22, 0.95);
    ellipsePath(cr, {c.x + iris * 0.35, c.y + iris * 0.32}, iris * 0.12, iris * 0.12);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
}

Size eyelidSize(const PatientLook& look, Side side) {
    const Point d = whiteOf(look, side) - lidOf(look, side);
    return {static_cast<int>(std::ceil(look.eyeWidth + 2 * kFrameMargin + 2 * std::abs(d.x))) + 2,
            static_cast<int>(std::ceil(look.eyeHeight + 2 * kFrameMargin + 2 * std::abs(d.y))) + 2};
}

void drawEyelid(cairo_t* cr, const PatientLook& look, Side side, const LidPose& pose) {
    const Point c = whiteOf(look, side);
    const Point lid = lidOf(look, side);
    const Size size = eyelidSize(look, side);
    const double rx = look.eyeWidth / 2;
    const double ry = look.eyeHeight / 2;
    const double top = c.y - ry;
    const double bottom = c.y + ry;
    // The nose side of the left eye is its right.
    const double innerX = side == Side::Left ? c.x + rx : c.x - rx;
    const double outerX = side == Side::Left ? c.x - rx : c.x + rx;

    // Skin frame around the opening, painted exactly as the face is under it, shading and all.
    {
        SavedState frame(cr);
        cairo_rectangle(cr, lid.x - size.width / 2.0, lid.y - size.height / 2.0, size.width, size.height);
        eyePath(cr, look, side);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        setColour(cr, look.skin);
        cairo_paint(cr);
        paintSkinShading(cr, look);
    }

    const Colour lidSkin = look.skin.darker(0.06);
    const Colour lash = lashColour(look);
    if (pose.closed != LidPose::Closed::No) {
        eyePath(cr, look, side);
        setColour(cr, lidSkin);
        cairo_fill(cr);
        if (pose.closed == LidPose::Closed::Content) {
            cairo_move_to(cr, c.x - rx * 0.78, c.y + ry * 0.22);
            cairo_curve_to(cr, c.x - rx * 0.4, c.y - ry * 0.55, c.x + rx * 0.4, c.y - ry * 0.55, c.x + rx * 0.78,
                           c.y + ry * 0.22);
        } else {
            cairo_move_to(cr, c.x - rx * 0.85, c.y);
            cairo_curve_to(cr, c.x - rx * 0.4, c.y + ry * 0.5, c.x + rx * 0.4, c.y + ry * 0.5, c.x + rx * 0.85, c.y);
        }
        strokeLine(cr, lash, 7);
        const double lashY = pose.closed == LidPose::Closed::Content ? c.y + ry * 0.22 : c.y;
        cairo_move_to(cr, outerX + (innerX - outerX) * 0.08, lashY);
        cairo_line_to(cr, outerX - (innerX - outerX) * 0.12, lashY + (pose.closed == LidPose::Closed::Content ? 8 : -2));
        strokeLine(cr, lash, 6);
        return;
    }

    SavedState s(cr);
    eyePath(cr, look, side);
    cairo_clip(cr);
    const double span = bottom - top + 4;
    const double innerY = top - 2 + pose.upperInner * span;
    const double outerY = top - 2 + pose.upperOuter * span;
    const double bow = 0.22 * look.eyeHeight * std::min(1.0, 0.3 + (pose.upperInner + pose.upperOuter));
    const double midY = (innerY + outerY) / 2 + bow * 0.5;
    // Upper lid.
    cairo_move_to(cr, outerX - 4, top - 6);
    cairo_line_to(cr, innerX + (innerX > outerX ? 4 : -4), top - 6);
    cairo_line_to(cr, innerX + (innerX > outerX ? 4 : -4), innerY);
    cairo_curve_to(cr, innerX + (c.x - innerX) * 0.4, midY, outerX + (c.x - outerX) * 0.4, midY, outerX - (innerX > outerX ? 4 : -4), outerY);
    cairo_close_path(cr);
    setColour(cr, lidSkin);
    cairo_fill(cr);
    cairo_move_to(cr, innerX, innerY);
    cairo_curve_to(cr, innerX + (c.x - innerX) * 0.4, midY, outerX + (c.x - outerX) * 0.4, midY, outerX, outerY);
    strokeLine(cr, lash, 6);
    if (pose.lower > 0) {
        const double lowY = bottom + 2 - pose.lower * span;
        cairo_move_to(cr, outerX, bottom + 6);
        cairo_line_to(cr, outerX, lowY + 6);
        cairo_curve_to(cr, c.x - rx * 0.3, lowY - 4, c.x + rx * 0.3, lowY - 4, innerX, lowY + 6);
        cairo_line_to(cr, innerX, bottom + 6);
        cairo_close_path(cr);
        setColour(cr, lidSkin);
        cairo_fill(cr);
        cairo_move_to(cr, outerX, lowY + 6);
        cairo_curve_to(cr, c.x - rx * 0.3, lowY - 4, c.x + rx * 0.3, lowY - 4, innerX, lowY + 6);
        strokeLine(cr, lash.withAlpha(0.7), 4);
    }
    cairo_reset_clip(cr);
    eyePath(cr, look, side);
    setColour(cr, lash.withAlpha(0.85));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Lashes flick out at the temple side; long ones for the girl.
    const int lashes = look.style == HairStyle::LongWithBow ? 3 : 1;
    for (int i = 0; i < lashes; ++i) {
        const double along = 0.05 + i * 0.16;
        const double x = outerX + (c.x - outerX) * along;
        const double y = outerY + (midY - outerY) * along * 1.6 + 2;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - (c.x - outerX) * (0.2 - i * 0.04), y - 12 + i * 2);
        strokeLine(cr, lash, i == 0 ? 5 : 4);
    }
}

Size browSize() { return {124, 70}; }

void drawBrow(cairo_t* cr, const PatientLook& look, Side side, bool lifted) {
    const Point c = side == Side::Left ? look.rig.browL : look.rig.browR;
    const double dir = side == Side::Left ? 1 : -1;  // towards the nose
    const double half = look.eyeWidth * 0.5;
    const double lift = lifted ? 10 : 0;
    const double arch = lifted ? 22 : 12;
    const double innerRaise = lifted ? 8 : 0;
    cairo_move_to(cr, c.x - dir * half, c.y + 8 - lift * 0.4);
    cairo_curve_to(cr, c.x - dir * half * 0.5, c.y - arch - lift, c.x + dir * half * 0.4, c.y - arch - lift,
                   c.x + dir * half, c.y + 4 - innerRaise - lift * 0.6);
    strokeLine(cr, look.hair.darker(0.45), 16);
    cairo_move_to(cr, c.x - dir * half * 0.7, c.y + 1 - lift * 0.5);
    cairo_curve_to(cr, c.x - dir * half * 0.35, c.y - arch - lift + 4, c.x + dir * half * 0.3, c.y - arch - lift + 4,
                   c.x + dir * half * 0.7, c.y - innerRaise - lift * 0.6);
    strokeLine(cr, look.hair.lighter(0.1), 6);
}

}  // namespace assetgen
