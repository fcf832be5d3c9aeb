/*
 * Draws the things the player treats as cairo vector shapes on the caller's context, each placed
 * round a given centre and scaled from a radius or a width and height. The drawings work by
 * painter's order: halos, spikes or drips go down first, then the body that covers their roots,
 * then faces and glints. The context's current path is the state they share, so each shape has to
 * be filled or stroked away before the next one is begun. The variant number stands in for
 * randomness: it picks colours, counts, mirroring and outline seeds, so the same number gives the
 * same picture.
 */
#include "Troubles.h"

#include <algorithm>
#include <cmath>

#include "../core/Canvas.h"
#include "../core/Paint.h"

namespace assetgen {
namespace {

// A fixed pseudo-random sequence so wobbly outlines are the same on every run.
double wobble(int i, int seed) { return std::sin(i * 12.9898 + seed * 78.233) * 0.5 + 0.5; }

// Traces a closed, lumpy ellipse and leaves it as the current path for the caller to paint. Each
// lump gets eight points, so 5 lumps make 40 steps. The factor k runs from about 1 - 0.83 * depth
// to 1 + 0.15 * depth: at depth 0.12 that is 0.90 to 1.02, so an outline can pass rx and ry
// slightly and callers need a small margin. lumps must be above zero, as steps is a divisor.
void blobPath(cairo_t* cr, Point c, double rx, double ry, int lumps, double depth, int seed) {
    // Drops any current point, so that the first cairo_line_to starts the outline instead of
    // joining it to an earlier shape.
    cairo_new_sub_path(cr);
    const int steps = lumps * 8;
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * M_PI * i / steps;
        // The sine completes one wave every eight steps, and i / 8 is whole-number division, so
        // one wobble value holds for a whole lump and makes some lumps fuller than others.
        const double k = 1 - depth + depth * (0.6 + 0.4 * std::sin(a * lumps + seed)) * (0.85 + 0.3 * wobble(i / 8, seed));
        cairo_line_to(cr, c.x + std::cos(a) * rx * k, c.y + std::sin(a) * ry * k);
    }
    // The last point takes the wobble of a further lump and need not meet the first exactly;
    // closing the path bridges that gap.
    cairo_close_path(cr);
}

// Places both eyes from one set of numbers: dir is -1 for the left eye and 1 for the right, and
// horizontal offsets multiplied by it are mirrored about the face's centre.
void cartoonEyes(cairo_t* cr, Point c, double r, bool angry) {
    for (double dir : {-1.0, 1.0}) {
        const Point e{c.x + dir * r * 0.32, c.y - r * 0.18};
        ellipsePath(cr, e, r * 0.22, r * 0.26);
        paintShape(cr, Colour::hex(0xffffff), 3);
        ellipsePath(cr, {e.x + dir * r * 0.04, e.y + r * 0.05}, r * 0.11, r * 0.13);
        setColour(cr, Colour::hex(0x1b1020));
        cairo_fill(cr);
        if (angry) {
            cairo_move_to(cr, e.x - dir * r * 0.26, e.y - r * 0.36);
            cairo_line_to(cr, e.x + dir * r * 0.2, e.y - r * 0.2);
            strokeLine(cr, Colour::hex(0x1b1020), r * 0.1);
        }
    }
}

// Indexed by variant % 5, so variants 5 and 10 share the first colour with variant 0. The 5 in
// drawGerm must follow the length of this list.
const Colour kGermColours[] = {Colour::hex(0x7ad35a), Colour::hex(0xb06bff), Colour::hex(0xff8a3d),
                               Colour::hex(0x3fc4b0), Colour::hex(0xe8509a)};

}  // namespace

