/*
 * Produces the interface images: round buttons, the wide play button, full-screen dimming sheets
 * and framed panels. buildUi is the way in; it walks the button table, then draws the single
 * pieces, handing each rendered picture to the writer with its group and file name. The drawing
 * callbacks work in local pixels from the top left, and the size given to the renderer is repeated
 * in the drawing, so the two must be changed together.
 */
#include "UiAssets.h"

#include <cmath>

#include "../core/Paint.h"
#include "../core/Placement.h"
#include "../core/Text.h"
#include "Icons.h"

namespace assetgen {
namespace {

struct RoundButton {
    const char* name;
    // The image's full size, already stretched where squashY is not 1. A 100 by 125 button with
    // 1.25 is shown 125 * 0.8 = 100 high, and so comes out round.
    Size size;
    Colour colour;
    Icon icon;
    double squashY;  // the game shows these at 0.8 of their height
};

// One row makes one image, so a new round button needs only a new row. The three close buttons
// differ in file name alone.
const RoundButton kButtons[] = {
    {"Earth-Button_btn.png", {110, 110}, Colour::hex(0x3fa9f5), Icon::Globe, 1.0},
    {"Setting_menu.png", {110, 138}, Colour::hex(0xff9f2f), Icon::Home, 1.25},
    {"Setting_previous.png", {120, 120}, Colour::hex(0x5fcf4a), Icon::ArrowRight, 1.0},
    {"Setting_next.png", {110, 110}, Colour::hex(0x3fa9f5), Icon::ArrowLeft, 1.0},
    {"Character_back.png", {110, 110}, Colour::hex(0xff9f2f), Icon::ArrowLeft, 1.0},
    {"Setting_sound-on.png", {100, 125}, Colour::hex(0x5fcf4a), Icon::SoundOn, 1.25},
    {"Setting_sound-off.png", {100, 125}, Colour::hex(0x9aa8b8), Icon::SoundOff, 1.25},
    {"setting.png", {100, 125}, Colour::hex(0x8a6bff), Icon::Gear, 1.25},
    {"share.png", {100, 125}, Colour::hex(0xff5f9f), Icon::Share, 1.25},
    {"close-button.png", {96, 96}, Colour::hex(0xff5a5a), Icon::Close, 1.0},
    {"PopUp_Close.png", {96, 96}, Colour::hex(0xff5a5a), Icon::Close, 1.0},
    {"PlayArea4_close-button.png", {96, 96}, Colour::hex(0xff5a5a), Icon::Close, 1.0},
    {"Home_play.png", {240, 240}, Colour::hex(0x5fcf4a), Icon::Play, 1.0},
    {"emojis-button.png", {170, 170}, Colour::hex(0xff8a3d), Icon::Smiley, 1.0},
};

// Paints a framed sheet from back to front. Margins and corners are fixed pixels, so the frame
// keeps its thickness at any size, but w and h must be well above the 56 and 64 taken off for the
// sheet.
void panel(cairo_t* cr, Size size, const Colour& colour) {
    const double w = size.width, h = size.height;
    // The same shape as the face but 8 pixels lower, so a dark lip shows beneath it.
    roundedRectPath(cr, 6, 14, w - 12, h - 20, 48);
    setColour(cr, colour.darker(0.45));
    cairo_fill(cr);
    roundedRectPath(cr, 6, 6, w - 12, h - 20, 48);
    paintShape(cr, colour, 6);
    // A stitched seam round the frame and a gloss along its top edge.
    roundedRectPath(cr, 17, 17, w - 34, h - 42, 40);
    setColour(cr, colour.lighter(0.55));
    const double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The dash belongs to the context and would otherwise break up the sheet's outline at the end
    // too.
    cairo_set_dash(cr, nullptr, 0, 0);
    softLight(cr, {w * 0.3, 16}, w * 0.28, 10, 0.55);
    // The sheet sits a little below the frame: a shadow at its top, paper that darkens downwards
    // and a faint dotted grain.
    roundedRectPath(cr, 28, 28, w - 56, h - 64, 32);
    // Filling uses up the path, so a copy is kept for the clip and the final outline. It is owned
    // here and must be destroyed after its last use.
    cairo_path_t* sheet = cairo_copy_path(cr);
    cairo_pattern_t* paper = cairo_pattern_create_linear(0, 28, 0, h - 36);
    cairo_pattern_add_color_stop_rgb(paper, 0, 1.0, 0.99, 0.96);
    cairo_pattern_add_color_stop_rgb(paper, 1, 0.96, 0.93, 0.87);
    cairo_set_source(cr, paper);
    cairo_fill(cr);
    cairo_pattern_destroy(paper);
    {
        SavedState s(cr);
        cairo_append_path(cr, sheet);
        // Keeps the grain and shadows on the sheet. The clip must not last beyond this block,
        // because the final outline straddles the edge and would lose its outer half.
        cairo_clip(cr);
        // Alternate rows are shifted by half a step: y = 44 starts at x = 44 + 22 = 66, y = 70 at
        // 44 + 9 = 53, y = 96 at 66 again.
        for (double y = 44; y < h - 40; y += 26)
            for (double x = 44 + std::fmod(y, 52.0) / 2; x < w - 40; x += 26) {
                ellipsePath(cr, {x, y}, 1.6, 1.6);
                setColour(cr, colour.withAlpha(0.16));
                cairo_fill(cr);
            }
        // Painting covers the whole clip, but below y = 58 the gradient carries on with its clear
        // last stop and changes nothing.
        cairo_pattern_t* inset = cairo_pattern_create_linear(0, 28, 0, 58);
        cairo_pattern_add_color_stop_rgba(inset, 0, 0, 0, 0, 0.22);
        cairo_pattern_add_color_stop_rgba(inset, 1, 0, 0, 0, 0);
        cairo_set_source(cr, inset);
        cairo_paint(cr);
        cairo_pattern_destroy(inset);
        for (double x : {28.0, w - 28}) {
            // The comparison with the middle turns each side shadow inwards, to the right from the
            // left edge and to the left from the right edge.
            cairo_pattern_t* side = cairo_pattern_create_linear(x, 0, x < w / 2 ? x + 18 : x - 18, 0);
            cairo_pattern_add_color_stop_rgba(side, 0, 0, 0, 0, 0.12);
            cairo_pattern_add_color_stop_rgba(side, 1, 0, 0, 0, 0);
            cairo_set_source(cr, side);
            cairo_paint(cr);
            cairo_pattern_destroy(side);
        }
    }
    // The outline goes on last so that the shadows do not darken it.
    cairo_append_path(cr, sheet);
    cairo_path_destroy(sheet);
    setColour(cr, colour.darker(0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void dimmer(AssetWriter& out, const char* name, double alpha) {
    out.image("panels", name, renderLocal({768, 1024}, [alpha](cairo_t* cr) {
        cairo_set_source_rgba(cr, 0.05, 0.08, 0.2, alpha);
        cairo_paint(cr);
    }), AssetWriter::Edges::RunOff);
}

}  // namespace

void buildUi(AssetWriter& out) {
    for (const RoundButton& b : kButtons) {
        out.image("buttons", b.name, renderLocalWithin(b.size, [&](cairo_t* cr) { drawRoundButton(cr, b.size, b.colour, b.icon, b.squashY); }));
    }
    out.image("buttons", "play_portrait.png", renderLocal({300, 130}, [](cairo_t* cr) {
        // A radius of 56 is half the height of 112, which gives fully round ends.
        roundedRectPath(cr, 6, 12, 288, 112, 56);
        setColour(cr, Colour::hex(0x2f8f2a));
        cairo_fill(cr);
        roundedRectPath(cr, 6, 4, 288, 112, 56);
        paintShape(cr, Colour::hex(0x5fcf4a), 5);
        glint(cr, {70, 30}, 40, 10, 0.5);
        drawIcon(cr, Icon::Play, {74, 60}, 34);
        TextStyle style;
        style.pixelSize = 58;
        style.outline = Colour::hex(0x2f7f2a);
        drawText(cr, "PLAY", style, {180, 60});
    }));
    // The dark sheet behind the language chooser is drawn at opacity 150 by the game.
    dimmer(out, "PopUp_Bg.png", 1.0);
    // These two carry their translucency in the image itself.
    dimmer(out, "bandaid-bg-back.png", 0.55);
    dimmer(out, "PlayArea4_bg-back.png", 0.55);
    // Wide enough that the outer columns of language buttons stand on the sheet, not its frame.
    out.image("panels", "PopUp_Box.png", renderLocal({720, 780}, [](cairo_t* cr) {
        panel(cr, {720, 780}, Colour::hex(0x3fa9f5));
        // The globe as a badge of its own at the top, above the first row of buttons.
        cairo_translate(cr, 360 - 48, 70 - 48);
        // The shift puts the 96 pixel badge's centre at x = 360, the middle of the 720 wide panel,
        // and y = 70.
        drawRoundButton(cr, {96, 96}, Colour::hex(0x3fa9f5), Icon::Globe, 1.0);
    }));
    out.image("panels", "bandaid-bg.png", renderLocal({700, 930}, [](cairo_t* cr) { panel(cr, {700, 930}, Colour::hex(0xff8fb8)); }));
    out.image("panels", "PlayArea4_bg.png", renderLocal({690, 900}, [](cairo_t* cr) { panel(cr, {690, 900}, Colour::hex(0xffb938)); }));
}

}  // namespace assetgen
