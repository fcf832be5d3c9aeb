// Every image keeps its drawing clear of its own border, so no sprite shows a drawing cut off
// by a straight edge; only backdrops and tiles that run off the screen are meant to reach it.
#include <cairo.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "GeneratedImages.h"
#include "core/EdgeCheck.h"

namespace {

using generated::blank;
using generated::Images;
using generated::Surface;

void paintDisc(cairo_surface_t* s, double x, double y, double r, double alpha) {
    cairo_t* cr = cairo_create(s);
    cairo_arc(cr, x, y, r, 0, 6.2832);
    cairo_set_source_rgba(cr, 1, 0, 0, alpha);
    cairo_fill(cr);
    cairo_destroy(cr);
}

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
        "Phase02_button-j-s-used-01_IPhone\\.png|char[0-9]+_eye_ani_[LR]_[0-9]+\\.png)");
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