// Builds a germ from one variant number, which must not be negative because it indexes the
// colours. Variant 6, for example, gives the second colour, 7 + 2 = 9 spikes, 5 body lumps and,
// being even, the brows; variant 7 gives the third colour, 10 spikes, 6 lumps and no brows.
void drawGerm(cairo_t* cr, Point c, double r, int variant) {
    const Colour body = kGermColours[variant % 5];
    const int spikes = 7 + variant % 4;
    for (int i = 0; i < spikes; ++i) {
        // Adding variant turns the ring of spikes by that many radians, so germs with equal spike
        // counts do not line up.
        const double a = 2 * M_PI * i / spikes + variant;
        cairo_move_to(cr, c.x + std::cos(a) * r * 0.6, c.y + std::sin(a) * r * 0.6);
        cairo_line_to(cr, c.x + std::cos(a) * r * 0.92, c.y + std::sin(a) * r * 0.92);
        strokeLine(cr, body.darker(0.35), r * 0.1);
        // The ball on the spike's end sets the germ's reach: 0.92 + 0.09 = 1.01 of r before its
        // outline. With r = 40, as in an 84 pixel sprite, that is 40.4 of the 42 available.
        ellipsePath(cr, {c.x + std::cos(a) * r * 0.92, c.y + std::sin(a) * r * 0.92}, r * 0.09, r * 0.09);
        paintShape(cr, body.lighter(0.2), 2.5);
    }
    // Comes after the spikes so that the body covers the roots they start from, 0.6 r out.
    blobPath(cr, c, r * 0.7, r * 0.66, 5 + variant % 3, 0.12, variant);
    paintShape(cr, body, r * 0.07);
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, {c.x + r * (0.35 - i * 0.3), c.y + r * (0.35 - (i % 2) * 0.12)}, r * 0.07, r * 0.06);
        setColour(cr, body.darker(0.2));
        cairo_fill(cr);
    }
    cartoonEyes(cr, c, r, variant % 2 == 0);
    // Angles grow clockwise on the y-down canvas, so this arc passes through the bottom and
    // closing it gives an open, smiling mouth. The path must be empty here, or cairo_arc would
    // draw a line from the old point to the arc's start.
    cairo_arc(cr, c.x, c.y + r * 0.12, r * 0.3, 0.3, M_PI - 0.3);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0x5a1030), 3);
    // A single fang hangs from the mouth's straight upper edge, at about 0.21 r; its tip at 0.3 r
    // stays above the mouth's lowest point at 0.42 r.
    cairo_move_to(cr, c.x - r * 0.12, c.y + r * 0.2);
    cairo_line_to(cr, c.x - r * 0.05, c.y + r * 0.3);
    cairo_line_to(cr, c.x + r * 0.02, c.y + r * 0.2);
    cairo_close_path(cr);
    setColour(cr, Colour::hex(0xffffff));
    cairo_fill(cr);
}

// Three layers from the outside in: a translucent flush, the raw patch and a pale centre. The two
// blobs use different lump counts and seeds, so the inner edge does not simply repeat the outer
// one.
void drawSore(cairo_t* cr, Point c, double r, int variant) {
    blobPath(cr, c, r, r * 0.8, 6, 0.15, variant + 3);
    setColour(cr, Colour::hex(0xff6f6f, 0.55));
    cairo_fill(cr);
    blobPath(cr, c, r * 0.62, r * 0.5, 5, 0.2, variant + 7);
    paintShape(cr, Colour::hex(0xe8364f), 3);
    ellipsePath(cr, {c.x - r * 0.1, c.y - r * 0.05}, r * 0.3, r * 0.22);
    setColour(cr, Colour::hex(0xfff0a0, 0.85));
    cairo_fill(cr);
    glint(cr, {c.x - r * 0.25, c.y - r * 0.2}, r * 0.12, r * 0.06, 0.7);
}

