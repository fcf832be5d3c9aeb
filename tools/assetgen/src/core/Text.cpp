/*
 * Lays out text with Pango and draws it as a path, so that the same shapes serve both the outline
 * stroke and the gradient fill. The text is measured first, then moved and scaled so that its
 * visible ink, not its line box, is centred on the point. The font caches are shared by the whole
 * process, so releaseFontCaches belongs after the last drawing.
 */
#include "Text.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <memory>

#include "Canvas.h"
#include "Paint.h"

namespace assetgen {
namespace {

struct GObjectDeleter {
    void operator()(void* object) const { g_object_unref(object); }
};
struct FontDescriptionDeleter {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
struct FontOptionsDeleter {
    void operator()(cairo_font_options_t* o) const { cairo_font_options_destroy(o); }
};

}  // namespace

void drawText(cairo_t* cr, const std::string& utf8, const TextStyle& style, Point centre) {
    std::unique_ptr<PangoLayout, GObjectDeleter> layout(pango_cairo_create_layout(cr));
    std::unique_ptr<cairo_font_options_t, FontOptionsDeleter> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    PangoContext* context = pango_layout_get_context(layout.get());
    pango_cairo_context_set_font_options(context, options.get());
    if (!style.language.empty()) {
        pango_context_set_language(context, pango_language_from_string(style.language.c_str()));
    }
    // The layout was created before its context changed, so it must be told to drop what it
    // derived from the old settings.
    pango_layout_context_changed(layout.get());

    std::unique_ptr<PangoFontDescription, FontDescriptionDeleter> font(
        pango_font_description_from_string(style.font.c_str()));
    pango_font_description_set_absolute_size(font.get(), style.pixelSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout.get(), utf8.c_str(), -1);

    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
    double scale = 1.0;
    // Half the stroke lies outside the glyphs on each side, so the full outline width counts: ink
    // 392 wide plus an outline of 8 against a limit of 200 gives a scale of 0.5.
    if (style.maxWidth > 0 && ink.width + style.outlineWidth > style.maxWidth) {
        scale = style.maxWidth / (ink.width + style.outlineWidth);
    }

    SavedState state(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, scale, scale);
    // Cairo applies the last transform to the points first: the ink's centre goes to the origin,
    // is scaled there, then moves to the target point.
    cairo_translate(cr, -(ink.x + ink.width / 2.0), -(ink.y + ink.height / 2.0));
    pango_cairo_layout_path(cr, layout.get());
    if (style.outlineWidth > 0) {
        setColour(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The path is kept for the fill below, which paints over the stroke's inner half.
        cairo_stroke_preserve(cr);
    }
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, ink.y, 0, ink.y + ink.height);
    cairo_pattern_add_color_stop_rgba(gradient, 0, style.fill.lighter(0.35).r, style.fill.lighter(0.35).g,
                                      style.fill.lighter(0.35).b, style.fill.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, style.fill.darker(0.08).r, style.fill.darker(0.08).g,
                                      style.fill.darker(0.08).b, style.fill.a);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void releaseFontCaches() {
    // Pango's font map goes first because it holds fonts that rest on the two libraries below. No
    // cairo object may still be in use by then.
    pango_cairo_font_map_set_default(nullptr);
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace assetgen
