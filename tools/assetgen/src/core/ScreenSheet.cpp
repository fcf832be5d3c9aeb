/*
 * Builds one PNG from a tab-separated list of screenshots. The first non-empty line gives the
 * column titles, and the others become rows of pictures with their label beneath. The row and
 * column counts fix the sheet's size before anything is drawn, and rows that don't fit one block
 * continue in another to its right. A list that can't be read or has no lines throws, while an
 * unreadable picture only leaves its cell blank.
 */
#include "ScreenSheet.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Placement.h"
#include "Text.h"

namespace assetgen {
namespace {

constexpr int kPictureHeight = 420;
constexpr int kCellWidth = 330;
constexpr int kLabelHeight = 30;
constexpr int kRowHeight = kPictureHeight + kLabelHeight + 16;
constexpr int kHeaderHeight = 44;
// Cairo draws no image taller than 32767 pixels: longer lists wrap into blocks side by side.
constexpr int kMaxHeight = 32000;
constexpr int kBlockGap = 40;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    // getline returns nothing after a final tab, so a line ending in one needs its last empty
    // field added here.
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    return fields;
}

Surface readPng(const std::string& path) {
    if (path.empty()) return nullptr;
    Surface s(cairo_image_surface_create_from_png(path.c_str()));
    // Cairo reports a failed load through the surface's status rather than a null pointer, and the
    // failed surface must still be destroyed, which its owner does.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "assetgen: cannot read screenshot " << path << "\n";
        return nullptr;
    }
    return s;
}

TextStyle labelStyle(double size) {
    TextStyle style;
    style.font = "Noto Sans Bold";
    style.pixelSize = size;
    style.fill = Colour::hex(0x202020);
    style.outlineWidth = 0;
    // drawText shrinks longer labels to this width, and that includes the row label, although it
    // is centred on the whole block.
    style.maxWidth = kCellWidth - 8;
    return style;
}

}  // namespace

void writeScreenSheet(const std::filesystem::path& list, const std::filesystem::path& out) {
    std::ifstream in(list);
    if (!in) throw std::runtime_error("cannot read " + list.string());
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) rows.push_back(splitTabs(line));
    if (rows.empty()) throw std::runtime_error(list.string() + " names no columns");
    const std::vector<std::string> columns = rows.front();
    rows.erase(rows.begin());

    // The first column holds the row labels, which stand under each row rather than beside it.
    const int rowCount = static_cast<int>(rows.size());
    // (32000 - 44) / 466 gives 68 rows a block, so 100 rows need two blocks and the sheet is 31732
    // pixels high.
    const int perBlock = (kMaxHeight - kHeaderHeight) / kRowHeight;
    const int blocks = std::max(1, (rowCount + perBlock - 1) / perBlock);
    const int blockWidth = std::max(1, static_cast<int>(columns.size()) - 1) * kCellWidth;
    const int width = blocks * blockWidth + (blocks - 1) * kBlockGap;
    const int height = kHeaderHeight + std::min(rowCount, perBlock) * kRowHeight;
    const Canvas sheet = renderLocal({width, height}, [&](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        for (int block = 0; block < blocks; ++block) {
            const double blockLeft = block * (blockWidth + kBlockGap);
            for (std::size_t c = 1; c < columns.size(); ++c)
                drawText(cr, columns[c], labelStyle(18), {blockLeft + (static_cast<double>(c) - 0.5) * kCellWidth, kHeaderHeight / 2.0});
        }
        for (int r = 0; r < rowCount; ++r) {
            // The quotient picks the block and the remainder the place within it: with 68 rows a
            // block, r = 70 is the third row of the second block.
            const double blockLeft = (r / perBlock) * (blockWidth + kBlockGap);
            const double top = kHeaderHeight + static_cast<double>(r % perBlock) * kRowHeight;
            const std::vector<std::string>& row = rows[static_cast<std::size_t>(r)];
            for (std::size_t c = 1; c < row.size() && c < columns.size(); ++c) {
                const double left = blockLeft + static_cast<double>(c - 1) * kCellWidth;
                const Surface picture = readPng(row[c]);
                if (!picture) continue;
                const double w = cairo_image_surface_get_width(picture.get());
                const double h = cairo_image_surface_get_height(picture.get());
                // The tighter limit wins: a 1080 by 1920 picture is bound by height and becomes
                // 236.25 by 420, while a 1920 by 1080 one is bound by width and becomes 320 by
                // 180.
                const double scale = std::min(kPictureHeight / h, (kCellWidth - 10) / w);
                SavedState s(cr);
                cairo_translate(cr, left + (kCellWidth - w * scale) / 2, top + 8);
                cairo_scale(cr, scale, scale);
                cairo_set_source_surface(cr, picture.get(), 0, 0);
                // The filter belongs to the source pattern, so it must be set after the picture
                // has become the source.
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
                cairo_paint(cr);
            }
            // row[0] exists because empty lines were dropped on reading and splitTabs gives at
            // least one field for any other line.
            drawText(cr, row[0], labelStyle(14), {blockLeft + blockWidth / 2.0, top + 8 + kPictureHeight + kLabelHeight / 2.0});
        }
    });
    const std::string bytes = sheet.pngBytes();
    std::filesystem::create_directories(out.parent_path().empty() ? "." : out.parent_path());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + out.string());
}

}  // namespace assetgen
