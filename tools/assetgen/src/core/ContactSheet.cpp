/*
 * Lays out each family's images in a grid of equal cells and saves the grid as one PNG. The
 * largest image of a family sets the cell size for its whole sheet, and rows and columns follow
 * from the number of entries. Each cell gets its checkerboard first, then the picture over it,
 * then the label below.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <fstream>

#include "Paint.h"
#include "Placement.h"
#include "Text.h"

namespace assetgen {
namespace {

// Height of the label strip added under each cell, in pixels.
constexpr int kLabel = 34;
constexpr int kColumns = 6;

// Big pictures (whole screens) get big cells so they can be judged from the sheet.
int cellSizeFor(const std::vector<AssetWriter::SheetEntry>& entries) {
    int largest = 0;
    for (const auto& e : entries) largest = std::max({largest, e.canvas.width(), e.canvas.height()});
    // The 30 is the margin sheetFor takes off again. A largest side of 100 gives 130, raised to
    // 240; 1024 gives 1054, cut to 560.
    return std::clamp(largest + 30, 240, 560);
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    const int square = 15;
    for (int j = 0; j * square < h; ++j) {
        for (int i = 0; i * square < w; ++i) {
            const bool dark = (i + j) % 2 == 0;
            cairo_set_source_rgb(cr, dark ? 0.80 : 0.92, dark ? 0.80 : 0.92, dark ? 0.84 : 0.95);
            // The last square of a row or column is cut to the area: across 220 pixels the
            // fifteenth starts at 210 and is 10 wide.
            cairo_rectangle(cr, x + i * square, y + j * square, std::min<double>(square, w - i * square),
                            std::min<double>(square, h - j * square));
            cairo_fill(cr);
        }
    }
}

Canvas sheetFor(const std::vector<AssetWriter::SheetEntry>& entries) {
    const int cell = cellSizeFor(entries);
    const int pictureSize = cell - 30;
    // Rounds up, so 13 entries take (13 + 5) / 6 = 3 rows.
    const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
    const int columns = std::min<int>(kColumns, static_cast<int>(entries.size()));
    return renderLocal({columns * cell, rows * (cell + kLabel)}, [&, cell, pictureSize](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const double x = (i % kColumns) * cell;
            const double y = (i / kColumns) * (cell + kLabel);
            checkerboard(cr, x + 10, y + 10, cell - 20, cell - 20);
            const Canvas& picture = entries[i].canvas;
            // Capped at 1, so small pictures keep their real size and only larger ones shrink.
            const double scale =
                std::min(1.0, std::min(static_cast<double>(pictureSize) / picture.width(),
                                       static_cast<double>(pictureSize) / picture.height()));
            {
                // Confines the shift and scale to the picture; the label below is placed in sheet
                // coordinates.
                SavedState s(cr);
                cairo_translate(cr, x + cell / 2.0 - picture.width() * scale / 2,
                                y + cell / 2.0 - picture.height() * scale / 2);
                cairo_scale(cr, scale, scale);
                cairo_set_source_surface(cr, picture.surface(), 0, 0);
                cairo_paint(cr);
            }
            TextStyle label;
            label.font = "Noto Sans";
            label.pixelSize = 14;
            label.fill = Colour::hex(0x202020);
            label.outlineWidth = 0;
            label.maxWidth = cell - 8;
            const std::string text =
                entries[i].label + "  " + std::to_string(picture.width()) + "x" + std::to_string(picture.height());
            drawText(cr, text, label, {x + cell / 2.0, y + cell + kLabel / 2.0 - 6});
        }
    });
}

}  // namespace

void writeContactSheets(const AssetWriter& assets, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    for (const auto& [family, entries] : assets.families()) {
        const std::string bytes = sheetFor(entries).pngBytes();
        std::ofstream out(dir / (family + ".png"), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

}  // namespace assetgen
