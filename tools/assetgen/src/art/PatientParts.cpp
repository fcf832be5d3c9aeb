/*
 * Draws the parts of a patient with cairo, straight in screen coordinates: neck and shirt, ears,
 * face, beard, hair and a laughing mouth. The x of the face's rig point is the middle line of
 * every part, while heights come from the eye whites, the left brow, the skull top, the chin and
 * the body's rig point. Most parts follow one recipe: build a path, fill it, clip to the same
 * shape for texture, and stroke the outline last. Since cairo's fill, stroke and clip use up the
 * current path, shapes are rebuilt or kept as a copy between these steps. No state is kept between
 * calls, and apart from the beard over the face in drawFaceAroundEyes, stacking the parts is up to
 * the caller.
 */
#include "PatientParts.h"

#include <cmath>
#include <vector>

#include "../core/Canvas.h"
#include "../core/Paint.h"

namespace assetgen {
namespace {

// The mean height of the two eye whites, so rig eyes at 500 and 510 give 505. The head's widest
// line, the ears, cheeks, nose, beard, long side locks, sideburns and smile are all offsets from
// it, and moving the eyes moves them too.
double eyeLevel(const PatientLook& look) { return (look.rig.whiteL.y + look.rig.whiteR.y) / 2; }

// A fringe clear of the brows, which lift towards it.
constexpr double kFringeAboveBrows = 44;
// The nose sits between the eyes' lower rims and the open mouth's upper lip.
constexpr double kNoseBelowEyes = 44;

// A round head: full cheeks down to a soft chin, widest a little below the eyes.
void headPath(cairo_t* cr, const PatientLook& look) {
    // Leaves the closed outline as the current path for the caller to fill, stroke or clip. It
    // starts a new subpath but does not clear an earlier one, so the path should be empty on
    // entry. The control points on either side of each join lie on one line, vertical at the
    // cheeks and horizontal at the crown and chin; moving one without its partner puts a corner in
    // the outline.
    const double cx = look.rig.face.x;
    const double hw = look.faceHalfWidth;
    const double top = look.headTop;
    const double chin = look.chin;
    const double ye = eyeLevel(look) + 30;
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + hw * 0.76, top, cx + hw, top + (ye - top) * 0.26, cx + hw, ye);
    cairo_curve_to(cr, cx + hw, ye + (chin - ye) * 0.72, cx + hw * 0.74, chin, cx, chin);
    cairo_curve_to(cr, cx - hw * 0.74, chin, cx - hw, ye + (chin - ye) * 0.72, cx - hw, ye);
    cairo_curve_to(cr, cx - hw, top + (ye - top) * 0.26, cx - hw * 0.76, top, cx, top);
    cairo_close_path(cr);
}

// The face's roundness over flat skin: a shade towards the jaw and the temples, soft light on the
// chin and the forehead.
void paintSkinShading(cairo_t* cr, const PatientLook& look) {
    SavedState s(cr);
    headPath(cr, look);
    cairo_clip(cr);
    const double ye = eyeLevel(look);
    const double cx = look.rig.face.x;
    const double hw = look.faceHalfWidth;
    // The clip used up the first path, hence the second call. The stroke is centred on the outline
    // and the clip cuts off its outer half, which leaves a band of shade 17 wide inside the edge.
    headPath(cr, look);
    setColour(cr, look.skin.darker(0.14).withAlpha(0.55));
    cairo_set_line_width(cr, 34);
    cairo_stroke(cr);
    {
        // The inner scope ends the translate and scale before the soft lights below, which are
        // given in screen coordinates.
        SavedState g(cr);
        cairo_translate(cr, cx, ye + 20);
        cairo_scale(cr, 1, 1.4);
        // Clear out to half the face's half width, then darkening outwards. With a half width of
        // 190 the shade starts at 95 and is full at about 205, so it reaches roughly 0.52 of
        // alpha, not the full 0.6, at the cheek edge. The 1.4 scale stretches the circle
        // downwards, and past the last stop cairo keeps the end colour, so the paint has no rim.
        cairo_pattern_t* shade = cairo_pattern_create_radial(0, 0, hw * 0.5, 0, 0, hw * 1.08);
        const Colour dark = look.skin.darker(0.2);
        cairo_pattern_add_color_stop_rgba(shade, 0, dark.r, dark.g, dark.b, 0);
        cairo_pattern_add_color_stop_rgba(shade, 1, dark.r, dark.g, dark.b, 0.6);
        cairo_set_source(cr, shade);
        cairo_paint(cr);
        cairo_pattern_destroy(shade);
    }
    softLight(cr, {cx, look.chin - 26}, 56, 12, 0.3);
    softLight(cr, {cx - hw * 0.3, look.headTop + 90}, 90, 44, 0.35);
}

// Used for the face alone; the hair code applies the same 0.55 to its own base colour, so a change
// here does not reach the hair's outline.
Colour outlineOf(const Colour& c) { return c.darker(0.55); }

// Fills the current path like paintShape, then draws strands inside it: thin curves in a darker
// and a lighter shade running from the crown towards the ends, so hair reads as hair.
void paintStrands(cairo_t* cr, const PatientLook& look, const Colour& base, double outline, int strands,
                  double length) {
    // The caller's path is needed three times, for the fill, the clip and the outline, so it is
    // copied before paintShape uses it. The copy belongs to this function and is freed once it has
    // been appended for the last time.
    cairo_path_t* shape = cairo_copy_path(cr);
    paintShape(cr, base, 0);
    {
        SavedState s(cr);
        cairo_append_path(cr, shape);
        cairo_clip(cr);
        const double cx = look.rig.face.x;
        const double hw = look.faceHalfWidth + 40;
        for (int i = 0; i < strands; ++i) {
            // Sines of the index stand in for random numbers, so the same look gives the same
            // strands on each run. The wobble is at most 0.3 of a slot, which keeps t between 0
            // and 1 and the strands in order from left to right.
            const double t = (i + 0.5 + 0.3 * std::sin(i * 3.7)) / strands;
            const double x = cx - hw + t * 2 * hw;
            const double y = look.headTop - 60 + 40 * std::sin(i * 2.1);
            const double reach = length * (0.7 + 0.3 * std::sin(i * 1.3 + 0.5));
            // Strands fan out from the middle line. With 22 strands and a face half width of 190,
            // strand 0 has t = 0.023, starts about 220 left of centre, sways by -43 and ends 1.3
            // times that further out, near 275. The clip trims whatever leaves the hair.
            const double sway = (t - 0.5) * 90 + 10 * std::sin(i * 0.9);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + sway * 0.4 + 6, y + reach * 0.35, x + sway - 6, y + reach * 0.7, x + sway * 1.3, y + reach);
            const bool dark = i % 2 == 0;
            strokeLine(cr, dark ? base.darker(0.3).withAlpha(0.55) : base.lighter(0.25).withAlpha(0.45), 2.5 + (i % 3));
        }
    }
    // Stroked after the clip has ended, so the line keeps its full width and lies over the strand
    // ends that reach the edge.
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
    setColour(cr, base.darker(0.55));
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace

// The neck starts 90 above the chin, so that a face drawn over it leaves no gap, and runs 40 below
// the shoulder line to end under the shirt. The hem mirrors the neck's top about the body's rig y,
// less 10: a neck starting 400 above that point gives a hem 390 below it. This keeps the part
// nearly centred on the rig point, and moving the neck's top moves the hem as well.
void drawBody(cairo_t* cr, const PatientLook& look) {
    const double cx = look.rig.face.x;
    const double neckTop = look.chin - 90;
    const double shoulder = look.chin + 80;
    // Neck, with the shadow the chin throws on it.
    roundedRectPath(cr, cx - 76, neckTop, 152, shoulder - neckTop + 40, 34);
    paintShape(cr, look.skin);
    {
        SavedState s(cr);
        // The clip is 2 narrower than the neck on each side, to keep the shade off the very edge.
        // The shadow's oval reaches 42 below the chin.
        roundedRectPath(cr, cx - 74, neckTop, 148, shoulder - neckTop + 36, 32);
        cairo_clip(cr);
        ellipsePath(cr, {cx, look.chin - 4}, 100, 46);
        setColour(cr, look.skin.darker(0.16));
        cairo_fill(cr);
    }
    // Shirt: round shoulders running off the bottom of the screen.
    const double bottom = look.rig.body.y + (look.rig.body.y - neckTop) - 10;
    cairo_move_to(cr, cx - 70, shoulder);
    cairo_curve_to(cr, cx - 190, shoulder, cx - 268, shoulder + 40, cx - 282, shoulder + 150);
    cairo_line_to(cr, cx - 300, bottom);
    cairo_line_to(cr, cx + 300, bottom);
    cairo_line_to(cr, cx + 282, shoulder + 150);
    cairo_curve_to(cr, cx + 268, shoulder + 40, cx + 190, shoulder, cx + 70, shoulder);
    cairo_curve_to(cr, cx + 40, shoulder + 42, cx - 40, shoulder + 42, cx - 70, shoulder);
    cairo_close_path(cr);
    // Kept for the clip below, because painting the shirt uses up the path. With that clip the
    // patterns may run past the sides, as the stripes do: they reach 310 from the middle where the
    // hem reaches 300.
    cairo_path_t* shirt = cairo_copy_path(cr);
    paintShape(cr, look.shirt, 6);
    {
        SavedState s(cr);
        cairo_append_path(cr, shirt);
        cairo_clip(cr);
        const Colour light = look.shirt.lighter(0.4);
        // There is no default case: a pattern not listed leaves the shirt plain, with the folds
        // and light still drawn over it.
        switch (look.pattern) {
            case ShirtPattern::Stripes:
                for (int i = 0; i < 6; ++i) {
                    const double y = shoulder + 70 + i * 56;
                    cairo_move_to(cr, cx - 310, y + 12);
                    cairo_curve_to(cr, cx - 100, y - 6, cx + 100, y - 6, cx + 310, y + 12);
                    strokeLine(cr, light.withAlpha(0.85), 18);
                }
                break;
            case ShirtPattern::Dots:
                for (int row = 0; row < 7; ++row)
                    for (int i = -5; i <= 5; ++i) {
                        // Odd rows move right by 29, half the 58 between dots, which staggers the
                        // grid. Even rows run from -290 to 290 and odd ones from -261 to 319,
                        // where the clip cuts what overhangs.
                        ellipsePath(cr, {cx + i * 58 + (row % 2) * 29, shoulder + 60 + row * 52}, 11, 11);
                        setColour(cr, Colour::hex(0xffffff, 0.8));
                        cairo_fill(cr);
                    }
                break;
            case ShirtPattern::Star:
                // On the left of the chest: the finale's emojis come to rest on the right.
                starPath(cr, {cx - 150, shoulder + 140}, 42, 18, 5, -M_PI / 2);
                paintShape(cr, Colour::hex(0xffe14f), 5);
                cairo_move_to(cr, cx - 300, shoulder + 250);
                cairo_curve_to(cr, cx - 100, shoulder + 270, cx + 100, shoulder + 270, cx + 300, shoulder + 250);
                strokeLine(cr, light, 26);
                break;
            case ShirtPattern::Buttons:
                cairo_move_to(cr, cx, shoulder + 40);
                cairo_line_to(cr, cx, bottom);
                strokeLine(cr, look.shirt.darker(0.3), 4);
                for (int i = 0; i < 4; ++i) {
                    ellipsePath(cr, {cx + 14, shoulder + 90 + i * 70}, 9, 9);
                    paintShape(cr, Colour::hex(0xfff6e0), 3);
                }
                roundedRectPath(cr, cx - 200, shoulder + 110, 90, 70, 10);
                paintShape(cr, look.shirt.darker(0.06), 4);
                break;
        }
        // The folds where the arms begin.
        for (double dir : {-1.0, 1.0}) {
            // Drawn after the pattern but inside the same clip, so the folds darken stripes and
            // dots too and stop at the shirt's edge.
            cairo_move_to(cr, cx + dir * 230, shoulder + 120);
            cairo_curve_to(cr, cx + dir * 220, shoulder + 200, cx + dir * 226, shoulder + 280, cx + dir * 240, bottom);
            strokeLine(cr, look.shirt.darker(0.25).withAlpha(0.5), 6);
        }
        softLight(cr, {cx - 150, shoulder + 80}, 120, 50, 0.3);
    }
    cairo_path_destroy(shirt);
    // A collar of two flaps folded down round the neck.
    for (double dir : {-1.0, 1.0}) {
        // The flaps rise 12 above the shirt's top edge, so they have to come after the shirt's
        // clip has ended. They meet at shoulder + 40, just below the neckline, whose curve dips to
        // shoulder + 31.5, and so cover its outline at the middle.
        cairo_move_to(cr, cx + dir * 82, shoulder - 12);
        cairo_curve_to(cr, cx + dir * 110, shoulder + 10, cx + dir * 118, shoulder + 40, cx + dir * 104, shoulder + 78);
        cairo_curve_to(cr, cx + dir * 60, shoulder + 66, cx + dir * 24, shoulder + 52, cx, shoulder + 40);
        cairo_curve_to(cr, cx + dir * 40, shoulder + 30, cx + dir * 70, shoulder + 10, cx + dir * 82, shoulder - 12);
        cairo_close_path(cr);
        paintShape(cr, look.pattern == ShirtPattern::Buttons ? Colour::hex(0xfff6e0) : look.shirt.lighter(0.5), 5);
    }
}

void drawEar(cairo_t* cr, const PatientLook& look, Side side) {
    // Drawn at eye height beside the cheek whatever the ear's place in the rig, which only says
    // where the image is put; the image grows to stay centred on that place.
    const double dir = side == Side::Left ? -1 : 1;
    // The centre is 4 inside the cheek edge: with a half width of 190 it is 186 from the middle,
    // and the ear spans roughly 152 to 220. The inner half overlaps the head, so a face drawn
    // afterwards hides it and the join.
    const Point c{look.rig.face.x + dir * (look.faceHalfWidth - 4), eyeLevel(look) + 16};
    SavedState s(cr);
    cairo_translate(cr, c.x, c.y);
    // The sign of dir tips the top of each ear outwards and also mirrors the inner lines, so both
    // ears share one set of numbers.
    cairo_rotate(cr, dir * 0.14);
    ellipsePath(cr, {0, 0}, 34, 46);
    paintShape(cr, look.skin, 5);
    cairo_move_to(cr, dir * 12, -24);
    cairo_curve_to(cr, dir * 28, -10, dir * 24, 18, dir * 8, 26);
    strokeLine(cr, look.skin.darker(0.28), 6);
    ellipsePath(cr, {dir * 8, 4}, 10, 16);
    setColour(cr, look.skin.darker(0.12));
    cairo_fill(cr);
    ellipsePath(cr, {dir * 6, 2}, 18, 24);
    setColour(cr, Colour::hex(0xff6b7a, 0.12));
    cairo_fill(cr);
}

void drawFace(cairo_t* cr, const PatientLook& look) {
    // Flat colour, shading and outline go on in that order, as the shading is strongest at the
    // edge and would dull a line drawn before it. Each step uses up the path, so the head is
    // traced again for the outline.
    headPath(cr, look);
    setColour(cr, look.skin);
    cairo_fill(cr);
    paintSkinShading(cr, look);
    const double ye = eyeLevel(look);
    const double cx = look.rig.face.x;
    headPath(cr, look);
    setColour(cr, outlineOf(look.skin));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);

