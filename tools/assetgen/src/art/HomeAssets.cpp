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
// words in the middle of the screen. The brand stands over the ribbon; in English it moves right
// to clear the "Welcome to" sticker at its upper left, which reads into it.
constexpr Size kTitle{968, 320};
constexpr double kTitleCentreX = 455;
constexpr double kRibbonCentreX = kTitleCentreX + 40;
constexpr double kBrandCentreX = kRibbonCentreX;
constexpr double kBrandBesideStickerX = kTitleCentreX + 75;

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
    cairo_move_to(cr, kRibbonCentreX - 215, 212);
    cairo_curve_to(cr, kRibbonCentreX - 80, 196, kRibbonCentreX + 80, 196, kRibbonCentreX + 215, 212);
    cairo_line_to(cr, kRibbonCentreX + 205, 300);
    cairo_curve_to(cr, kRibbonCentreX + 80, 284, kRibbonCentreX - 80, 284, kRibbonCentreX - 205, 300);
    cairo_close_path(cr);
    paintShape(cr, Colour::hex(0xff6f9f), 6);
    TextStyle big;
    big.font = "Noto Sans Display Bold";
    big.pixelSize = 128;
    big.fill = Colour::hex(0xffe45f);
    big.outline = Colour::hex(0x1f5faf);
    big.outlineWidth = 18;
    big.maxWidth = 420;
    drawText(cr, brand, big, {title.language == "en" ? kBrandBesideStickerX : kBrandCentreX, 128});
    TextStyle small;
    small.font = title.font;
    small.language = title.language;
    small.pixelSize = 64;
    small.fill = Colour::hex(0xffffff);
    small.outline = Colour::hex(0xa02a5a);
    small.outlineWidth = 10;
    small.pixelSize = 56;
    small.maxWidth = 380;
    drawText(cr, subtitle, small, {kRibbonCentreX, 250});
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
    // The image stands round the language button: the tooth to its left, above the play button
    // and under the title's ribbon; the toothbrush above the button, right of the ribbon's end.
    out.image("home", "Home_1.png", renderLocal({300, 340}, [](cairo_t* cr) {
        drawTooth(cr, {90, 160}, 140, 150, Colour::hex(0xffffff), true);
        drawToolIcon(cr, ToolKind::Toothbrush, {256, 92}, 130, 50, -1.35);
    }));
    // Drawn over the "Welcome to" words, which fill its upper right: a trail of stars curling
    // down their left side and along under them, ending short of the title's ribbon on the right.
    out.image("home", "Home_2.png", renderLocalWithin({210, 150}, [](cairo_t* cr) {
        const Point stars[] = {{20, 18}, {13, 50}, {22, 84}, {46, 109}, {80, 125}, {114, 133}};
        for (int i = 0; i < 6; ++i) {
            const bool big = i % 2 == 0;
            starPath(cr, stars[i], big ? 14 : 10, big ? 6 : 4.2, 5, -M_PI / 2 + 0.3 * i);
            paintShape(cr, big ? Colour::hex(0xffd23f) : Colour::hex(0xff8fb8), 3);
        }
    }));
    out.image("home", "Home_pellwick_To.png", renderLocal({170, 100}, [](cairo_t* cr) {
        TextStyle style;
        style.font = "Noto Sans Display Bold";
        style.pixelSize = 36;
        style.fill = Colour::hex(0xffe45f);
        style.outline = Colour::hex(0xa04a00);
        style.outlineWidth = 7;
        // Kept to the left of the image: the title's brand starts just right of it.
        style.maxWidth = 128;
        drawText(cr, "Welcome\nto", style, {70, 50});
    }));
    out.image("home", "Home_character-1.png", renderLocal({200, 300}, [](cairo_t* cr) {
        // Kept to the left half: the settings gear sits over the right half.
        drawToolIcon(cr, ToolKind::Toothbrush, {62, 120}, 240, 90, -1.4);
        drawTooth(cr, {58, 220}, 104, 116, Colour::hex(0xffffff), true);
    }));
    // Only its left 190 and top 136 are on the screen: the tube lies wholly there, high enough
    // to stay whole where a wider screen shows less of the bottom.
    out.image("home", "Home_character-2.png", renderLocal({260, 180}, [](cairo_t* cr) {
        drawToolIcon(cr, ToolKind::OintmentTube, {96, 56}, 96, 176, 1.4);
        for (double dir : {-1.0, 1.0}) {
            ellipsePath(cr, {88 + dir * 14, 54}, 5.5, 7.5);
            setColour(cr, Colour::hex(0x2a1a30));
            cairo_fill(cr);
        }
        cairo_arc(cr, 88, 61, 12, 0.3, M_PI - 0.3);
        strokeLine(cr, Colour::hex(0x2a1a30), 4);
    }));
    // Only its left 100 is on the screen: the syringe stands wholly there, its needle short of
    // the language button above it and its plunger clear of the tube below.
    out.image("home", "Home_injection.png", renderLocal({180, 380},
        [](cairo_t* cr) { drawToolIcon(cr, ToolKind::Syringe, {56, 206}, 84, 236, -0.1); }));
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