void drawMucus(cairo_t* cr, Point c, double w, double h, int variant) {
    // A wide glob with drips hanging from it: in the mouth only its lower edge shows between the
    // upper teeth and the tongue, and the drips make that edge read as goo.
    const Colour goo = Colour::hex(0x9ee04a, 0.97);
    // Each row is a drip's sideways offset as a share of w, then its length as a share of h.
    const double drips[][2] = {{-0.34, 0.34}, {-0.1, 0.5}, {0.12, 0.3}, {0.33, 0.44}};
    for (int i = 0; i < 4; ++i) {
        const double x = c.x + drips[i][0] * w;
        // The positions stay put while variant rotates the lengths among them. Variant 1 gives the
        // first drip the 0.5 length: at h = 84 its end lies 42 - 8.4 = 33.6 below the centre.
        const double end = c.y - h * 0.1 + h * drips[(i + variant) % 4][1];
        // The smaller of the two limits keeps drips slim in both wide and tall boxes: 110 by 84
        // gives min(5.5, 7.56) = 5.5.
        const double r = std::min(w * 0.05, h * 0.09);
        cairo_move_to(cr, x - r * 1.3, c.y - h * 0.12);
        cairo_curve_to(cr, x - r * 0.5, end - r * 2, x - r * 1.1, end - r * 0.6, x - r * 1.1, end - r * 0.2);
        // Going from pi down to 0 passes through pi / 2, which is downwards here, and so rounds
        // the drip's bottom. cairo_arc with the same angles would go over the top instead.
        cairo_arc_negative(cr, x, end - r * 0.2, r * 1.1, M_PI, 0);
        cairo_curve_to(cr, x + r * 1.1, end - r * 0.6, x + r * 0.5, end - r * 2, x + r * 1.3, c.y - h * 0.12);
        cairo_close_path(cr);
        paintShape(cr, goo, 3);
    }
    // Painted over the drips to hide their flat tops at 0.12 h above the centre, which joins them
    // into one glob.
    blobPath(cr, {c.x, c.y - h * 0.14}, w / 2 - 4, h * 0.32, 5, 0.18, variant + 11);
    paintShape(cr, goo, 4);
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, {c.x + (i - 1) * w * 0.24, c.y - h * 0.12 + (i % 2) * h * 0.08}, w * 0.06, h * 0.08);
        setColour(cr, Colour::hex(0xe6ff9a, 0.85));
        cairo_fill(cr);
    }
    glint(cr, {c.x - w * 0.28, c.y - h * 0.24}, w * 0.08, h * 0.05, 0.8);
}

void drawFoam(cairo_t* cr, Point c, double w, double h) {
    // Each row is an x offset in w, a y offset in h and a radius in w. Taking the radius from w
    // alone keeps bubbles round in an oblong box, and later rows overlap earlier ones.
    const double bubbles[][3] = {{-0.25, 0.1, 0.26}, {0.2, 0.12, 0.24}, {0.0, -0.12, 0.3},
                                 {-0.32, -0.2, 0.16}, {0.32, -0.16, 0.18}};
    for (const auto& b : bubbles) {
        const Point p{c.x + b[0] * w, c.y + b[1] * h};
        ellipsePath(cr, p, b[2] * w, b[2] * w);
        setColour(cr, Colour::hex(0xffffff, 0.92));
        // Preserving the path lets the rim below be stroked along the same circle; a plain fill
        // would leave nothing to stroke.
        cairo_fill_preserve(cr);
        setColour(cr, Colour::hex(0x9fd8ff));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        glint(cr, {p.x - b[2] * w * 0.35, p.y - b[2] * w * 0.35}, b[2] * w * 0.25, b[2] * w * 0.12, 0.9);
    }
}

void drawWaterPool(cairo_t* cr, Point c, double w, double h) {
    blobPath(cr, c, w / 2 - 3, h / 2 - 3, 6, 0.06, 5);
    paintShape(cr, Colour::hex(0x6fd0ff, 0.75), 3);
    // Three ripples, each 0.18 w long and 0.2 w apart. The middle one has its ends lowered by 0.12
    // h while its control points stay, so it arches more than its neighbours.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, c.x - w * 0.3 + i * w * 0.2, c.y - h * 0.05 + (i % 2) * h * 0.12);
        cairo_curve_to(cr, c.x - w * 0.25 + i * w * 0.2, c.y - h * 0.12, c.x - w * 0.18 + i * w * 0.2, c.y - h * 0.12,
                       c.x - w * 0.12 + i * w * 0.2, c.y - h * 0.05 + (i % 2) * h * 0.12);
        strokeLine(cr, Colour::hex(0xffffff, 0.8), 4);
    }
}