    // Cheeks sit low and wide, clear of the eye frames and beside the open mouth.
    for (double dir : {-1.0, 1.0}) {
        const Point cheek{cx + dir * (look.faceHalfWidth - 36), ye + 70};
        {
            SavedState b(cr);
            cairo_translate(cr, cheek.x, cheek.y);
            // A circle of radius 1 scaled to 34 by 22 turns the round gradient into an oval. At a
            // half width of 190 the blush spans 120 to 188 from the middle, and its alpha falls to
            // 0 at the rim so that no edge shows.
            cairo_scale(cr, 34, 22);
            cairo_pattern_t* blush = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
            cairo_pattern_add_color_stop_rgba(blush, 0, 1.0, 0.42, 0.48, 0.5);
            cairo_pattern_add_color_stop_rgba(blush, 1, 1.0, 0.42, 0.48, 0);
            cairo_set_source(cr, blush);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(blush);
        }
        if (look.freckles) {
            for (int i = 0; i < 3; ++i) {
                // Three dots 12 apart, the middle one 8 lower than its neighbours. They are placed
                // in screen units, so they must stay outside the scaled scope above or they would
                // be stretched with the blush.
                ellipsePath(cr, {cheek.x - 12 + i * 12, cheek.y - 4 + (i % 2) * 8}, 3.2, 3.2);
                setColour(cr, look.skin.darker(0.35));
                cairo_fill(cr);
            }
        }
    }
    // A small button nose under the eyes, above the open mouth.
    const double nose = ye + kNoseBelowEyes;
    ellipsePath(cr, {cx, nose}, 15, 11);
    paintShape(cr, look.skin.darker(0.06), 4);
    glint(cr, {cx - 5, nose - 4}, 5, 3, 0.6);
}

