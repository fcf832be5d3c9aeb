/*
 * Draws one numbered emoji face with cairo, around a centre and within a radius the caller gives.
 * drawEmoji looks up a Face row, works out a slightly smaller head and its centre, and paints
 * head, blush, eyes, mouth and extras in that order, so later parts lie on top. The eyes and mouth
 * functions get the head's centre and radius, not the caller's, and place everything as fractions
 * of that radius, so a face looks alike at different sizes. The floating letters and the hat's tip
 * are placed from the caller's circle instead, in the room left beside and above the head.
 */
#include "Emoji.h"

#include <cmath>

#include "../core/Canvas.h"
#include "../core/Paint.h"
#include "../core/Text.h"

namespace assetgen {
namespace {

// The eyes function has a case for each value and no default. Happy and Closed share one drawing,
// so those faces differ by mouth and extras.
enum class Eyes { Dots, Happy, Hearts, Wink, Shades, Stars, Closed, Wide, Sad, Sleepy, Angry };
// Grin, Laugh and Tongue share one open mouth shape with small changes; the others have their own.
enum class Mouth { Smile, Grin, Laugh, Tongue, Kiss, Open, Smirk, Frown, Yawn, Grumpy };

// The rows of kFaces fill these fields by position, so a field added or moved in the middle shifts
// the values after it. The sad row, for example, passes three times false to reach tear. A new
// field with a default is easiest to add at the end.
struct Face {
    Eyes eyes;
    Mouth mouth;
    bool blush = false;
    bool tears = false;     // tears of joy, both sides
    bool partyHat = false;
    bool tear = false;      // one sad tear
    bool snore = false;     // a "z" floating up
    // The head's gradient and outline are both derived from this one colour, so a row changes the
    // whole head by setting it.
    Colour skin = Colour::hex(0xffb81f);
};

// Twelve feelings a child knows, each told by its eyes and mouth together: happy, excited,
// laughing, in love, silly, cool, surprised, kissing, sad, sleepy, angry, partying.
const Face kFaces[kEmojiCount] = {
    {Eyes::Dots, Mouth::Smile, true},
    {Eyes::Stars, Mouth::Grin},
    {Eyes::Closed, Mouth::Laugh, false, true},
    {Eyes::Hearts, Mouth::Smile, true},
    {Eyes::Wink, Mouth::Tongue, true},
    {Eyes::Shades, Mouth::Smirk},
    {Eyes::Wide, Mouth::Open},
    {Eyes::Happy, Mouth::Kiss, true},
    {Eyes::Sad, Mouth::Frown, false, false, false, true},
    {Eyes::Sleepy, Mouth::Yawn, false, false, false, false, true},
    {Eyes::Angry, Mouth::Grumpy, false, false, false, false, false, Colour::hex(0xff7a3a)},
    {Eyes::Happy, Mouth::Grin, true, false, true},
};

// Shared by the pupils, the brows and the mouths drawn as lines, so they look like one pen.
const Colour kInk = Colour::hex(0x5a2a00);

// Unlike a plain path helper this also paints, in a fixed red with an outline that grows with r.
// It serves both the heart eyes and the small heart beside the kiss.
void heart(cairo_t* cr, Point c, double r) {
    cairo_move_to(cr, c.x, c.y + r * 0.8);
    cairo_curve_to(cr, c.x - r * 1.4, c.y - r * 0.2, c.x - r * 0.6, c.y - r * 1.2, c.x, c.y - r * 0.35);
    cairo_curve_to(cr, c.x + r * 0.6, c.y - r * 1.2, c.x + r * 1.4, c.y - r * 0.2, c.x, c.y + r * 0.8);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0xff3f5f), r * 0.12);
}

