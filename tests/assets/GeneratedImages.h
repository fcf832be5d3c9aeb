#pragma once

// The images the asset build wrote, as the game sees them: each from its own file or from its
// rectangle on an atlas page.
#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace generated {

inline const std::filesystem::path kAssets = PELLWICK_ASSETS_DIR;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

inline Surface blank(int w, int h) { return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)); }

inline std::vector<std::vector<std::string>> readTable(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        std::string cell;
        while (std::getline(fields, cell, '\t')) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// An image as the game sees it: its own file, or its rectangle on its atlas page.
class Images {
public:
    Images() {
        for (const auto& row : readTable(kAssets / "manifest.tsv")) files_[row.at(0)] = row.at(1);
        for (const auto& row : readTable(kAssets / "atlas.tsv")) packed_[row.at(0)] = row;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        // A packed image has no file of its own: it is listed in the atlas only.
        for (const auto& [name, path] : files_) {
            if (path.rfind("images/", 0) == 0) out.push_back(name);
        }
        for (const auto& [name, row] : packed_) out.push_back(name);
        return out;
    }
    Surface load(const std::string& name) const {
        const auto at = packed_.find(name);
        if (at == packed_.end()) return Surface(cairo_image_surface_create_from_png((kAssets / files_.at(name)).c_str()));
        const auto& row = at->second;
        Surface page(cairo_image_surface_create_from_png((kAssets / files_.at(row.at(1))).c_str()));
        Surface image = blank(std::stoi(row.at(4)), std::stoi(row.at(5)));
        cairo_t* cr = cairo_create(image.get());
        cairo_set_source_surface(cr, page.get(), -std::stod(row.at(2)), -std::stod(row.at(3)));
        cairo_paint(cr);
        cairo_destroy(cr);
        return image;
    }

private:
    std::map<std::string, std::string> files_;
    std::map<std::string, std::vector<std::string>> packed_;
};

}  // namespace generated