void drawFaceAroundEyes(cairo_t* cr, const PatientLook& look) {
    drawFace(cr, look);
    // The beard goes on second because it covers the jaw and its outline. drawBeard does not look
    // at hasBeard itself, so a caller has to test the flag.
    if (look.hasBeard) drawBeard(cr, look);
}

void drawBeard(cairo_t* cr, const PatientLook& look) {
    const double cx = look.rig.face.x;
    const double hw = look.faceHalfWidth;
    const double ye = eyeLevel(look);
    const double chin = look.chin;
    // A short, soft beard round the open mouth, starting below the ears so the cheeks and their
    // blush stay bare: a young dad's, not a wild one.
    const double top = ye + 24;
    const Colour beard = look.hair.lighter(0.14);
    // One closed band: down the outside of the left jaw, along the tufts under the chin, up the
    // right side, then back along an inner edge that passes 40 above the chin. The right side
    // repeats the left side's offsets with the sign turned, so edit them in pairs.
    cairo_move_to(cr, cx - hw - 2, top);
    cairo_curve_to(cr, cx - hw - 4, top + 110, cx - hw * 0.78, chin + 14, cx - hw * 0.42, chin + 28);
    const int tufts = 9;
    for (int i = 1; i <= tufts; ++i) {
        // The tufts run left to right across 0.84 of the half width, about 17.7 each at 190. The
        // dip is deepest in the middle and back to 0 at t = 1, so the last tuft ends at chin + 28,
        // the height at which the left side came in and the right side's curve takes over.
        const double t = static_cast<double>(i) / tufts;
        const double x = cx - hw * 0.42 + t * hw * 0.84;
        const double dip = 8 * std::sin(t * M_PI);
        cairo_curve_to(cr, x - hw * 0.84 / tufts * 0.7, chin + 44 + dip, x - hw * 0.84 / tufts * 0.3, chin + 42 + dip,
                       x, chin + 28 + dip * 0.6);
    }
    cairo_curve_to(cr, cx + hw * 0.78, chin + 14, cx + hw + 4, top + 110, cx + hw + 2, top);
    cairo_curve_to(cr, cx + hw - 10, top - 6, cx + hw - 18, top - 4, cx + hw - 22, top + 4);
    cairo_curve_to(cr, cx + hw - 24, top + 90, cx + hw * 0.5, chin - 40, cx, chin - 40);
    cairo_curve_to(cr, cx - hw * 0.5, chin - 40, cx - hw + 24, top + 90, cx - hw + 22, top + 4);
    cairo_curve_to(cr, cx - hw + 18, top - 4, cx - hw + 10, top - 6, cx - hw - 2, top);
    cairo_close_path(cr);
    cairo_path_t* shape = cairo_copy_path(cr);
    paintShape(cr, beard, 0);
    {
        // Short curved hairs, sparse and soft, following the jaw.
        SavedState s(cr);
        cairo_append_path(cr, shape);
        cairo_clip(cr);
        for (int row = 0; row < 6; ++row) {
            for (int i = 0; i < 22; ++i) {
                // Odd rows are shifted by half a step so that hairs do not line up in columns.
                // Their last hair has t = 1.05, a little beyond the jaw, and is left to the clip.
                const double t = -1 + 2 * (i + 0.5 * (row % 2)) / 21.0;
                const double x = cx + t * (hw + 4);
                // Row 0 is level; each later row sags more in the middle and not at all at t = -1
                // or 1, which bends the rows round the jaw. In row 5 the sides are 150 below the
                // top and the middle a further 0.85 of (chin - top + 30). Hairs that land in the
                // bare area inside the band are clipped away.
                const double y = top + row * 30 + (1 - t * t) * (chin - top + 30) * 0.85 * row / 5.0;
                const double lean = t * 0.9;
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + lean * 3, y + 6, x + lean * 6, y + 10, x + lean * 8, y + 16);
                strokeLine(cr, (i + row) % 2 ? beard.lighter(0.25).withAlpha(0.6) : beard.darker(0.2).withAlpha(0.6), 2.5);
            }
        }
    }
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
    setColour(cr, beard.darker(0.5));
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