// Takes the head's centre and radius. Each pass of the loop draws one eye, with dir -1 for the
// left of the picture and 1 for the right; for r = 100 the eyes sit 34 to either side and 18 above
// the centre.
void eyes(cairo_t* cr, Eyes kind, Point c, double r) {
    for (double dir : {-1.0, 1.0}) {
        const Point e{c.x + dir * r * 0.34, c.y - r * 0.18};
        switch (kind) {
            case Eyes::Dots:
                ellipsePath(cr, e, r * 0.09, r * 0.14);
                setColour(cr, kInk);
                cairo_fill(cr);
                glint(cr, {e.x - r * 0.03, e.y - r * 0.05}, r * 0.03, r * 0.03, 0.9);
                break;
            case Eyes::Happy:
            case Eyes::Closed:
                // With y pointing down, angles from pi to 2 pi are the upper half, so the eye is a
                // raised arch.
                cairo_arc(cr, e.x, e.y + r * 0.06, r * 0.13, M_PI + 0.3, 2 * M_PI - 0.3);
                strokeLine(cr, kInk, r * 0.07);
                break;
            case Eyes::Hearts: heart(cr, e, r * 0.16); break;
            case Eyes::Wink:
                // The left eye stays open like a plain dot, without its glint; the right becomes a
                // short line that rises outwards.
                if (dir < 0) {
                    ellipsePath(cr, e, r * 0.09, r * 0.14);
                    setColour(cr, kInk);
                    cairo_fill(cr);
                } else {
                    cairo_move_to(cr, e.x - r * 0.14, e.y);
                    cairo_line_to(cr, e.x + r * 0.12, e.y - r * 0.06);
                    strokeLine(cr, kInk, r * 0.07);
                }
                break;
            case Eyes::Shades:
                // Each lens runs from 0.08 r to 0.6 r away from the middle of the face, which
                // leaves a gap of 0.16 r for the bridge drawn after the loop.
                roundedRectPath(cr, e.x - r * 0.26, e.y - r * 0.14, r * 0.52, r * 0.3, r * 0.12);
                paintShape(cr, Colour::hex(0x2a2a3a), r * 0.03);
                glint(cr, {e.x - r * 0.1, e.y - r * 0.04}, r * 0.08, r * 0.03, 0.6);
                break;
            case Eyes::Stars:
                starPath(cr, e, r * 0.19, r * 0.08, 5);
                paintShape(cr, Colour::hex(0xff9f1f), r * 0.03);
                break;
            case Eyes::Wide:
                ellipsePath(cr, e, r * 0.15, r * 0.19);
                paintShape(cr, Colour::hex(0xffffff), r * 0.03);
                ellipsePath(cr, e, r * 0.07, r * 0.09);
                setColour(cr, kInk);
                cairo_fill(cr);
                break;
            case Eyes::Sad:
            case Eyes::Angry: {
                ellipsePath(cr, {e.x, e.y + r * 0.04}, r * 0.09, r * 0.12);
                setColour(cr, kInk);
                cairo_fill(cr);
                // Brows: raised in the middle when sad, pulled down in the middle when angry.
                const double inner = kind == Eyes::Sad ? -0.3 : -0.12;
                const double outer = kind == Eyes::Sad ? -0.18 : -0.32;
                // Taking dir away moves towards the nose on both sides, so the brows mirror each
                // other. For r = 100 the left one runs from 18 to 50 left of the centre; a smaller
                // y is higher, so the sad inner end at -0.3 stands above the outer at -0.18.
                cairo_move_to(cr, e.x - dir * r * 0.16, e.y + r * inner);
                cairo_line_to(cr, e.x + dir * r * 0.16, e.y + r * outer);
                strokeLine(cr, kInk, r * 0.07);
                break;
            }
            case Eyes::Sleepy:
                // Going backwards from pi - 0.3 to 0.3 passes through the lower half, so the lid
                // hangs down, the reverse of the happy arch.
                cairo_arc_negative(cr, e.x, e.y - r * 0.04, r * 0.13, M_PI - 0.3, 0.3);
                strokeLine(cr, kInk, r * 0.07);
                break;
        }
    }
    // The bridge belongs to both lenses, so it is drawn once after them. At 0.1 r to each side it
    // overlaps each lens a little and leaves no gap.
    if (kind == Eyes::Shades) {
        cairo_move_to(cr, c.x - r * 0.1, c.y - r * 0.2);
        cairo_line_to(cr, c.x + r * 0.1, c.y - r * 0.2);
        strokeLine(cr, Colour::hex(0x2a2a3a), r * 0.05);
    }
}

