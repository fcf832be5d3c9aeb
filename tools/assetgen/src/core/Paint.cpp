/*
 * Provides the shared brushwork for drawings: path builders, and painters that fill or stroke the
 * context's current path. A caller builds a path first and then paints it; the painters leave the
 * path empty, so the next shape starts afresh. Highlights and shadows are gradients drawn over or
 * under shapes, and bring their own ellipse.
 */
#include "Paint.h"

#include <cmath>

#include "Canvas.h"

namespace assetgen {

void setColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

namespace {

// Lays down the flat colour, then a gradient that is light at the top left and dark at the bottom.
// The path survives for the caller's outline, since cairo's save and restore do not cover it.
void fillWithShade(cairo_t* cr, const Colour& base) {
    double x1, y1, x2, y2;
    // The gradient is fitted to the path's bounding box, so shapes of any size get the same
    // shading.
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    setColour(cr, base);
    cairo_fill_preserve(cr);
    SavedState state(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* light = cairo_pattern_create_linear(x1, y1, x1 + (x2 - x1) * 0.35, y2);
    // Scaled by the base's alpha, so a translucent shape gets equally weaker light and shade.
    cairo_pattern_add_color_stop_rgba(light, 0.0, 1, 1, 1, 0.30 * base.a);
    cairo_pattern_add_color_stop_rgba(light, 0.45, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(light, 0.7, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(light, 1.0, 0, 0, 0, 0.20 * base.a);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
}

}  // namespace

// The outline goes on after the fill and is centred on the path, so half its width lies outside
// the shape.
void paintShape(cairo_t* cr, const Colour& base, double outline) {
    fillWithShade(cr, base);
    if (outline > 0) {
        setColour(cr, base.darker(0.55).withAlpha(base.a));
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

void paintSoft(cairo_t* cr, const Colour& base) {
    fillWithShade(cr, base);
    cairo_new_path(cr);
}

void strokeLine(cairo_t* cr, const Colour& c, double width) {
    setColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Points are transformed as they are added, so the ellipse stays after the scale is undone and a
// later stroke has an even width.
void ellipsePath(cairo_t* cr, Point centre, double rx, double ry) {
    SavedState state(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Keeps opposite corners from overlapping: a 40 x 20 box with radius 15 gets 10.
    const double r = std::min(radius, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Alternates outer and inner corners at equal angles: 5 points make 10 corners, 36 degrees apart.
// With y pointing down, the quarter turn taken off puts the first tip at the top.
void starPath(cairo_t* cr, Point centre, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double radius = (i % 2 == 0) ? outer : inner;
        const double angle = rotation - M_PI / 2 + i * M_PI / points;
        cairo_line_to(cr, centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

void glint(cairo_t* cr, Point centre, double rx, double ry, double alpha) {
    SavedState state(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, -0.5);
    ellipsePath(cr, {0, 0}, rx, ry);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

void strokeTube(cairo_t* cr, const Colour& rim, double rimWidth, const Colour& body, double bodyWidth) {
    // Stroking consumes the path, so a copy is kept for the second pass. Widths 10 and 6 leave 2
    // of rim on each side.
    cairo_path_t* path = cairo_copy_path(cr);
    strokeLine(cr, rim, rimWidth);
    cairo_append_path(cr, path);
    strokeLine(cr, body, bodyWidth);
    cairo_path_destroy(path);
}

namespace {

// An ellipse of one grey, full at its centre and fading to nothing at its edge.
void radialFade(cairo_t* cr, Point centre, double rx, double ry, double grey, double alpha) {
    SavedState state(cr);
    cairo_translate(cr, centre.x, centre.y);
    // Scaling the unit circle stretches the gradient along with the shape, so the fade reaches
    // zero right at the ellipse's edge.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0, grey, grey, grey, alpha);
    cairo_pattern_add_color_stop_rgba(fade, 1, grey, grey, grey, 0);
    cairo_set_source(cr, fade);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
}

}  // namespace

void softLight(cairo_t* cr, Point centre, double rx, double ry, double alpha) { radialFade(cr, centre, rx, ry, 1, alpha); }

void dropShadow(cairo_t* cr, Point centre, double rx, double ry, double alpha) { radialFade(cr, centre, rx, ry, 0, alpha); }

}  // namespace assetgen