namespace {

// Traced clockwise from the lower left: side, spikes, other side, then the fringe from right to
// left. The fringe height is taken from the left brow for the whole width, so the rig's brows are
// expected to be about level.
void spikyHair(cairo_t* cr, const PatientLook& look) {
    const double cx = look.rig.face.x;
    const double hw = look.faceHalfWidth;
    const double top = look.headTop;
    const double fringe = look.rig.browL.y - kFringeAboveBrows;
    cairo_move_to(cr, cx - hw + 14, fringe + 90);
    cairo_curve_to(cr, cx - hw - 14, fringe + 10, cx - hw - 6, top + 60, cx - hw + 30, top + 26);
    const int spikes = 7;
    for (int i = 0; i <= spikes; ++i) {
        const double t = static_cast<double>(i) / spikes;
        const double x = cx - hw + 30 + t * (2 * hw - 60);
        const double lift = 40 + 18 * std::sin(i * 1.7);
        const double dome = 26 * (1 - std::pow(2 * t - 1, 2));
        // Eight valleys enclose seven peaks, which is why the last pass adds no peak and leaves
        // the pen where the right side begins. The dome term raises the middle ones by up to 26 to
        // follow the skull. For i = 1 the lift is 57.8 and the dome 12.7, a tip about 70.6 above
        // headTop.
        cairo_line_to(cr, x - 10, top + 24 - dome);
        if (i < spikes) cairo_line_to(cr, x + (2 * hw - 60) / spikes * 0.5, top - lift - dome);
    }
    cairo_curve_to(cr, cx + hw + 6, top + 60, cx + hw + 14, fringe + 10, cx + hw - 14, fringe + 90);
    cairo_curve_to(cr, cx + hw - 34, fringe + 40, cx + hw - 40, fringe + 10, cx + hw - 70, fringe - 4);
    const int tufts = 6;
    for (int i = 1; i <= tufts; ++i) {
        // Six teeth from right to left, 40 wide at a half width of 190. The points hang at the
        // fringe line or 6 above it, so none comes nearer to the left brow's rig point than
        // kFringeAboveBrows. The last one ends where the closing curve starts.
        const double x = cx + hw - 70 - i * (2 * hw - 140) / tufts;
        cairo_line_to(cr, x + (2 * hw - 140) / tufts * 0.5, fringe - 26);
        cairo_line_to(cr, x, fringe - (i % 2) * 6);
    }
    cairo_curve_to(cr, cx - hw + 40, fringe + 10, cx - hw + 34, fringe + 40, cx - hw + 14, fringe + 90);
    cairo_close_path(cr);
    paintStrands(cr, look, look.hair, 6, 22, fringe - top + 80);
    softLight(cr, {cx - hw * 0.35, top + 14}, 70, 18, 0.45);
}

void longHairFront(cairo_t* cr, const PatientLook& look) {
    const double cx = look.rig.face.x;
    const double hw = look.faceHalfWidth;
    const double top = look.headTop;
    const double fringe = look.rig.browL.y - kFringeAboveBrows;
    const double lockEnd = eyeLevel(look) + 120;
    // The two side locks hang to 120 below eye level and belong to the same outline as the bangs,
    // so fill, strands and edge run through without a seam.
    cairo_move_to(cr, cx - hw - 8, lockEnd);
    cairo_curve_to(cr, cx - hw - 40, fringe, cx - hw * 0.8, top - 34, cx, top - 36);
    cairo_curve_to(cr, cx + hw * 0.8, top - 34, cx + hw + 40, fringe, cx + hw + 8, lockEnd);
    cairo_curve_to(cr, cx + hw - 20, lockEnd - 30, cx + hw - 26, fringe + 60, cx + hw - 44, fringe + 6);
    // Scalloped bangs from right to left.
    const int scallops = 5;
    double x = cx + hw - 44;
    const double step = (2 * hw - 88) / scallops;
    for (int i = 0; i < scallops; ++i) {
        // Each curve arches up and comes down to a point at fringe - 2. At a half width of 190 the
        // step is 58.4, and five of them take x from the right lock's inner edge to the left
        // one's, where the closing curve picks up; another count works because step is derived
        // from it.
        cairo_curve_to(cr, x - step * 0.2, fringe - 40, x - step * 0.8, fringe - 40, x - step, fringe - 2);
        x -= step;
    }
    cairo_curve_to(cr, cx - hw + 26, fringe + 60, cx - hw + 20, lockEnd - 30, cx - hw - 8, lockEnd);
    cairo_close_path(cr);
    paintStrands(cr, look, look.hair, 6, 26, lockEnd - top + 60);
    softLight(cr, {cx - hw * 0.4, top + 10}, 80, 18, 0.4);
    // Bow on the upper right.
    const Point bow{cx + hw * 0.62, top + 20};
    const Colour bowColour = Colour::hex(0xff4f8f);
    for (double dir : {-1.0, 1.0}) {
        // The bow comes after the hair's strands and outline so that they do not cross it, and its
        // knot comes last to hide the point where the loops meet.
        cairo_move_to(cr, bow.x, bow.y);
        cairo_curve_to(cr, bow.x + dir * 30, bow.y - 50, bow.x + dir * 70, bow.y - 30, bow.x + dir * 62, bow.y);
        cairo_curve_to(cr, bow.x + dir * 70, bow.y + 30, bow.x + dir * 30, bow.y + 50, bow.x, bow.y);
        cairo_close_path(cr);
        paintShape(cr, bowColour, 5);
    }
    ellipsePath(cr, bow, 16, 18);
    paintShape(cr, bowColour.lighter(0.2), 5);
}

void curlyHair(cairo_t* cr, const PatientLook& look) {
    const double cx = look.rig.face.x;
    const double hw = look.faceHalfWidth;
    const double top = look.headTop;
    const double fringe = look.rig.browL.y - kFringeAboveBrows;
    // One puffy mass: every curl is stroked first and filled afterwards, so only the outline of
    // the whole mass stays dark.
    struct Curl {
        Point centre;
        double radius;
    };
    std::vector<Curl> curls;
    const int crown = 12;
    for (int i = 0; i < crown; ++i) {
        const double a = M_PI * (0.04 + 0.92 * i / (crown - 1));
        // Twelve curls along an arch from the left temple to the right. The ends sit near fringe +
        // 46, beside the forehead, and the arch peaks 26 above headTop; the sine varies the radius
        // between 39 and 53 so the edge looks uneven.
        curls.push_back({{cx - std::cos(a) * (hw + 4), fringe + 46 - std::sin(a) * (fringe + 46 - top + 26)},
                         46 + 7 * std::sin(i * 2.3)});
    }
    const int front = 7;
    for (int i = 0; i < front; ++i) {
        const double t = static_cast<double>(i) / (front - 1);
        // The front row has a radius of 30 and follows a shallow arch: its lower edge is 12 below
        // the fringe line at the ends and 2 above it in the middle.
        curls.push_back({{cx - hw * 0.74 + t * hw * 1.48, fringe - 18 - 14 * (1 - std::pow(2 * t - 1, 2))}, 30});
    }
    // Three large curls fill the space between the crown and the front row. Their radii scale with
    // fringe - top, so the left brow has to be more than 44 below headTop for them to have any
    // size.
    curls.push_back({{cx, (top + fringe) / 2}, (fringe - top) * 0.62});
    curls.push_back({{cx - hw * 0.5, (top + fringe) / 2 + 10}, (fringe - top) * 0.45});
    curls.push_back({{cx + hw * 0.5, (top + fringe) / 2 + 10}, (fringe - top) * 0.45});
    for (const Curl& c : curls) {
        ellipsePath(cr, c.centre, c.radius, c.radius);
        setColour(cr, look.hair.darker(0.55));
        // Half of the 12 lies outside each circle. The later fills cover the rest, so a dark rim 6
        // wide is left where no other curl overlaps. Merging the two loops would bring back
        // outlines inside the mass.
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
    }
    for (const Curl& c : curls) {
        ellipsePath(cr, c.centre, c.radius, c.radius);
        setColour(cr, look.hair);
        cairo_fill(cr);
    }
    // Little curl marks and a soft light on the upper left.
    for (std::size_t i = 0; i < curls.size(); i += 2) {
        const Curl& c = curls[i];
        // The angles run clockwise on screen from the left over the top, so each mark is an arc on
        // the curl's upper side. Every second curl gets one, to keep the mass from looking busy.
        cairo_arc(cr, c.centre.x, c.centre.y, c.radius * 0.45, 3.6, 5.6);
        strokeLine(cr, look.hair.lighter(0.18), 4);
    }
    glint(cr, {cx - hw * 0.45, top + 30}, 46, 16, 0.18);
}

void quiffHair(cairo_t* cr, const PatientLook& look) {
    const double cx = look.rig.face.x;
    const double hw = look.faceHalfWidth;
    const double top = look.headTop;
    const double hairline = look.rig.browL.y - 60;
    const double sideburn = eyeLevel(look) - 30;
    // The hairline has its own distance of 60 above the left brow, so kFringeAboveBrows does not
    // affect this style. The roll's control points lie 60 to 70 above headTop, but the curve
    // itself peaks at only about 47. Sideburns 28 wide end 30 above eye level.
    cairo_move_to(cr, cx - hw + 2, sideburn);
    cairo_curve_to(cr, cx - hw - 18, top + 120, cx - hw * 0.75, top + 10, cx - hw * 0.2, top + 4);
    // The quiff rolls up and over to the right.
    cairo_curve_to(cr, cx + hw * 0.1, top - 70, cx + hw * 0.75, top - 60, cx + hw * 0.8, top + 12);
    cairo_curve_to(cr, cx + hw + 14, top + 60, cx + hw + 16, top + 150, cx + hw - 2, sideburn);
    cairo_line_to(cr, cx + hw - 30, sideburn);
    cairo_curve_to(cr, cx + hw - 34, hairline + 20, cx + hw * 0.55, hairline - 6, cx + hw * 0.2, hairline);
    cairo_curve_to(cr, cx, hairline + 20, cx - hw * 0.3, hairline + 6, cx - hw * 0.55, hairline);
    cairo_curve_to(cr, cx - hw + 30, hairline + 6, cx - hw + 32, hairline + 30, cx - hw + 30, sideburn);
    cairo_close_path(cr);
    paintStrands(cr, look, look.hair, 6, 24, sideburn - top + 60);
    // These two lines go over the finished hair without a clip: a light one along the roll and a
    // dark one below it to set it off. Both follow headTop and the half width, so they need
    // adjusting along with the outline.
    cairo_move_to(cr, cx - hw * 0.1, top + 20);
    cairo_curve_to(cr, cx + hw * 0.2, top - 30, cx + hw * 0.55, top - 24, cx + hw * 0.62, top + 20);
    strokeLine(cr, look.hair.lighter(0.3), 8);
    cairo_move_to(cr, cx - hw * 0.5, top + 40);
    cairo_curve_to(cr, cx - hw * 0.2, top + 10, cx + hw * 0.1, top + 14, cx + hw * 0.25, top + 50);
    strokeLine(cr, look.hair.darker(0.25), 5);
}

}  // namespace

