/*
 * Draws one numbered band-aid design with cairo, fitted to the box the caller gives. drawBandaid
 * picks a row of kDesigns and paints in layers, each over the last: strip, motifs, pad with its
 * holes, outline, glint. The motifs function runs inside a clip shaped like the strip, so its
 * cases may draw past the edges. Of its helpers, heartPath and bolt only leave a path for the
 * caller to paint, while the others paint for themselves. All of them share the context's current
 * path and source colour, so the order of path, colour and fill calls matters.
 */
#include "Bandaid.h"

#include <cmath>

#include "../core/Canvas.h"
#include "../core/Colour.h"
#include "../core/Paint.h"

namespace assetgen {
namespace {

// Every band-aid is drawn on this grid and scaled to its box, so the picker's thumbnail and the
// band-aid on the scar show the same motifs in the same places.
constexpr double kW = 230;
// The positions below are plain numbers worked out for this size: the pad is centred on 115, 42
// and the four check rows are 21 high. A change of grid means moving them too.
constexpr double kH = 84;

// The switch in motifs has a case for each value and no default, so a new motif needs its own case
// there or its strip stays bare.
enum class Motif {
    Plain, Dots, Stripes, Stars, Hearts, Smileys, Bolts, Bubbles, Zigzag, Night, Rainbow, Checks, Clouds, Flowers,
    Watermelon
};

// The strip colour fills the whole band and, darkened, also gives the outline. Rainbow paints over
// it with six bands and makes no use of its motif colour.
struct Design {
    Colour strip;
    Colour motif;
    Motif kind;
};

// Fifteen strips a child tells apart by colour first and by picture second.
const Design kDesigns[kBandaidDesigns] = {
    {Colour::hex(0xf7c59f), Colour::hex(0xd99a6c), Motif::Plain},
    {Colour::hex(0xff8fb8), Colour::hex(0xffffff), Motif::Dots},
    {Colour::hex(0x5fb8ff), Colour::hex(0xffffff), Motif::Stripes},
    {Colour::hex(0xffd23f), Colour::hex(0xff7a1f), Motif::Stars},
    {Colour::hex(0xb48cff), Colour::hex(0xffffff), Motif::Hearts},
    {Colour::hex(0x7ad35a), Colour::hex(0xffe45f), Motif::Smileys},
    {Colour::hex(0xff5a5a), Colour::hex(0xffe45f), Motif::Bolts},
    {Colour::hex(0x3fd0c0), Colour::hex(0xffffff), Motif::Bubbles},
    {Colour::hex(0xffa040), Colour::hex(0xffffff), Motif::Zigzag},
    {Colour::hex(0x3a4aa8), Colour::hex(0xffe45f), Motif::Night},
    {Colour::hex(0xffffff), Colour::hex(0xffffff), Motif::Rainbow},
    {Colour::hex(0xb8f06a), Colour::hex(0x4f9f3a), Motif::Checks},
    {Colour::hex(0x8fd8ff), Colour::hex(0xffffff), Motif::Clouds},
    {Colour::hex(0xe8b8ff), Colour::hex(0xff5fa0), Motif::Flowers},
    {Colour::hex(0xff7f8f), Colour::hex(0x2a1a1a), Motif::Watermelon},
};

// Motifs go on the two wings; the pad covers the middle.
const double kWingX[] = {22, 52, 178, 208};

// Starts at the bottom point, climbs the left side to the notch and comes back down the right. The
// curves don't reach their control points: the heart is about 0.78 r wide to each side, so r = 13
// gives roughly 20 across.
void heartPath(cairo_t* cr, Point c, double r) {
    cairo_move_to(cr, c.x, c.y + r * 0.8);
    cairo_curve_to(cr, c.x - r * 1.4, c.y - r * 0.2, c.x - r * 0.6, c.y - r * 1.2, c.x, c.y - r * 0.35);
    cairo_curve_to(cr, c.x + r * 0.6, c.y - r * 1.2, c.x + r * 1.4, c.y - r * 0.2, c.x, c.y + r * 0.8);
    cairo_close_path(cr);
}

// The face is painted first because the eyes and mouth lie on top of it.
void smiley(cairo_t* cr, Point c, double r, const Colour& face) {
    ellipsePath(cr, c, r, r);
    paintShape(cr, face, 2.5);
    const Colour ink = Colour::hex(0x3a2a10);
    for (double dir : {-1.0, 1.0}) {
        ellipsePath(cr, {c.x + dir * r * 0.35, c.y - r * 0.2}, r * 0.13, r * 0.18);
        setColour(cr, ink);
        cairo_fill(cr);
    }
    // Cairo's y axis points down, so angles between 0 and pi lie in the lower half and this arc is
    // a smile. Cutting 0.35 radians off both ends keeps it shorter than a half circle.
    cairo_arc(cr, c.x, c.y + r * 0.05, r * 0.5, 0.35, M_PI - 0.35);
    strokeLine(cr, ink, 2.5);
}

// Runs once round the bolt's six corners and leaves the path closed but unpainted. It spans r
// above and below c, so r = 20 at y = 42 covers 22 to 62.
void bolt(cairo_t* cr, Point c, double r) {
    cairo_move_to(cr, c.x + r * 0.2, c.y - r);
    cairo_line_to(cr, c.x - r * 0.55, c.y + r * 0.15);
    cairo_line_to(cr, c.x - r * 0.05, c.y + r * 0.15);
    cairo_line_to(cr, c.x - r * 0.25, c.y + r);
    cairo_line_to(cr, c.x + r * 0.55, c.y - r * 0.2);
    cairo_line_to(cr, c.x + r * 0.05, c.y - r * 0.2);
    cairo_close_path(cr);
}

void moon(cairo_t* cr, Point c, double r, const Colour& colour) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    // Without a new sub-path, cairo_arc would add a straight line from the end of the first circle
    // to the start of this one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x + r * 0.45, c.y - r * 0.25, r * 0.82, 0, 2 * M_PI);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColour(cr, colour);
    cairo_fill(cr);
    // The fill rule stays set on the context after a fill, so it goes back to cairo's default for
    // the shapes drawn next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The three lobes are gathered in one path and filled together. The middle one is larger and sits
// higher, and the whole is 2.1 r wide.
void cloud(cairo_t* cr, Point c, double r, const Colour& colour) {
    ellipsePath(cr, {c.x - r * 0.55, c.y + r * 0.15}, r * 0.5, r * 0.42);
    ellipsePath(cr, {c.x + r * 0.55, c.y + r * 0.15}, r * 0.5, r * 0.42);
    ellipsePath(cr, {c.x, c.y - r * 0.15}, r * 0.62, r * 0.58);
    setColour(cr, colour);
    cairo_fill(cr);
}

// Five petals stand 72 degrees apart and reach 0.97 r from c. The yellow centre comes last so that
// it covers their inner ends.
void flower(cairo_t* cr, Point c, double r, const Colour& petals) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        ellipsePath(cr, {c.x + std::cos(a) * r * 0.55, c.y + std::sin(a) * r * 0.55}, r * 0.42, r * 0.42);
        setColour(cr, petals);
        cairo_fill(cr);
    }
    ellipsePath(cr, c, r * 0.32, r * 0.32);
    setColour(cr, Colour::hex(0xffe45f));
    cairo_fill(cr);
}

