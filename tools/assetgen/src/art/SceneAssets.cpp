#include "SceneAssets.h"

#include <engine/BackdropBleed.h>

#include <functional>
#include <string>

#include <layout/Chooser.h>
#include <layout/TreatmentRoom.h>

#include "../core/Placement.h"
#include "Props.h"
#include "Scenery.h"
#include "Tools.h"

namespace assetgen {
namespace {

constexpr Size kScreen{768, 1024};
// The bands are drawn at half the canvas's density: they are the edge of the view, and a
// tablet's bands at full density would cost as much again as its pictures.
constexpr double kBandDensity = 0.5;
// How far inside the canvas's edge the bleed starts, under the picture, so its clip never
// shows a gap; and how wide the stretch of bleed is over which the scene gives way to its
// pattern, before the tile carries it on.
constexpr double kUnderPicture = 16;
constexpr double kFade = 128;

static_assert(kBleedBeside == engine::kBleedSides * 768 && kBleedAbove == engine::kBleedEnds * 1024,
              "the bleed's reach in canvas units is the engine's");

// The scene, giving way at the bleed's outer edges to its pattern, which the tile carries on.
void drawBleed(cairo_t* cr, const Backdrop& backdrop) {
    backdrop.scene(cr);
    const double w = kScreen.width, h = kScreen.height;
    for (const Band band : {Band::Left, Band::Right}) {
        const double edge = band == Band::Left ? -kBleedBeside : w + kBleedBeside;
        const double inner = band == Band::Left ? edge + kFade : edge - kFade;
        SavedState s(cr);
        cairo_rectangle(cr, std::min(edge, inner), -kUnderPicture, kFade, h + 2 * kUnderPicture);
        cairo_clip(cr);
        cairo_push_group(cr);
        backdrop.pattern(cr, band, std::min(edge, inner), std::max(edge, inner));
        cairo_pop_group_to_source(cr);
        cairo_pattern_t* fade = cairo_pattern_create_linear(inner, 0, edge, 0);
        cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
        cairo_mask(cr, fade);
        cairo_pattern_destroy(fade);
    }
}

// A bleed for a drawing placed over the box `left`, `top`, `width`, `height` (canvas units, y
// down), drawn in canvas units: only the bands beside the canvas over its height, and those
// above and below over its width (no window shows a corner).
Canvas bleedFor(double left, double top, double width, double height, const Drawing& draw) {
    Canvas canvas(static_cast<int>((width + 2 * kBleedBeside) * kBandDensity), static_cast<int>((height + 2 * kBleedAbove) * kBandDensity));
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, kBandDensity, kBandDensity);
    cairo_translate(cr, kBleedBeside - left, kBleedAbove - top);
    const double w = kScreen.width, h = kScreen.height;
    // Each band a little longer than the canvas's side, so filtering at its ends finds the scene.
    const double m = kUnderPicture;
    cairo_rectangle(cr, -kBleedBeside, -m, kBleedBeside + m, h + 2 * m);
    cairo_rectangle(cr, w - m, -m, kBleedBeside + m, h + 2 * m);
    cairo_rectangle(cr, -m, -kBleedAbove, w + 2 * m, kBleedAbove + m);
    cairo_rectangle(cr, -m, h - m, w + 2 * m, kBleedAbove + m);
    cairo_clip(cr);
    draw(cr);
    return canvas;
}

// The scene beyond the canvas, as far as the bleed reaches.
Canvas bleed(const Backdrop& backdrop) {
    return bleedFor(0, 0, kScreen.width, kScreen.height, [&](cairo_t* cr) { drawBleed(cr, backdrop); });
}

// One repeat of the pattern beyond each side of the bleed: the left band's in the left half,
// the right band's in the right.
Canvas tile(const Backdrop& backdrop) {
    const double period = backdrop.period;
    Canvas canvas(static_cast<int>(2 * period * kBandDensity), static_cast<int>(kScreen.height * kBandDensity));
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, kBandDensity, kBandDensity);
    for (const Band band : {Band::Left, Band::Right}) {
        const double from = band == Band::Left ? -kBleedBeside - period : kScreen.width + kBleedBeside;
        const double at = band == Band::Left ? 0 : period;
        SavedState s(cr);
        cairo_rectangle(cr, at, 0, period, kScreen.height);
        cairo_clip(cr);
        cairo_translate(cr, at - from, 0);
        backdrop.pattern(cr, band, from, from + period);
    }
    return canvas;
}

// A backdrop of the given size in pixels (drawn stretched to it), its bleed and its tile.
void background(AssetWriter& out, const std::string& name, const Backdrop& backdrop, Size size = kScreen) {
    out.image("backgrounds", name, renderLocal(size, [&](cairo_t* cr) {
        cairo_scale(cr, static_cast<double>(size.width) / kScreen.width, static_cast<double>(size.height) / kScreen.height);
        backdrop.scene(cr);
    }), AssetWriter::Edges::RunOff);
    out.image("backgrounds", engine::bleedName(name), bleed(backdrop), AssetWriter::Edges::RunOff);
    out.image("backgrounds", engine::tileName(name), tile(backdrop), AssetWriter::Edges::RunOff);
}

void prop(AssetWriter& out, const std::string& name, Size size, const std::function<void(cairo_t*, Size)>& draw) {
    out.image("clinic", name, renderLocalWithin(size, [&](cairo_t* cr) { draw(cr, size); }));
}

