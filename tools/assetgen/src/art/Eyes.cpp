#include "Eyes.h"

#include <algorithm>
#include <cmath>

#include "../core/Canvas.h"
#include "../core/Paint.h"

namespace assetgen {
namespace {

// Past the eye white's rim the lid skin fades out over this width into the face under it: the
// game filters images with straight alpha, which would darken a hard edge against transparency.
// The fade eases out, so the faintest texels at its end darken nothing that shows.
constexpr double kRimFeather = 8;
// A cubic through two corners with both handles this far above (times the half height) runs
// along the rim of an ellipse.
constexpr double kRimHandle = 4.0 / 3.0;

Point whiteOf(const PatientLook& look, Side side) { return side == Side::Left ? look.rig.whiteL : look.rig.whiteR; }
Point lidOf(const PatientLook& look, Side side) { return side == Side::Left ? look.rig.lidL : look.rig.lidR; }

Colour lashColour(const PatientLook& look) { return look.hair.darker(0.55).mix(Colour::hex(0x2a1710), 0.5); }

void eyePath(cairo_t* cr, const PatientLook& look, Side side) {
    ellipsePath(cr, whiteOf(look, side), look.eyeWidth / 2, look.eyeHeight / 2);
}

struct EyeShape {
    Point c;
    double rx, ry;
    double innerX, outerX;  // the corners at the nose and at the temple
};

EyeShape shapeOf(const PatientLook& look, Side side) {
    const Point c = whiteOf(look, side);
    const double rx = look.eyeWidth / 2;
    // The nose side of the left eye is its right.
    const double inner = side == Side::Left ? c.x + rx : c.x - rx;
    const double outer = side == Side::Left ? c.x - rx : c.x + rx;
    return {c, rx, look.eyeHeight / 2, inner, outer};
}

// Which way an edge is walked: from the temple corner to the nose corner, or back.
enum class Walk { TowardsNose, TowardsTemple };

// The upper lid's edge between its corners (the current point must be the corner it starts
// from): at cover 0 it runs along the rim, at 0.5 straight across the middle; further down it
// stays nearly straight, as a lid sliding over the eyeball does.
void upperEdge(cairo_t* cr, const EyeShape& e, const LidPose& pose, Walk walk = Walk::TowardsNose) {
    const double cover = (pose.upperInner + pose.upperOuter) / 2;
    const bool towardsNose = walk == Walk::TowardsNose;
    const double fromX = towardsNose ? e.outerX : e.innerX, toX = towardsNose ? e.innerX : e.outerX;
    if (cover > 0.5) {
        const double y = e.c.y + e.ry * (2 * cover - 1);
        cairo_curve_to(cr, fromX, y - e.ry * 0.2, toX, y - e.ry * 0.2, toX, y);
        return;
    }
    const double outerHandle = e.c.y - kRimHandle * e.ry * (1 - 2 * pose.upperOuter);
    const double innerHandle = e.c.y - kRimHandle * e.ry * (1 - 2 * pose.upperInner);
    const double fromHandle = towardsNose ? outerHandle : innerHandle, toHandle = towardsNose ? innerHandle : outerHandle;
    cairo_curve_to(cr, fromX, fromHandle, toX, toHandle, toX, e.c.y);
}

double upperCornerY(const EyeShape& e, const LidPose& pose) {
    const double cover = (pose.upperInner + pose.upperOuter) / 2;
    return cover > 0.5 ? e.c.y + e.ry * (2 * cover - 1) : e.c.y;
}

// The lower lid's edge from the nose corner back to the temple corner; a cheek pushing it up
// soon bends it into the arch of a smiling eye.
void lowerEdge(cairo_t* cr, const EyeShape& e, const LidPose& pose) {
    const double handle = e.c.y + kRimHandle * e.ry * (1 - 3 * pose.lower);
    // Handles drawn in towards the middle round the arch into a crescent.
    const double inward = 1.2 * std::min(pose.lower, 0.4);
    cairo_curve_to(cr, e.innerX + (e.c.x - e.innerX) * inward, handle, e.outerX + (e.c.x - e.outerX) * inward, handle,
                   e.outerX, e.c.y);
}

// Lid skin is the face itself, with a soft shade along the lash line so the lid reads as
// rounding over the eye.
void paintLid(cairo_t* cr, const PatientLook& look, const EyeShape& e, const LidPose& pose) {
    drawFaceAroundEyes(cr, look);
    cairo_move_to(cr, e.outerX, upperCornerY(e, pose));
    upperEdge(cr, e, pose);
    setColour(cr, look.skin.darker(0.22).withAlpha(0.35));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
}

// A point of the upper lid's edge, t running from the temple corner (0) to the nose corner (1).
Point onUpperEdge(const EyeShape& e, const LidPose& pose, double t) {
    const double cover = (pose.upperInner + pose.upperOuter) / 2;
    const double corner = upperCornerY(e, pose);
    double outerHandle = e.c.y - kRimHandle * e.ry * (1 - 2 * pose.upperOuter);
    double innerHandle = e.c.y - kRimHandle * e.ry * (1 - 2 * pose.upperInner);
    if (cover > 0.5) outerHandle = innerHandle = corner - e.ry * 0.2;
    const double u = 1 - t;
    const double x = u * u * u * e.outerX + 3 * u * u * t * e.outerX + 3 * u * t * t * e.innerX + t * t * t * e.innerX;
    const double y = u * u * u * corner + 3 * u * u * t * outerHandle + 3 * u * t * t * innerHandle + t * t * t * corner;
    return {x, y};
}

// Lashes flick up and out from the lid's edge near the temple; longer ones for the girl. A lid
// more than half down leaves its corners off the rim, where flicks would stick out of the socket.
void lashFlicks(cairo_t* cr, const PatientLook& look, const EyeShape& e, const LidPose& pose) {
    if (pose.upperInner + pose.upperOuter > 1) return;
    const bool girl = look.style == HairStyle::LongWithBow;
    const int count = girl ? 3 : 2;
    const double out = e.outerX < e.innerX ? -1 : 1;
    for (int i = 0; i < count; ++i) {
        const Point at = onUpperEdge(e, pose, 0.06 + 0.09 * i);
        const double reach = (girl ? 13 : 11) - 2 * i;
        cairo_move_to(cr, at.x, at.y);
        cairo_line_to(cr, at.x + out * reach * (0.85 - 0.25 * i), at.y - reach * (0.6 + 0.3 * i));
        strokeLine(cr, lashColour(look), 4.5 - 0.5 * i);
    }
}

// Paints what was drawn since cairo_push_group, opaque up to the eye's rim and fading out past it.
void maskToRim(cairo_t* cr, const EyeShape& e) {
    cairo_pop_group_to_source(cr);
    SavedState s(cr);
    cairo_translate(cr, e.c.x, e.c.y);
    cairo_scale(cr, e.rx / e.ry, 1);
    cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, e.ry + kRimFeather);
    const double rim = e.ry / (e.ry + kRimFeather);
    cairo_pattern_add_color_stop_rgba(fade, rim, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, rim + (1 - rim) * 0.4, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(fade, rim + (1 - rim) * 0.75, 0, 0, 0, 0.06);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

void drawShutEye(cairo_t* cr, const PatientLook& look, const EyeShape& e) {
    cairo_push_group(cr);
    drawFaceAroundEyes(cr, look);
    maskToRim(cr, e);
    const Colour lash = lashColour(look);
    const double rx = e.rx;
    const double ry = e.ry;
    const Point c = e.c;
    // The lid's crease above, the lash line hanging below it, lashes pointing down.
    cairo_move_to(cr, c.x - rx * 0.62, c.y - ry * 0.28);
    cairo_curve_to(cr, c.x - rx * 0.3, c.y - ry * 0.62, c.x + rx * 0.3, c.y - ry * 0.62, c.x + rx * 0.62, c.y - ry * 0.28);
    strokeLine(cr, look.skin.darker(0.3).withAlpha(0.55), 3);
    cairo_move_to(cr, c.x - rx * 0.86, c.y + ry * 0.02);
    cairo_curve_to(cr, c.x - rx * 0.45, c.y + ry * 0.55, c.x + rx * 0.45, c.y + ry * 0.55, c.x + rx * 0.86, c.y + ry * 0.02);
    strokeLine(cr, lash, 7);
    for (double t : {-0.45, 0.0, 0.45}) {
        const double x = c.x + t * rx;
        const double y = c.y + ry * (0.42 - 0.3 * t * t);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + t * 8, y + 10);
        strokeLine(cr, lash, 4);
    }
}

// Only the lids are drawn: skin above the upper edge and below the lower one, clipped to the
// opening, so the eye white and the eyeball show through wherever the eye is open.
void drawOpenEye(cairo_t* cr, const PatientLook& look, const EyeShape& e, const LidPose& pose) {
    const Colour lash = lashColour(look);
    const double left = std::min(e.innerX, e.outerX) - kRimFeather, width = 2 * (e.rx + kRimFeather);
    cairo_push_group(cr);
    {
        // Lower lid: everything below its edge; the edge runs on along the eye's middle line
        // past the corners, where the fade past the rim ends it.
        SavedState lid(cr);
        cairo_rectangle(cr, left, e.c.y, width, e.ry + kRimFeather);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, e.innerX, e.c.y);
        lowerEdge(cr, e, pose);
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        drawFaceAroundEyes(cr, look);
    }
    {
        // Upper lid: everything above its edge.
        SavedState lid(cr);
        const double corner = upperCornerY(e, pose);
        cairo_move_to(cr, e.outerX, corner);
        cairo_line_to(cr, e.outerX, e.c.y - e.ry - kRimFeather);
        cairo_line_to(cr, e.innerX, e.c.y - e.ry - kRimFeather);
        cairo_line_to(cr, e.innerX, corner);
        upperEdge(cr, e, pose, Walk::TowardsTemple);
        cairo_close_path(cr);
        cairo_clip(cr);
        paintLid(cr, look, e, pose);
    }
    if (pose.lower > 0.2) {
        // A cheek pushed up by a smile: a soft crease under the lower lid.
        const double lift = e.ry * (1 - 3 * pose.lower);
        cairo_move_to(cr, e.innerX - (e.innerX - e.c.x) * 0.15, e.c.y + lift * 0.5 + e.ry * 0.5);
        cairo_curve_to(cr, e.c.x + (e.innerX - e.c.x) * 0.4, e.c.y + lift + e.ry * 0.35, e.c.x + (e.outerX - e.c.x) * 0.4,
                       e.c.y + lift + e.ry * 0.35, e.outerX - (e.outerX - e.c.x) * 0.15, e.c.y + lift * 0.5 + e.ry * 0.5);
        strokeLine(cr, look.skin.darker(0.25).withAlpha(0.6), 3);
    }
    maskToRim(cr, e);
    // The lower lid's line, heavier as a smile pushes it up.
    cairo_move_to(cr, e.innerX, e.c.y);
    lowerEdge(cr, e, pose);
    strokeLine(cr, lash.withAlpha(0.55 + pose.lower), 3 + 4 * pose.lower);
    cairo_move_to(cr, e.outerX, upperCornerY(e, pose));
    upperEdge(cr, e, pose);
    strokeLine(cr, lash, 6.5);
    lashFlicks(cr, look, e, pose);
}

}  // namespace