// Front hair only; the mass behind the head is drawSecondHair's and needs its own call. A style
// not listed here draws nothing.
void drawHair(cairo_t* cr, const PatientLook& look) {
    switch (look.style) {
        case HairStyle::Spiky: spikyHair(cr, look); break;
        case HairStyle::LongWithBow: longHairFront(cr, look); break;
        case HairStyle::Curly: curlyHair(cr, look); break;
        case HairStyle::Quiff: quiffHair(cr, look); break;
    }
}

void drawSecondHair(cairo_t* cr, const PatientLook& look) {
    const double cx = look.rig.face.x;
    const double hw = look.faceHalfWidth + 46;
    const double top = look.headTop - 40;
    const double end = look.chin + 150;
    // A mass 46 wider than the face on each side, from 40 above the skull to 150 below the chin.
    // It is 0.12 darker than the front hair, which sets it back in depth. hasSecondHair is not
    // tested here, so that is the caller's part.
    cairo_move_to(cr, cx - hw, end);
    cairo_curve_to(cr, cx - hw - 30, top + 200, cx - hw * 0.7, top, cx, top);
    cairo_curve_to(cr, cx + hw * 0.7, top, cx + hw + 30, top + 200, cx + hw, end);
    // Wavy ends over the shoulders.
    const int waves = 8;
    for (int i = 1; i <= waves; ++i) {
        // The ends run right to left, with every odd point 14 higher. The count has to stay even:
        // wave 8 then lands exactly on the starting point, while an odd count would leave a step
        // of 14 for the closing line to bridge.
        const double x = cx + hw - i * (2 * hw) / waves;
        cairo_curve_to(cr, x + hw / waves * 1.2, end + 34, x + hw / waves * 0.6, end + 30, x, end - (i % 2) * 14);
    }
    cairo_close_path(cr);
    paintStrands(cr, look, look.hair.darker(0.12), 6, 30, end - top + 60);
}