// Takes the same centre and radius as eyes. Most shapes are placed from m, 0.28 r below the
// centre, but Smile is an arc around a point near the centre itself.
void mouth(cairo_t* cr, Mouth kind, Point c, double r) {
    const Point m{c.x, c.y + r * 0.28};
    switch (kind) {
        case Mouth::Smile:
            // For r = 100 the smile's lowest point is 47 below the centre, and its corners are
            // about 22 below and 41 to each side.
            cairo_arc(cr, c.x, c.y + r * 0.02, r * 0.45, 0.45, M_PI - 0.45);
            strokeLine(cr, kInk, r * 0.08);
            break;
        case Mouth::Smirk:
            // The right end finishes 0.1 r higher than the left, which makes the smile lopsided.
            cairo_move_to(cr, c.x - r * 0.3, m.y);
            cairo_curve_to(cr, c.x, m.y + r * 0.12, c.x + r * 0.2, m.y + r * 0.06, c.x + r * 0.36, m.y - r * 0.1);
            strokeLine(cr, kInk, r * 0.08);
            break;
        case Mouth::Grin:
        case Mouth::Laugh:
        case Mouth::Tongue: {
            // This sets the depth of the mouth through the control points, which the curve doesn't
            // reach: the bottom lies about 0.39 r below m for Laugh and 0.30 r for the other two.
            const double open = kind == Mouth::Laugh ? 0.34 : 0.26;
            cairo_move_to(cr, c.x - r * 0.45, m.y - r * 0.06);
            cairo_curve_to(cr, c.x - r * 0.4, m.y + r * open * 1.6, c.x + r * 0.4, m.y + r * open * 1.6, c.x + r * 0.45,
                           m.y - r * 0.06);
            cairo_close_path(cr);
            paintShape(cr, Colour::hex(0x8a1a2a), r * 0.05);
            // The teeth start a little below the upper lip and narrow downwards, following the
            // sides of the mouth.
            cairo_move_to(cr, c.x - r * 0.38, m.y - r * 0.02);
            cairo_line_to(cr, c.x + r * 0.38, m.y - r * 0.02);
            cairo_line_to(cr, c.x + r * 0.32, m.y + r * 0.08);
            cairo_line_to(cr, c.x - r * 0.32, m.y + r * 0.08);
            cairo_close_path(cr);
            setColour(cr, Colour::hex(0xffffff));
            cairo_fill(cr);
            if (kind == Mouth::Tongue) {
                // The tongue reaches 0.5 r below m, well past the mouth's bottom at 0.30 r, so it
                // hangs out.
                ellipsePath(cr, {c.x + r * 0.08, m.y + r * 0.3}, r * 0.16, r * 0.2);
                paintShape(cr, Colour::hex(0xff6f8a), r * 0.04);
            }
            break;
        }
        case Mouth::Kiss:
            // Two small bulges to the right, one above the other, form the puckered lips.
            cairo_move_to(cr, c.x - r * 0.04, m.y - r * 0.12);
            cairo_curve_to(cr, c.x + r * 0.16, m.y - r * 0.1, c.x + r * 0.16, m.y + r * 0.02, c.x, m.y + r * 0.02);
            cairo_curve_to(cr, c.x + r * 0.16, m.y + r * 0.04, c.x + r * 0.16, m.y + r * 0.16, c.x - r * 0.04, m.y + r * 0.16);
            strokeLine(cr, kInk, r * 0.07);
            heart(cr, {c.x + r * 0.52, c.y + r * 0.1}, r * 0.14);
            break;
        case Mouth::Open:
            ellipsePath(cr, m, r * 0.16, r * 0.2);
            paintShape(cr, Colour::hex(0x8a1a2a), r * 0.05);
            break;
        case Mouth::Frown:
            // Going backwards from -0.5 passes through the top of the circle, so the arc bends
            // upwards and its corners point down.
            cairo_arc_negative(cr, c.x, m.y + r * 0.24, r * 0.3, -0.5, -M_PI + 0.5);
            strokeLine(cr, kInk, r * 0.08);
            break;
        case Mouth::Yawn:
            ellipsePath(cr, {c.x, m.y + r * 0.04}, r * 0.12, r * 0.1);
            paintShape(cr, Colour::hex(0x8a1a2a), r * 0.04);
            break;
        case Mouth::Grumpy:
            cairo_move_to(cr, c.x - r * 0.3, m.y + r * 0.1);
            cairo_curve_to(cr, c.x - r * 0.15, m.y - r * 0.04, c.x + r * 0.15, m.y - r * 0.04, c.x + r * 0.3, m.y + r * 0.1);
            strokeLine(cr, kInk, r * 0.08);
            break;
    }
}

}  // namespace