// Plain, Dots and Checks fill with the colour set here; the other cases set or pass their own. Odd
// and even positions mostly sit at different heights, which staggers the row.
void motifs(cairo_t* cr, const Design& d) {
    setColour(cr, d.motif);
    switch (d.kind) {
        case Motif::Plain:
            for (int i = 0; i < 12; ++i) {
                // Places 4 to 7 fall at x = 88 to 143.5, under the pad that spans 80 to 150.
                if (i >= 4 && i < 8) continue;
                ellipsePath(cr, {14 + i * 18.5, i % 2 ? 30.0 : 54.0}, 3, 3);
                cairo_fill(cr);
            }
            break;
        case Motif::Dots:
            for (int i = 0; i < 4; ++i) {
                ellipsePath(cr, {kWingX[i], i % 2 ? 28.0 : 56.0}, 11, 11);
                cairo_fill(cr);
            }
            break;
        case Motif::Stripes:
            for (int i = -1; i < 13; ++i) {
                // Each line moves kH sideways while it climbs kH, so the stripes lean at 45
                // degrees on the grid.
                cairo_move_to(cr, i * 20, kH);
                cairo_line_to(cr, i * 20 + kH, 0);
                strokeLine(cr, d.motif, 8);
            }
            break;
        case Motif::Stars:
            for (int i = 0; i < 4; ++i) {
                starPath(cr, {kWingX[i], i % 2 ? 30.0 : 54.0}, 17, 7, 5, 0.2 * i);
                paintShape(cr, d.motif, 2);
            }
            break;
        case Motif::Hearts:
            for (int i = 0; i < 4; ++i) {
                heartPath(cr, {kWingX[i], i % 2 ? 32.0 : 54.0}, 13);
                setColour(cr, d.motif);
                cairo_fill(cr);
            }
            break;
        case Motif::Smileys:
            for (int i = 0; i < 4; ++i) smiley(cr, {kWingX[i], i % 2 ? 31.0 : 53.0}, 13, d.motif);
            break;
        case Motif::Bolts:
            for (int i = 0; i < 4; ++i) {
                bolt(cr, {kWingX[i], 42}, 20);
                paintShape(cr, d.motif, 2);
            }
            break;
        case Motif::Bubbles:
            for (int i = 0; i < 4; ++i) {
                const double r = i % 2 ? 8 : 13;
                ellipsePath(cr, {kWingX[i], i % 2 ? 28.0 : 52.0}, r, r);
                // Only the ring is stroked, so the strip's colour shows inside the bubble.
                setColour(cr, d.motif);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
                glint(cr, {kWingX[i] - r * 0.35, (i % 2 ? 28.0 : 52.0) - r * 0.35}, r * 0.3, r * 0.16, 0.9);
            }
            break;
        case Motif::Zigzag:
            for (double y : {26.0, 58.0}) {
                cairo_move_to(cr, 0, y);
                // From y = 26 the line goes to 34 at x = 10, then 18 at x = 20, and so on to x =
                // 240, past the strip's right end.
                for (int i = 0; i < 24; ++i) cairo_line_to(cr, (i + 1) * 10, y + (i % 2 ? -8 : 8));
                strokeLine(cr, d.motif, 6);
            }
            break;
        case Motif::Night:
            moon(cr, {26, 40}, 16, d.motif);
            moon(cr, {204, 44}, 16, d.motif);
            for (const Point p : {Point{56, 26}, Point{54, 60}, Point{176, 24}, Point{178, 62}}) {
                starPath(cr, p, 8, 3.5, 5);
                setColour(cr, Colour::hex(0xffffff));
                cairo_fill(cr);
            }
            break;
        case Motif::Rainbow: {
            const Colour bands[] = {Colour::hex(0xff4f5f), Colour::hex(0xffa040), Colour::hex(0xffe45f),
                                    Colour::hex(0x6fd34f), Colour::hex(0x3fa8ff), Colour::hex(0x9b6bff)};
            for (int i = 0; i < 6; ++i) {
                // Each band is 14 high plus a half unit that the next one paints over, so no
                // hairline of the strip shows between them.
                cairo_rectangle(cr, 0, i * kH / 6, kW, kH / 6 + 0.5);
                setColour(cr, bands[i]);
                cairo_fill(cr);
            }
            break;
        }
        case Motif::Checks:
            for (int i = 0; i < 12; ++i) {
                for (int j = 0; j < 4; ++j) {
                    // Skipping odd sums leaves a chequered pattern, with the strip's own colour as
                    // the second colour.
                    if ((i + j) % 2) continue;
                    cairo_rectangle(cr, i * 20, j * 21, 20, 21);
                    cairo_fill(cr);
                }
            }
            break;
        case Motif::Clouds:
            for (int i = 0; i < 4; ++i) cloud(cr, {kWingX[i], i % 2 ? 30.0 : 54.0}, 15, d.motif);
            break;
        case Motif::Flowers:
            for (int i = 0; i < 4; ++i) flower(cr, {kWingX[i], i % 2 ? 30.0 : 54.0}, 14, d.motif);
            break;
        case Motif::Watermelon:
            // The rind is a green band with a pale one under it, down to y = 17; the strip's
            // colour below serves as the flesh for the seeds.
            cairo_rectangle(cr, 0, 0, kW, 12);
            setColour(cr, Colour::hex(0x4fb83a));
            cairo_fill(cr);
            cairo_rectangle(cr, 0, 12, kW, 5);
            setColour(cr, Colour::hex(0xeaffd8));
            cairo_fill(cr);
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 2; ++j) {
                    ellipsePath(cr, {kWingX[i] + (j ? 6 : -6), j ? 60.0 : 38.0}, 3.5, 5.5);
                    setColour(cr, d.motif);
                    cairo_fill(cr);
                }
            }
            break;
    }
}

}  // namespace