void drawSmile(cairo_t* cr, const PatientLook& look) {
    // A wide open laugh low in the round face: upper teeth, a tongue, a lip line.
    const double cx = look.rig.face.x;
    const double y = eyeLevel(look) + 104;
    const double half = 84;
    // Rebuilds the same outline for the fill, the clip and the lip line, since each of them uses
    // the path up. The upper edge sags by 10.5 in the middle and the lower one reaches 72 below y.
    auto mouth = [&] {
        cairo_move_to(cr, cx - half, y);
        cairo_curve_to(cr, cx - half * 0.4, y + 14, cx + half * 0.4, y + 14, cx + half, y);
        cairo_curve_to(cr, cx + half * 0.8, y + 96, cx - half * 0.8, y + 96, cx - half, y);
        cairo_close_path(cr);
    };
    mouth();
    setColour(cr, Colour::hex(0x8c2235));
    cairo_fill(cr);
    {
        SavedState s(cr);
        mouth();
        cairo_clip(cr);
        // The teeth start 10 above the mouth's corners and the tongue reaches below its lower
        // edge; the clip trims both to the lips. The teeth end at y + 24 and the tongue starts at
        // y + 50, which leaves a dark gap between them.
        roundedRectPath(cr, cx - half, y - 10, 2 * half, 34, 10);
        setColour(cr, Colour::hex(0xffffff));
        cairo_fill(cr);
        ellipsePath(cr, {cx, y + 80}, 52, 30);
        setColour(cr, Colour::hex(0xf27689));
        cairo_fill(cr);
    }
    // The lip line waits until the clip has ended, so that its full width shows and it covers the
    // cut edges of the teeth and tongue.
    mouth();
    setColour(cr, look.lips.darker(0.35));
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    for (double dir : {-1.0, 1.0}) {
        // Small creases that curve round each corner of the mouth, from 12 above it to 12 below,
        // in a darker skin shade so they read as cheek and not as lip.
        cairo_move_to(cr, cx + dir * (half - 8), y - 12);
        cairo_curve_to(cr, cx + dir * (half + 4), y - 6, cx + dir * (half + 8), y + 4, cx + dir * (half + 6), y + 12);
        strokeLine(cr, look.skin.darker(0.3), 4);
    }
}

}  // namespace assetgen