void drawChocolate(cairo_t* cr, Point c, double r, int variant) {
    // A square of a chocolate bar, melted onto the tooth: a brown puddle with drips and a square
    // with its groove on top, so it reads as chocolate and not as a hole.
    const Colour melt = Colour::hex(0x6b3a1e);
    blobPath(cr, {c.x, c.y + r * 0.12}, r * 0.98, r * 0.8, 5, 0.16, variant + 21);
    paintShape(cr, melt, 3.5);
    for (int i = -1; i <= 1; i += 2) {
        // The corner radius is half the drip's width, which makes its ends round. Odd variants
        // drip 0.6 r, even ones 0.5 r.
        roundedRectPath(cr, c.x + i * r * 0.42 - r * 0.11, c.y + r * 0.3, r * 0.22, r * (0.5 + 0.1 * (variant % 2)), r * 0.11);
        paintShape(cr, melt, 3);
    }
    SavedState s(cr);
    // Moving the origin first makes the tilt turn the square about its own middle; from here on
    // coordinates are relative to that point.
    cairo_translate(cr, c.x, c.y - r * 0.05);
    // Radians: odd variants lean about 13 degrees anticlockwise, even ones about 10 degrees
    // clockwise.
    cairo_rotate(cr, (variant % 2 ? -0.22 : 0.18));
    roundedRectPath(cr, -r * 0.6, -r * 0.55, r * 1.2, r * 1.0, r * 0.16);
    paintShape(cr, Colour::hex(0x8a4f2a), 3.5);
    roundedRectPath(cr, -r * 0.44, -r * 0.4, r * 0.88, r * 0.7, r * 0.1);
    setColour(cr, Colour::hex(0xa8683a));
    cairo_fill(cr);
    cairo_move_to(cr, 0, -r * 0.4);
    cairo_line_to(cr, 0, r * 0.3);
    strokeLine(cr, Colour::hex(0x5a2e14), 2.5);
    glint(cr, {-r * 0.25, -r * 0.25}, r * 0.18, r * 0.08, 0.7);
}

void drawScar(cairo_t* cr, Point c, double w, double h) {
    ellipsePath(cr, c, w / 2 - 4, h / 2 - 6);
    setColour(cr, Colour::hex(0xff8a8a, 0.5));
    cairo_fill(cr);
    cairo_move_to(cr, c.x - w * 0.38, c.y + h * 0.1);
    // The control points pull up on the left and down on the right, which bends the cut into a
    // shallow S.
    cairo_curve_to(cr, c.x - w * 0.1, c.y - h * 0.2, c.x + w * 0.1, c.y + h * 0.2, c.x + w * 0.38, c.y - h * 0.1);
    strokeLine(cr, Colour::hex(0xb0182e), 6);
    // Five stitches, laid over the cut so that they cross it. Their slant is a fixed 4 pixels,
    // whatever the size.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, c.x + i * w * 0.14, c.y - h * 0.22);
        cairo_line_to(cr, c.x + i * w * 0.14 + 4, c.y + h * 0.22);
        strokeLine(cr, Colour::hex(0xd0304a), 3);
    }
}