const std::vector<EyelidFrame>& eyelidFrames(Side side) {
    // 1 to 5: smiling eyes, the lower lids pushed up but the iris showing, opening to rest (happy
    // runs them backwards, and a wink ends its winking eye on 1); 6: sad, the upper lids drooping
    // at the temples, which a blink passes through; 7 to 10: the blink closing; 13 to 15: the
    // other eye of a wink opening wide; 16: puzzled, one eye narrowed and one wide.
    static const std::vector<EyelidFrame> left = {
        {1, {0, 0, 0.4}},         {2, {0.01, 0.01, 0.28}}, {3, {0.02, 0.02, 0.17}},  {4, {0.03, 0.03, 0.08}},
        {5, {0.03, 0.03, 0}},     {6, {0.04, 0.7, 0.1}},  {7, {0.5, 0.5, 0.04}},    {8, {0.68, 0.68, 0}},
        {9, {0.86, 0.86, 0}},     {10, {1, 1, 0, true}},   {13, {0.14, 0.14, 0.12}}, {14, {0.07, 0.07, 0.06}},
        {15, {0, 0, 0}},          {16, {0.42, 0.4, 0.1}}};
    static const std::vector<EyelidFrame> right = [] {
        auto frames = left;
        frames.back().pose = {0, 0, 0};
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
    ellipsePath(cr, {c.x, c.y - look.eyeHeight * 0.5}, look.eyeWidth * 0.6, look.eyeHeight * 0.26);
    setColour(cr, Colour::hex(0xb8c8e0, 0.4));
    cairo_fill(cr);
}

void drawEyeball(cairo_t* cr, const PatientLook& look, Side side) {
    const Point c = side == Side::Left ? look.rig.ballL : look.rig.ballR;
    const double iris = layout::irisRadius(static_cast<float>(look.eyeWidth), static_cast<float>(look.eyeHeight));
    ellipsePath(cr, c, iris, iris);
    cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y + iris * 0.3, iris * 0.1, c.x, c.y, iris);
    const Colour light = look.iris.lighter(0.5);
    const Colour deep = look.iris.darker(0.12);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, look.iris.darker(0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipsePath(cr, c, iris * 0.5, iris * 0.5);
    setColour(cr, Colour::hex(0x1b1020));
    cairo_fill(cr);
    // High in the iris, so it shows above a smiling lower lid.
    glint(cr, {c.x - iris * 0.32, c.y - iris * 0.44}, iris * 0.34, iris * 0.26, 0.97);
    ellipsePath(cr, {c.x + iris * 0.36, c.y + iris * 0.3}, iris * 0.13, iris * 0.13);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
}

Size eyelidSize(const PatientLook& look, Side side) {
    const Point d = whiteOf(look, side) - lidOf(look, side);
    return {static_cast<int>(std::ceil(look.eyeWidth + 2 * layout::kSocketMargin + 2 * std::abs(d.x))) + 2,
            static_cast<int>(std::ceil(look.eyeHeight + 2 * layout::kSocketMargin + 2 * std::abs(d.y))) + 2};
}

void drawEyelid(cairo_t* cr, const PatientLook& look, Side side, const LidPose& pose) {
    const EyeShape e = shapeOf(look, side);
    if (pose.closed) drawShutEye(cr, look, e);
    else drawOpenEye(cr, look, e, pose);
}

Size browSize() { return {124, 70}; }

void drawBrow(cairo_t* cr, const PatientLook& look, Side side, bool lifted) {
    const Point c = side == Side::Left ? look.rig.browL : look.rig.browR;
    const double dir = side == Side::Left ? 1 : -1;  // towards the nose
    const double half = std::min(look.eyeWidth * 0.5, 54.0);
    // Lifted, the brow tilts up towards the nose and flattens: worried over sad lids, eager over
    // smiling ones, a wink's or a blink's lift either way.
    const double outerY = lifted ? c.y + 12 : c.y + 8;
    const double innerY = lifted ? c.y - 22 : c.y - 2;
    const double archY = lifted ? c.y - 6 : c.y - 12;
    auto brow = [&](double reach, double inset) {
        cairo_move_to(cr, c.x - dir * half * reach, outerY - inset);
        cairo_curve_to(cr, c.x - dir * half * reach * 0.5, archY + inset * 0.6, c.x + dir * half * reach * 0.4,
                       (archY + innerY) / 2 - (lifted ? 6 : 0) + inset * 0.6, c.x + dir * half * reach, innerY + inset * 0.2);
    };
    brow(1, 0);
    strokeLine(cr, look.hair.darker(0.45), 15);
    brow(0.7, 6);
    strokeLine(cr, look.hair.lighter(0.1), 5);
}

}  // namespace assetgen
