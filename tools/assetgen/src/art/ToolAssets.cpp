#include "ToolAssets.h"

#include <iterator>
#include <string>

#include "../core/Paint.h"
#include "../core/Placement.h"
#include "Bandaid.h"
#include "ToolParts.h"
#include "Tools.h"
#include "Troubles.h"

namespace assetgen {
namespace {

struct ShelfButton {
    const char* name;
    ToolKind tool;
    Colour tile;
};

const ShelfButton kShelf[] = {
    {"Phase1_Self_Item_1.png", ToolKind::WaterSpray, Colour::hex(0x8fd8ff)},
    {"Phase1_Self_Item_2.png", ToolKind::TongueCleaner, Colour::hex(0xa8f0c8)},
    {"Phase1_Self_Item_3.png", ToolKind::GermSpray, Colour::hex(0xd8c0ff)},
    {"Phase1_Self_Item_4.png", ToolKind::Toothbrush, Colour::hex(0x9fd0ff)},
    {"Phase1_Self_Item_5.png", ToolKind::SuctionBent, Colour::hex(0xa0e8e8)},
    {"Self_Button_6.png", ToolKind::Drill, Colour::hex(0xc8d8e8)},
    {"Self_Button_7.png", ToolKind::Bandaid, Colour::hex(0xffd0b0)},
    {"Self_Button_8.png", ToolKind::IcePack, Colour::hex(0xb8ecff)},
    {"Self_Button_9.png", ToolKind::Tweezers, Colour::hex(0xe0e8f0)},
    {"Self_Button_10.png", ToolKind::Whitener, Colour::hex(0xffc8e4)},
    {"Self_btn-11.png", ToolKind::SuctionStraight, Colour::hex(0xa0e8e8)},
    {"Self_btn-12.png", ToolKind::Syringe, Colour::hex(0xc8f0d8)},
    {"Self_btn-13.png", ToolKind::LaserPen, Colour::hex(0xc8d0ff)},
    {"Self_btn-14.png", ToolKind::OintmentTube, Colour::hex(0xffd0d8)},
    {"Self_btn-15.png", ToolKind::GermZapper, Colour::hex(0xd8f0a8)},
};

constexpr Size kButtonSize{124, 150};

void drawShelfTile(cairo_t* cr, const ShelfButton& button) {
    const double w = kButtonSize.width, h = kButtonSize.height;
    roundedRectPath(cr, 6, 10, w - 12, h - 14, 26);
    setColour(cr, button.tile.darker(0.45));
    cairo_fill(cr);
    roundedRectPath(cr, 6, 4, w - 12, h - 16, 26);
    paintShape(cr, button.tile, 4);
    roundedRectPath(cr, 16, 14, w - 32, h - 36, 18);
    setColour(cr, Colour::hex(0xffffff, 0.55));
    cairo_fill(cr);
    const bool flat = button.tool == ToolKind::Toothbrush || button.tool == ToolKind::Bandaid;
    drawToolIcon(cr, button.tool, {w / 2, h / 2 - 4}, flat ? w - 20 : w - 40, h - 40, flat ? -0.5 : 0.25);
}

void buildShelfButtons(AssetWriter& out) {
    for (const ShelfButton& button : kShelf) {
        out.image("shelf buttons", button.name, renderLocal(kButtonSize, [&](cairo_t* cr) { drawShelfTile(cr, button); }));
    }
}

void tool(AssetWriter& out, const std::string& name, ToolKind kind) {
    const Size size = naturalToolSize(kind);
    out.image("tools", name, renderLocalWithin(size, [&](cairo_t* cr) { drawTool(cr, kind, size); }));
}

void part(AssetWriter& out, const std::string& name, Size size, const std::function<void(cairo_t*, Size)>& draw) {
    out.image("tools", name, renderLocalWithin(size, [&](cairo_t* cr) { draw(cr, size); }));
}

// A tool drawn at its natural size inside a larger, otherwise empty image, so that the image's
// box (which the hit rules use) and anchor put the working end where the game expects it.
void paddedTool(AssetWriter& out, const std::string& name, ToolKind kind, Size image, Point at) {
    const Size size = naturalToolSize(kind);
    out.image("tools", name, renderLocalWithin(image, [&](cairo_t* cr) {
        cairo_translate(cr, at.x, at.y);
        drawTool(cr, kind, size);
    }));
}

void buildHandTools(AssetWriter& out) {
    // The spray hangs from the finger at anchor (0.5, 0.9) while its jet is born 143 units above
    // the finger: only an image 1460 tall puts the top, and the nozzle drawn there, at the jet.
    paddedTool(out, "Phase1_Used_Tool_1.png", ToolKind::WaterSpray, {150, 1460}, {0, 0});
    // Clear room above the scraper's loop lifts the box's top, which must reach a sore's top edge
    // while the loop lies on the sore.
    paddedTool(out, "Phase1_Used_Tool_2.png", ToolKind::TongueCleaner, {120, 250}, {0, 30});
    tool(out, "Phase1_Used_Tool_3.png", ToolKind::GermSpray);
    tool(out, "Phase1_Used_Tool_4.png", ToolKind::Toothbrush);
    tool(out, "Phase1_Used_Tool_5.png", ToolKind::SuctionBent);
    // The head is centred 146 above the finger, its burr tip in its upper right corner, 206
    // above the finger; the grip is 900 tall so that at anchor (0.9, 0.9) its top, 90 above
    // the finger, carries the neck up under the head.
    part(out, "btn06-dent-dust-remover.png", {150, 900}, drawDrillGrip);
    part(out, "btn06-dent-dust-remover-ani01.png", {110, 120}, [](cairo_t* cr, Size s) { drawDrillHead(cr, s, 1); });
    part(out, "btn06-dent-dust-remover-ani02.png", {110, 120}, [](cairo_t* cr, Size s) { drawDrillHead(cr, s, 2); });
    tool(out, "btn08-ice.png", ToolKind::IcePack);
    part(out, "plucker01.png", naturalToolSize(ToolKind::Tweezers), [](cairo_t* cr, Size s) { drawTweezers(cr, s, true); });
    part(out, "plucker02.png", naturalToolSize(ToolKind::Tweezers), [](cairo_t* cr, Size s) { drawTweezers(cr, s, false); });
    // The held piece is placed 40 left of the finger and turned half round, while the tips are
    // 5 left of it: the shard is drawn 35 left of the middle, which the half turn brings to the
    // tips.
    part(out, "glass002-plucker.png", {120, 60},
         [](cairo_t* cr, Size s) { drawGlassShard(cr, {s.width / 2.0 - 35, s.height / 2.0}, 46, 56, 1); });
    // The ring turns 126 above the finger, at the whitener's lamp, 34 below the image's top.
    paddedTool(out, "teeth-whitner.png", ToolKind::Whitener, {100, 320}, {0, 0});
    part(out, "teeth-whitner-round-ani.png", {120, 120}, drawWhitenerRing);
    part(out, "Hand_Plate.png", {240, 120}, drawHandPlate);
    tool(out, "Self_Used_btn-11.png", ToolKind::SuctionStraight);
    part(out, "Self_Used_part01.png", {90, 220}, drawSyringeBarrel);
    part(out, "Self_Used_part02.png", {70, 190}, drawSyringePlunger);
    part(out, "Self_Used_part03.png", {40, 120}, drawMedicine);
    // The beam stands on ty + 105 in both close-ups (ty + 170 less half its 130 height in one,
    // ty + 105 in the other); the pen hangs at anchor (0.5, 0.9), so an image 1050 tall puts the
    // pen's emitter, drawn at its top, under the beam.
    paddedTool(out, "Self_Used_btn-13.png", ToolKind::LaserPen, {100, 1050}, {0, 0});
    part(out, "Self_Used_btn-13-ani.png", {44, 130}, drawLaserBeam);
    tool(out, "Self_Used_btn-14.png", ToolKind::OintmentTube);
    tool(out, "Phase02-Used_4_1.png", ToolKind::OintmentTube);
    part(out, "Self_Used_btn-14-partical.png", {84, 64},
         [](cairo_t* cr, Size s) { drawCreamBlob(cr, {s.width / 2.0, s.height / 2.0}, s.width, s.height); });
    tool(out, "Self_Used_btn-15.png", ToolKind::GermZapper);
}

// What each hint card shows: the tool, and the trouble it is for.
enum class Trouble { Foam, Sore, Germ, BadTooth, Mucus, Chocolate, Scar, Swelling, Glass, YellowTooth, Abscess, Decay, Scrape };

struct Hint {
    ToolKind tool;
    Trouble trouble;
};

// By image number, from 1.
const Hint kHints[] = {
    {ToolKind::WaterSpray, Trouble::Foam},     {ToolKind::TongueCleaner, Trouble::Sore},
    {ToolKind::GermSpray, Trouble::Germ},      {ToolKind::Toothbrush, Trouble::BadTooth},
    {ToolKind::SuctionBent, Trouble::Mucus},   {ToolKind::Drill, Trouble::Chocolate},
    {ToolKind::Bandaid, Trouble::Scar},        {ToolKind::IcePack, Trouble::Swelling},
    {ToolKind::Tweezers, Trouble::Glass},      {ToolKind::Whitener, Trouble::YellowTooth},
    {ToolKind::SuctionStraight, Trouble::Mucus}, {ToolKind::Syringe, Trouble::Abscess},
    {ToolKind::LaserPen, Trouble::Decay},      {ToolKind::OintmentTube, Trouble::Scrape},
    {ToolKind::GermZapper, Trouble::Germ},
};

void drawTrouble(cairo_t* cr, Trouble t, Point c) {
    switch (t) {
        case Trouble::Foam: drawFoam(cr, c, 80, 70); break;
        case Trouble::Sore: drawSore(cr, c, 34, 1); break;
        case Trouble::Germ: drawGerm(cr, c, 40, 1); break;
        case Trouble::BadTooth:
            drawTooth(cr, c, 70, 80, Colour::hex(0xe6cf7e), false);
            ellipsePath(cr, {c.x + 10, c.y - 8}, 8, 6);
            setColour(cr, Colour::hex(0x8a5a22));
            cairo_fill(cr);
            break;
        case Trouble::Mucus: drawMucus(cr, c, 76, 56, 1); break;
        case Trouble::Chocolate:
            drawTooth(cr, c, 70, 80, Colour::hex(0xffffff), false);
            drawChocolate(cr, {c.x + 6, c.y - 10}, 18, 1);
            break;
        case Trouble::Scar: drawScar(cr, c, 80, 44); break;
        case Trouble::Swelling: drawSwelling(cr, c, 80, 70); break;
        case Trouble::Glass: drawGlassShard(cr, c, 54, 64, 0); break;
        case Trouble::YellowTooth: drawTooth(cr, c, 70, 80, Colour::hex(0xe6cf7e), false); break;
        case Trouble::Abscess: drawAbscess(cr, c, 36, 1); break;
        case Trouble::Scrape: drawScrape(cr, c, 76, 60, 1); break;
        case Trouble::Decay:
            drawTooth(cr, c, 70, 80, Colour::hex(0xffffff), false);
            drawDecay(cr, {c.x, c.y - 10}, 16, 1);
            break;
    }
}

void buildHints(AssetWriter& out) {
    constexpr Size kCard{260, 200};
    for (int n = 1; n <= static_cast<int>(std::size(kHints)); ++n) {
        const Hint& hint = kHints[n - 1];
        out.image("hints", "Hint_Tool_" + std::to_string(n) + ".png", renderLocal(kCard, [&](cairo_t* cr) {
            // A speech-bubble card: tool, arrow, trouble.
            roundedRectPath(cr, 8, 8, kCard.width - 16, kCard.height - 34, 30);
            cairo_move_to(cr, 70, kCard.height - 28);
            cairo_line_to(cr, 52, kCard.height - 4);
            cairo_line_to(cr, 104, kCard.height - 28);
            cairo_close_path(cr);
            paintShape(cr, Colour::hex(0xfffbe8), 6);
            const bool flat = hint.tool == ToolKind::Toothbrush || hint.tool == ToolKind::Bandaid;
            drawToolIcon(cr, hint.tool, {66, 84}, flat ? 110 : 80, 140, flat ? -0.4 : 0.3);
            cairo_move_to(cr, 116, 84);
            cairo_line_to(cr, 148, 84);
            strokeLine(cr, Colour::hex(0xff8a3d), 9);
            cairo_move_to(cr, 142, 70);
            cairo_line_to(cr, 158, 84);
            cairo_line_to(cr, 142, 98);
            strokeLine(cr, Colour::hex(0xff8a3d), 9);
            ellipsePath(cr, {205, 84}, 46, 46);
            setColour(cr, Colour::hex(0xffe3e8));
            cairo_fill(cr);
            drawTrouble(cr, hint.trouble, {205, 84});
        }));
    }
}

}  // namespace

void buildTools(AssetWriter& out) {
    buildShelfButtons(out);
    buildHandTools(out);
    buildHints(out);
}

}  // namespace assetgen