void drawSwelling(cairo_t* cr, Point c, double w, double h) {
    // A sore, swollen bump with throb marks round it: a hurt to cool, not a sweet to eat.
    const double rx = w / 2 - 13;
    // The fixed margins leave room for the halo and the throb marks outside the dome, so w must
    // exceed 26 and h 22. At 96 by 84 the radii are 35 and 31, and the top mark ends 37 above the
    // centre, inside the 42 available.
    const double ry = h / 2 - 11;
    const Point dome{c.x, c.y + 3};
    ellipsePath(cr, dome, rx + 7, ry + 6);
    setColour(cr, Colour::hex(0xff6f7d, 0.35));
    cairo_fill(cr);
    ellipsePath(cr, dome, rx, ry);
    // The small inner circle sits up and to the left of the dome's middle, so the light colour
    // falls there and the bump looks round.
    cairo_pattern_t* p = cairo_pattern_create_radial(dome.x - rx * 0.25, dome.y - ry * 0.3, 2, dome.x, dome.y, rx);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.62, 0.62);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.88, 0.22, 0.3);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // cairo_set_source holds its own reference, so only the one created here is released.
    cairo_pattern_destroy(p);
    setColour(cr, Colour::hex(0xa8182e));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    glint(cr, {dome.x - rx * 0.35, dome.y - ry * 0.4}, rx * 0.22, ry * 0.12, 0.85);
    // Negative angles point upwards. The outer two are mirror images about the vertical, since -pi
    // + 0.64 is about -2.5.
    for (double a : {-2.5, -1.57, -0.64}) {
        const double dx = std::cos(a), dy = std::sin(a);
        cairo_move_to(cr, dome.x + dx * (rx + 3), dome.y + dy * (ry + 3));
        cairo_line_to(cr, dome.x + dx * (rx + 10), dome.y + dy * (ry + 9));
        strokeLine(cr, Colour::hex(0xd0203a), 3.5);
    }
}

void drawGlassShard(cairo_t* cr, Point c, double w, double h, int variant) {
    // Multiplies the horizontal offsets, so odd variants are the mirror image of even ones.
    const double flip = variant % 2 ? -1 : 1;
    cairo_move_to(cr, c.x - flip * w * 0.1, c.y - h * 0.45);
    cairo_line_to(cr, c.x + flip * w * 0.42, c.y - h * 0.05);
    cairo_line_to(cr, c.x + flip * w * 0.15, c.y + h * 0.45);
    cairo_line_to(cr, c.x - flip * w * 0.4, c.y + h * 0.2);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0xbfeaff, 0.85), 3.5);
    cairo_move_to(cr, c.x - flip * w * 0.05, c.y - h * 0.3);
    cairo_line_to(cr, c.x + flip * w * 0.2, c.y - h * 0.02);
    strokeLine(cr, Colour::hex(0xffffff, 0.95), 4);
    // A twinkle on its edge, so a small piece on the pink tongue reads as glass.
    starPath(cr, {c.x + flip * w * 0.08, c.y + h * 0.08}, w * 0.16, w * 0.045, 4);
    setColour(cr, Colour::hex(0xffffff));
    cairo_fill(cr);
}

// A see-through stain with a dark pit inside. The depths of 0.25 and 0.3 are the largest used in
// these drawings and give a ragged edge; the stain can reach about 1.04 r.
void drawDecay(cairo_t* cr, Point c, double r, int variant) {
    blobPath(cr, c, r, r * 0.9, 6, 0.25, variant + 31);
    setColour(cr, Colour::hex(0x6b4a2a, 0.5));
    cairo_fill(cr);
    blobPath(cr, c, r * 0.62, r * 0.55, 5, 0.3, variant + 37);
    paintShape(cr, Colour::hex(0x2a1a14), 3);
}

void drawAbscess(cairo_t* cr, Point c, double r, int variant) {
    // A swollen, throbbing bump: the injection's target. Pain marks make it read as sore inside.
    const Point b{c.x, c.y + r * 0.12};
    ellipsePath(cr, b, r * 0.86, r * 0.7);
    cairo_pattern_t* p = cairo_pattern_create_radial(b.x - r * 0.25, b.y - r * 0.3, r * 0.1, b.x, b.y, r * 0.86);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.55, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.8, 0.12, 0.3);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, Colour::hex(0x6a0a20));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // The pale head moves 4 pixels right for odd variants and left for even ones, a fixed distance
    // that does not grow with r.
    ellipsePath(cr, {b.x + (variant % 2 ? 4 : -4), b.y - r * 0.08}, r * 0.26, r * 0.2);
    paintShape(cr, Colour::hex(0xfff0a0), 2.5);
    glint(cr, {b.x - r * 0.4, b.y - r * 0.3}, r * 0.14, r * 0.07, 0.9);
    for (int i = -1; i <= 1; ++i) {
        // The pain marks fan out above the bump, one straight up and one 0.55 radians to each
        // side, starting close to its edge.
        const double a = -M_PI / 2 + i * 0.55;
        cairo_move_to(cr, b.x + std::cos(a) * r * 0.8, b.y + std::sin(a) * r * 0.72);
        cairo_line_to(cr, b.x + std::cos(a) * r * 1.02, b.y + std::sin(a) * r * 0.98);
        strokeLine(cr, Colour::hex(0xe8364f), 4);
    }
}

