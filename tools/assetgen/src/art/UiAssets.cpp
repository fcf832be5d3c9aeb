#include "UiAssets.h"

#include "../core/Paint.h"
#include "../core/Placement.h"
#include "../core/Text.h"
#include "Icons.h"

namespace assetgen {
namespace {

struct RoundButton {
    const char* name;
    Size size;
    Colour colour;
    Icon icon;
    double squashY;  // the game shows these at 0.8 of their height
};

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

void panel(cairo_t* cr, Size size, const Colour& colour) {
    roundedRectPath(cr, 6, 14, size.width - 12, size.height - 20, 48);
    setColour(cr, colour.darker(0.45));
    cairo_fill(cr);
    roundedRectPath(cr, 6, 6, size.width - 12, size.height - 20, 48);
    paintShape(cr, colour, 6);
    roundedRectPath(cr, 28, 28, size.width - 56, size.height - 64, 32);
    paintSoft(cr, Colour::hex(0xfffbf0));
}

void dimmer(AssetWriter& out, const char* name, double alpha) {
    out.image("panels", name, renderLocal({768, 1024}, [alpha](cairo_t* cr) {
        cairo_set_source_rgba(cr, 0.05, 0.08, 0.2, alpha);
        cairo_paint(cr);
    }));
}

}  // namespace

void buildUi(AssetWriter& out) {
    for (const RoundButton& b : kButtons) {
        out.image("buttons", b.name, renderLocal(b.size, [&](cairo_t* cr) { drawRoundButton(cr, b.size, b.colour, b.icon, b.squashY); }));
    }
    out.image("buttons", "play_portrait.png", renderLocal({300, 130}, [](cairo_t* cr) {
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
    dimmer(out, "bandaid-bg-back.png", 0.55);
    dimmer(out, "PlayArea4_bg-back.png", 0.55);
    out.image("panels", "PopUp_Box.png", renderLocal({640, 780}, [](cairo_t* cr) {
        panel(cr, {640, 780}, Colour::hex(0x3fa9f5));
        drawIcon(cr, Icon::Globe, {320, 80}, 40);
    }));
    out.image("panels", "bandaid-bg.png", renderLocal({700, 930}, [](cairo_t* cr) { panel(cr, {700, 930}, Colour::hex(0xff8fb8)); }));
    out.image("panels", "PlayArea4_bg.png", renderLocal({690, 900}, [](cairo_t* cr) { panel(cr, {690, 900}, Colour::hex(0xffb938)); }));
}

}  // namespace assetgen