// Furniture that stands on the floor at the picture's bottom edge, centred on `at` (canvas, y
// up) and stretched `stretchY` upwards by the game; its bleed carries its front down onto the
// floor below the picture and its ends past the picture's sides. Kept loose with the backdrops,
// as the bands find a bleed through its drawing's own texture.
void furniture(AssetWriter& out, const std::string& name, Size size, layout::Spot at, double stretchY,
               void (*draw)(cairo_t*, Size, double)) {
    const double height = size.height * stretchY, left = at.x - size.width / 2.0, top = kScreen.height - at.y - height / 2;
    constexpr double kFloorAt = 1024 + 48;
    const double bottom = (kFloorAt - top) / stretchY;
    out.image("backgrounds", name, renderLocal(size, [&](cairo_t* cr) { draw(cr, size, bottom); }), AssetWriter::Edges::RunOff);
    out.image("backgrounds", engine::bleedName(name), bleedFor(left, top, size.width, height, [&](cairo_t* cr) {
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, kFloorAt - 6, 0, kFloorAt + 18);
        cairo_pattern_add_color_stop_rgba(shade, 0, 0.1, 0.05, 0.1, 0.3);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0.1, 0.05, 0.1, 0);
        cairo_rectangle(cr, left + 6, kFloorAt - 6, size.width - 12, 24);
        cairo_set_source(cr, shade);
        cairo_fill(cr);
        cairo_pattern_destroy(shade);
        cairo_translate(cr, left, top);
        cairo_scale(cr, 1, stretchY);
        draw(cr, size, bottom);
    }), AssetWriter::Edges::RunOff);
}

void buildClock(AssetWriter& out) {
    // The game turns the hands about (375, 460) on the canvas, 9 left of and 52 below the middle
    // of the face image at (384, 512); the bells on top make up the difference. The face is
    // shown at the mean scale (1.0625 across, 0.944 up), so the dial is drawn that much nearer
    // to the image's middle.
    const Point dial = fromDesign(384 - 9 / 1.0625, 512 - 52 / 0.944);
    out.image("clinic", "clock-part03.png",
              renderCentredOn(fromDesign(384, 512), [dial](cairo_t* cr) { drawClockFace(cr, dial, 150); }));
    // The short hand stands on (375, 464), the long one turns about (375, 456): both reach
    // from the centre cap to the numbers.
    prop(out, "clock-part02.png", {26, 66}, [](cairo_t* cr, Size s) { drawClockHand(cr, s, true); });
    prop(out, "clock-part01.png", {104, 24}, [](cairo_t* cr, Size s) { drawClockHand(cr, s, false); });
}

}  // namespace

void buildScenes(AssetWriter& out) {
    background(out, "Phase1_bg-ipad.png", clinicRoom({Colour::hex(0x9fe0d8), Colour::hex(0x3fa9c5)}));
    background(out, "TG_Main_bg-ipad.png", clinicRoom({Colour::hex(0xffc8dc), Colour::hex(0xe86f9f), 286, 64, -22, false}));
    background(out, "Home_bg_Ipad.png", sunnyMeadow());
    background(out, "JoyStick_CLose_inner-bg.png", insideMouth());
    background(out, "Phase-02inner-bg.png", openMouthCloseUp());
    // The game draws the splash at 0.9 of the window's width: the image is that much wider, and
    // the drawing stretched to match, so it fills the width and its circles stay round.
    background(out, "splash_brindle_portarit.png", splashRays(), {854, 1024});

    prop(out, "Phase1_chair.png", {520, 280}, drawDentalChair);
    prop(out, "Character_chair.png", {460, 740}, drawDentalChair);
    furniture(out, "character_shelf.png", {768, 330}, layout::chooser::kShelf, 1, drawCounter);
    furniture(out, "Phase1_self.png", {768, 190}, layout::treatment::kShelf, layout::treatment::kShelfStretchY, drawToolShelf);
    prop(out, "Character_brush.png", {150, 210}, drawBrushCup);
    prop(out, "character_ice.png", {150, 130}, [](cairo_t* cr, Size s) {
        drawToolIcon(cr, ToolKind::IcePack, {s.width * 0.38, s.height * 0.55}, s.width * 0.7, s.height * 0.75, -0.2);
        drawToolIcon(cr, ToolKind::IcePack, {s.width * 0.68, s.height * 0.42}, s.width * 0.55, s.height * 0.6, 0.3);
    });
    prop(out, "character_tool.png", {100, 220}, drawHangingMirror);
    prop(out, "neck-holder.png", {320, 150}, drawBib);
    buildClock(out);
    // The nozzle is where the game's anchors put it: (0.85, 0.9) left, (0.15, 0.9) right.
    prop(out, "laser-mach-L-button.png", {200, 270}, [](cairo_t* cr, Size s) { drawLaserMachine(cr, s, false); });
    prop(out, "laser-mach-R-button.png", {200, 270}, [](cairo_t* cr, Size s) { drawLaserMachine(cr, s, true); });
    prop(out, "round-indicator.png", {130, 130}, drawPulseRing);
    prop(out, "Jostick_Move_Pad.png", {210, 220}, drawZoomPad);
    prop(out, "Jostick_Move_Button.png", {80, 104}, drawZoomKnob);
    prop(out, "Joystick_j-s-part01.png", {200, 200}, drawJoystickBase);
    prop(out, "Joystick_j-s-part02.png", {90, 90}, drawJoystickKnob);
    prop(out, "JoyStick_CLose_button-j-s-used.png", {240, 240}, drawMagnifier);
    prop(out, "Round.png", {60, 60}, drawLensMarker);
    // Shown unscaled over the whole 320 x 480 window: a ring round the close-up, the face showing
    // through outside it.
    prop(out, "Phase02_button-j-s-used-01_IPhone.png", {320, 480}, drawViewFrame);
}

}  // namespace assetgen
