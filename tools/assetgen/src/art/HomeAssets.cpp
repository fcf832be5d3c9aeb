#include "HomeAssets.h"

#include <cmath>
#include <string>

#include "../core/Paint.h"
#include "../core/Placement.h"
#include "../core/Text.h"
#include "../core/Tsv.h"
#include "Tools.h"
#include "Troubles.h"

namespace assetgen {
namespace {

// The title is shown with its left edge at x = -100 and the mean scale; this centre puts the
// words in the middle of the screen.
constexpr Size kTitle{968, 300};
constexpr double kTitleCentreX = 455;

struct TextRecord {
    std::string name, language, font, text;
};

std::vector<TextRecord> readTexts(const std::filesystem::path& path) {
    std::vector<TextRecord> records;
    for (auto& r : readTsv(path, 4)) records.push_back({r[0], r[1], r[2], r[3]});
    return records;
}

void drawTitle(cairo_t* cr, const TextRecord& title) {
    const auto bar = title.text.find('|');
    const std::string brand = title.text.substr(0, bar);
    const std::string subtitle = bar == std::string::npos ? "" : title.text.substr(bar + 1);
    // Ribbon under the subtitle.
    cairo_move_to(cr, kTitleCentreX - 340, 180);
    cairo_curve_to(cr, kTitleCentreX - 120, 160, kTitleCentreX + 120, 160, kTitleCentreX + 340, 180);
    cairo_line_to(cr, kTitleCentreX + 330, 270);
    cairo_curve_to(cr, kTitleCentreX + 120, 250, kTitleCentreX - 120, 250, kTitleCentreX - 330, 270);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0xff6f9f), 6);
    TextStyle big;
    big.font = "Noto Sans Display Bold";
    big.pixelSize = 128;
    big.fill = Colour::hex(0xffe45f);
    big.outline = Colour::hex(0x1f5faf);
    big.outlineWidth = 18;
    big.maxWidth = 700;
    drawText(cr, brand, big, {kTitleCentreX, 90});
    TextStyle small;
    small.font = title.font;
    small.language = title.language;
    small.pixelSize = 64;
    small.fill = Colour::hex(0xffffff);
    small.outline = Colour::hex(0xa02a5a);
    small.outlineWidth = 10;
    small.maxWidth = 600;
    drawText(cr, subtitle, small, {kTitleCentreX, 216});
}

void drawLanguageButton(cairo_t* cr, const TextRecord& language, Size size) {
    roundedRectPath(cr, 6, 14, size.width - 12, size.height - 20, 50);
    setColour(cr, Colour::hex(0x1f6faf));
    cairo_fill(cr);
    roundedRectPath(cr, 6, 6, size.width - 12, size.height - 20, 50);
    paintShape(cr, Colour::hex(0x5fc0ff), 5);
    glint(cr, {60, 30}, 40, 10, 0.5);
    TextStyle style;
    style.font = language.font;
    style.language = language.language;
    style.pixelSize = 56;
    style.outline = Colour::hex(0x1f5f9f);
    style.outlineWidth = 8;
    style.maxWidth = size.width - 50;
    drawText(cr, language.text, style, {size.width / 2.0, size.height / 2.0 - 4});
}

void buildDecorations(AssetWriter& out) {
    out.image("home", "Home_1.png", renderLocal({300, 340}, [](cairo_t* cr) {
        drawTooth(cr, {150, 180}, 250, 290, Colour::hex(0xffffff), true);
        drawToolIcon(cr, ToolKind::Toothbrush, {240, 110}, 200, 70, -0.9);
    }));
    out.image("home", "Home_2.png", renderLocal({200, 200}, [](cairo_t* cr) {
        starPath(cr, {100, 100}, 96, 78, 14);
        paintShape(cr, Colour::hex(0xff8a3d), 6);
        ellipsePath(cr, {100, 100}, 70, 70);
        paintSoft(cr, Colour::hex(0xffb347));
    }));
    out.image("home", "Home_pellwick_To.png", renderLocal({240, 100}, [](cairo_t* cr) {
        TextStyle style;
        style.font = "Noto Sans Display Bold";
        style.pixelSize = 44;
        style.outline = Colour::hex(0xa04a00);
        style.maxWidth = 220;
        drawText(cr, "Welcome\nto", style, {120, 50});
    }));
    out.image("home", "Home_character-1.png", renderLocal({200, 300}, [](cairo_t* cr) {
        drawToolIcon(cr, ToolKind::Toothbrush, {100, 150}, 300, 110, -1.4);
        drawTooth(cr, {96, 230}, 110, 120, Colour::hex(0xffffff), true);
    }));
    out.image("home", "Home_character-2.png", renderLocal({260, 180}, [](cairo_t* cr) {
        drawToolIcon(cr, ToolKind::OintmentTube, {130, 90}, 120, 250, 1.35);
        for (double dir : {-1.0, 1.0}) {
            ellipsePath(cr, {120 + dir * 16, 88}, 6, 8);
            setColour(cr, Colour::hex(0x2a1a30));
            cairo_fill(cr);
        }
        cairo_arc(cr, 120, 96, 14, 0.3, M_PI - 0.3);
        strokeLine(cr, Colour::hex(0x2a1a30), 4);
    }));
    out.image("home", "Home_injection.png", renderLocal({180, 380},
        [](cairo_t* cr) { drawToolIcon(cr, ToolKind::Syringe, {90, 190}, 150, 360, -0.35); }));
}

}  // namespace

void buildHome(AssetWriter& out, const std::filesystem::path& sources) {
    for (const TextRecord& title : readTexts(sources / "text" / "titles.tsv")) {
        out.image("titles", title.name, renderLocal(kTitle, [&](cairo_t* cr) { drawTitle(cr, title); }));
    }
    constexpr Size kButton{300, 130};
    for (const TextRecord& language : readTexts(sources / "text" / "languages.tsv")) {
        out.image("languages", language.name, renderLocal(kButton, [&](cairo_t* cr) { drawLanguageButton(cr, language, kButton); }));
    }
    buildDecorations(out);
}

}  // namespace assetgen