void drawScrape(cairo_t* cr, Point c, double w, double h, int variant) {
    // A grazed, scratched patch: the ointment's target, flat where the abscess bulges.
    blobPath(cr, c, w / 2 - 4, h / 2 - 4, 6, 0.14, variant + 51);
    paintShape(cr, Colour::hex(0xff9a9a), 3);
    // Even scratches span 0.46 h; odd ones are trimmed by 0.06 h at both ends to 0.34 h, so the
    // row looks uneven.
    for (int i = 0; i < 4; ++i) {
        const double x = c.x - w * 0.3 + i * w * 0.2;
        cairo_move_to(cr, x - w * 0.06, c.y - h * 0.24 + (i % 2) * h * 0.06);
        cairo_line_to(cr, x + w * 0.08, c.y + h * 0.22 - (i % 2) * h * 0.06);
        strokeLine(cr, Colour::hex(0xd0203a), 4);
    }
    glint(cr, {c.x - w * 0.22, c.y - h * 0.22}, w * 0.08, h * 0.05, 0.7);
}


// Runs from the lower left over a leaning peak to the lower right, and closing the path draws the
// flat base. A Bezier curve stays within its control points, so the outline keeps inside w by h
// before its stroke is added.
void drawCreamBlob(cairo_t* cr, Point c, double w, double h) {
    cairo_move_to(cr, c.x - w * 0.45, c.y + h * 0.35);
    cairo_curve_to(cr, c.x - w * 0.5, c.y - h * 0.05, c.x - w * 0.2, c.y - h * 0.1, c.x - w * 0.12, c.y - h * 0.2);
    cairo_curve_to(cr, c.x - w * 0.05, c.y - h * 0.5, c.x + w * 0.2, c.y - h * 0.45, c.x + w * 0.1, c.y - h * 0.15);
    cairo_curve_to(cr, c.x + w * 0.4, c.y - h * 0.2, c.x + w * 0.5, c.y + h * 0.1, c.x + w * 0.45, c.y + h * 0.35);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0xf2fbff), 3.5);
    glint(cr, {c.x - w * 0.18, c.y - h * 0.05}, w * 0.1, h * 0.06, 0.9);
}

void drawBlast(cairo_t* cr, Point c, double r, double t, const Colour& splash) {
    // The germ shows the last frame until it is taken away, so even that one is a bold splat:
    // nothing fades below two thirds. A flash pops up at once and settles while the splash drops
    // fly out from under it.
    const double fade = 1 - 0.35 * t;
    // The flash grows from 0.62 to 0.95 of r by t = 0.4, then shrinks to 0.55 at t = 1. Both
    // branches give 0.95 at the join, so a change to one peak needs the same change in the other.
    const double pop = t < 0.4 ? 0.62 + 0.33 * t / 0.4 : 0.95 - 0.4 * (t - 0.4) / 0.6;
    // The square root makes the ring fast at first: a quarter of the way through it has covered
    // half its growth from 0.4 r to 0.95 r. t must not be negative.
    ellipsePath(cr, c, r * (0.4 + 0.55 * std::sqrt(t)), r * (0.4 + 0.55 * std::sqrt(t)));
    setColour(cr, Colour::hex(0xffffff, 0.8 * fade));
    cairo_set_line_width(cr, r * 0.07);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * M_PI * i / 12 + 0.3;
        // Every second drop is smaller and flies less far. At t = 1 the large ones lie 0.82 r out
        // with radius 0.1275 r, so they end just inside r.
        const double d = r * (0.3 + 0.52 * std::sqrt(t)) * (i % 2 ? 0.82 : 1.0);
        const double s = r * (i % 2 ? 0.12 : 0.17) * (1 - t * 0.25);
        ellipsePath(cr, {c.x + std::cos(a) * d, c.y + std::sin(a) * d}, s, s);
        setColour(cr, splash.withAlpha(fade));
        cairo_fill_preserve(cr);
        setColour(cr, splash.darker(0.5).withAlpha(fade));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    starPath(cr, c, r * pop, r * pop * 0.52, 8, 0.2 + t * 0.5);
    setColour(cr, Colour::hex(0xfff38a, fade));
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0xf0a020, fade));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    starPath(cr, c, r * pop * 0.5, r * pop * 0.28, 8, 0.4 + t * 0.5);
    setColour(cr, Colour::hex(0xffffff, fade));
    cairo_fill(cr);
}