void drawEmoji(cairo_t* cr, int number, Point c, double r) {
    // Numbers start at 1, and one past kEmojiCount wraps to the first face. A number below 1 could
    // give a negative index, so callers must not pass one.
    const Face& face = kFaces[(number - 1) % kEmojiCount];
    // A hat or floating letters need room, so those heads are smaller.
    const double body = face.partyHat || face.snore ? r * 0.86 : r * 0.92;
    // Most of the room saved goes above the head. For r = 100 a head of 86 moves down 11.2,
    // leaving about 25 free above and 3 below.
    const Point fc{c.x, c.y + (r - body) * 0.8};
    ellipsePath(cr, fc, body, body);
    // The inner circle lies up and to the left, so the light seems to come from there.
    cairo_pattern_t* p = cairo_pattern_create_radial(fc.x - body * 0.3, fc.y - body * 0.35, body * 0.1, fc.x, fc.y, body);
    const Colour light = face.skin.lighter(0.6);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, face.skin.r, face.skin.g, face.skin.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // Cairo keeps its own reference to a source pattern, so the one held here must be released or
    // it leaks.
    cairo_pattern_destroy(p);
    setColour(cr, face.skin.darker(0.25));
    // The outline is never thinner than 3, which takes effect for heads with a radius under 60.
    cairo_set_line_width(cr, std::max(3.0, body * 0.05));
    cairo_stroke(cr);
    glint(cr, {fc.x - body * 0.45, fc.y - body * 0.5}, body * 0.2, body * 0.09, 0.55);
    if (face.blush) {
        for (double dir : {-1.0, 1.0}) {
            ellipsePath(cr, {fc.x + dir * body * 0.55, fc.y + body * 0.12}, body * 0.14, body * 0.08);
            setColour(cr, Colour::hex(0xff6f6f, 0.45));
            cairo_fill(cr);
        }
    }
    eyes(cr, face.eyes, fc, body);
    mouth(cr, face.mouth, fc, body);
    if (face.tears) {
        for (double dir : {-1.0, 1.0}) {
            ellipsePath(cr, {fc.x + dir * body * 0.62, fc.y - body * 0.02}, body * 0.08, body * 0.13);
            paintShape(cr, Colour::hex(0x6fd0ff), body * 0.02);
        }
    }
    if (face.tear) {
        // The single tear hangs below the left eye: pointed at the top, round at the bottom.
        const Point t{fc.x - body * 0.36, fc.y + body * 0.1};
        cairo_move_to(cr, t.x, t.y - body * 0.14);
        cairo_curve_to(cr, t.x + body * 0.1, t.y, t.x + body * 0.1, t.y + body * 0.1, t.x, t.y + body * 0.1);
        cairo_curve_to(cr, t.x - body * 0.1, t.y + body * 0.1, t.x - body * 0.1, t.y, t.x, t.y - body * 0.14);
        cairo_close_path(cr);
        paintShape(cr, Colour::hex(0x6fd0ff), body * 0.02);
    }
    if (face.snore) {
        TextStyle z;
        z.pixelSize = r * 0.42;
        z.fill = Colour::hex(0x5fb8ff);
        z.outline = Colour::hex(0xffffff);
        z.outlineWidth = r * 0.05;
        // The second letter is smaller, higher and further right, so the pair seems to drift away.
        drawText(cr, "z", z, {c.x + r * 0.62, c.y - r * 0.72});
        z.pixelSize = r * 0.3;
        drawText(cr, "z", z, {c.x + r * 0.86, c.y - r * 0.92});
    }
    if (face.partyHat) {
        // The base is measured from the head, so it stays on it, but the tip from the caller's
        // circle. For r = 100 the tip is 84 above c and its star reaches 94.
        cairo_move_to(cr, c.x - r * 0.32, fc.y - body * 0.78);
        cairo_line_to(cr, c.x + r * 0.05, c.y - r * 0.84);
        cairo_line_to(cr, c.x + r * 0.3, fc.y - body * 0.85);
        cairo_close_path(cr);
        paintShape(cr, Colour::hex(0x5fb8ff), r * 0.04);
        // The tip's star stays inside the image: a cut star reads as a broken hat.
        starPath(cr, {c.x + r * 0.05, c.y - r * 0.84}, r * 0.1, r * 0.045, 5);
        paintShape(cr, Colour::hex(0xff5f9f), r * 0.02);
    }
}

}  // namespace assetgen