void drawBandaid(cairo_t* cr, int design, Point origin, Size box) {
    // Design numbers start at 1 and wrap after the last, so 16 gives the first again. The number
    // must not be below 1, since a negative remainder would index before the table.
    const Design& d = kDesigns[(design - 1) % kBandaidDesigns];
    SavedState s(cr);
    cairo_translate(cr, origin.x, origin.y);
    // Width and height scale separately, so a box with other proportions than 230 to 84 stretches
    // the motifs.
    cairo_scale(cr, box.width / kW, box.height / kH);
    roundedRectPath(cr, 3, 3, kW - 6, kH - 6, (kH - 6) / 2);
    setColour(cr, d.strip);
    // Keeps the path after filling, because the clip below is made from the same shape.
    cairo_fill_preserve(cr);
    {
        SavedState clip(cr);
        cairo_clip(cr);
        motifs(cr, d);
    }
    // The current path is not part of cairo's saved state, so anything left over is dropped before
    // the pad is built.
    cairo_new_path(cr);
    roundedRectPath(cr, 80, 15, 70, 54, 10);
    paintShape(cr, Colour::hex(0xfff6ee), 3);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            ellipsePath(cr, {97.0 + i * 18, 32.0 + j * 20}, 2.6, 2.6);
            setColour(cr, Colour::hex(0xd8c8b8));
            cairo_fill(cr);
        }
    }
    roundedRectPath(cr, 3, 3, kW - 6, kH - 6, (kH - 6) / 2);
    // The outline is drawn after the motifs and outside their clip, which would cut off its outer
    // half. Rainbow's strip is white and would give a grey edge, so it takes the violet of its
    // last band instead.
    setColour(cr, (d.kind == Motif::Rainbow ? Colour::hex(0x9b6bff) : d.strip).darker(0.5));
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    glint(cr, {34, 22}, 12, 5, 0.5);
}

}  // namespace assetgen
