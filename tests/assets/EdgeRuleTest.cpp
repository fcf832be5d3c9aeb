// Every image keeps its drawing clear of its own border, so no sprite shows a drawing cut off
// by a straight edge; only backdrops and tiles that run off the screen are meant to reach it.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/EdgeCheck.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = PELLWICK_ASSETS_DIR;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

Surface blank(int w, int h) { return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)); }

void paintDisc(cairo_surface_t* s, double x, double y, double r, double alpha) {
    cairo_t* cr = cairo_create(s);
    cairo_arc(cr, x, y, r, 0, 6.2832);
    cairo_set_source_rgba(cr, 1, 0, 0, alpha);
    cairo_fill(cr);
    cairo_destroy(cr);
}

std::vector<std::vector<std::string>> readTable(const fs::path& path) {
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
        for (const auto& [name, path] : files_) {
            if (path.rfind("images/", 0) == 0 || packed_.count(name)) out.push_back(name);
        }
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

}  // namespace

TEST(EdgeRule, FindsADrawingCutByTheBorderAndNotOneThatKeepsClear) {
    struct Case {
        const char* what;
        double x, y, r, alpha;
        bool cut;
    };
    const Case cases[] = {
        {"well inside", 20, 20, 10, 1, false},
        {"cut at the bottom", 20, 36, 10, 1, true},
        {"cut at the left", 2, 20, 10, 1, true},
        {"a faint glow reaching the border", 20, 20, 30, 0.3, false},
    };
    for (const Case& c : cases) {
        Surface s = blank(40, 40);
        paintDisc(s.get(), c.x, c.y, c.r, c.alpha);
        EXPECT_EQ(assetgen::drawingTouchesBorder(s.get()), c.cut) << c.what;
    }
}

TEST(EdgeRule, EveryImageButBackdropsAndTilesKeepsClearOfItsBorder) {
    // Backdrops fill the screen, the furniture runs off its sides and bottom, the close-up frame
    // lies over the whole window, and the eyelid frames are patches of face laid on the face.
    const std::regex runsToEdge(
        "(.*bg.*|.*_Bg\\.png|splash_.*|Phase1_chair\\.png|character_shelf\\.png|Phase1_self\\.png|"
        "Phase02_button-j-s-used-01_IPhone\\.png|char[1-4]_eye_ani_[LR]_[0-9]+\\.png)");
    const Images images;
    int checked = 0;
    for (const std::string& name : images.names()) {
        if (std::regex_match(name, runsToEdge) && name != "bandaid-bg.png" && name != "PlayArea4_bg.png") continue;
        const Surface image = images.load(name);
        ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS) << name;
        EXPECT_FALSE(assetgen::drawingTouchesBorder(image.get())) << name;
        ++checked;
    }
    EXPECT_GT(checked, 300);
}