// Traces the outline clockwise from the left side: over the two crown bumps, down the right root,
// up into the notch between the roots and back along the left one. The left half repeats the right
// half's numbers with x negated, so a change to one side needs its mirror on the other.
void drawTooth(cairo_t* cr, Point c, double w, double h, const Colour& enamel, bool face) {
    cairo_move_to(cr, c.x - w * 0.5, c.y - h * 0.22);
    cairo_curve_to(cr, c.x - w * 0.5, c.y - h * 0.55, c.x - w * 0.12, c.y - h * 0.52, c.x, c.y - h * 0.4);
    cairo_curve_to(cr, c.x + w * 0.12, c.y - h * 0.52, c.x + w * 0.5, c.y - h * 0.55, c.x + w * 0.5, c.y - h * 0.22);
    cairo_curve_to(cr, c.x + w * 0.5, c.y + h * 0.05, c.x + w * 0.36, c.y + h * 0.1, c.x + w * 0.3, c.y + h * 0.45);
    cairo_curve_to(cr, c.x + w * 0.25, c.y + h * 0.55, c.x + w * 0.1, c.y + h * 0.5, c.x + w * 0.06, c.y + h * 0.25);
    cairo_curve_to(cr, c.x + w * 0.03, c.y + h * 0.12, c.x - w * 0.03, c.y + h * 0.12, c.x - w * 0.06, c.y + h * 0.25);
    cairo_curve_to(cr, c.x - w * 0.1, c.y + h * 0.5, c.x - w * 0.25, c.y + h * 0.55, c.x - w * 0.3, c.y + h * 0.45);
    cairo_curve_to(cr, c.x - w * 0.36, c.y + h * 0.1, c.x - w * 0.5, c.y + h * 0.05, c.x - w * 0.5, c.y - h * 0.22);
    cairo_close_path(cr);
    // The floor of 3 keeps small teeth clearly outlined and applies below a width of 75: the decay
    // sprites' 67.2 would otherwise get 2.7.
    paintShape(cr, enamel, std::max(3.0, w * 0.04));
    glint(cr, {c.x - w * 0.26, c.y - h * 0.28}, w * 0.1, h * 0.05, 0.9);
    if (!face) return;
    for (double dir : {-1.0, 1.0}) {
        ellipsePath(cr, {c.x + dir * w * 0.17, c.y - h * 0.14}, w * 0.06, h * 0.07);
        setColour(cr, Colour::hex(0x2a1a30));
        cairo_fill(cr);
        // This offset is not multiplied by dir, so both eyes catch the light on the same side.
        // Both radii use w to keep the spot round.
        ellipsePath(cr, {c.x + dir * w * 0.17 - w * 0.02, c.y - h * 0.16}, w * 0.02, w * 0.02);
        setColour(cr, Colour::hex(0xffffff));
        cairo_fill(cr);
        ellipsePath(cr, {c.x + dir * w * 0.3, c.y - h * 0.02}, w * 0.07, h * 0.035);
        setColour(cr, Colour::hex(0xff7f9a, 0.6));
        cairo_fill(cr);
    }
    cairo_arc(cr, c.x, c.y - h * 0.06, w * 0.16, 0.25, M_PI - 0.25);
    strokeLine(cr, Colour::hex(0x2a1a30), std::max(2.5, w * 0.035));
}

}  // namespace assetgen
