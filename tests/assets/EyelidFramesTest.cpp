// The face animation swaps whole eyelid images; each step of an expression must show: a blink
// that closes, happy eyes that open from a smile, a wink's squeeze, the puzzled look.
#include <cairo.h>
#include <gtest/gtest.h>
#include <layout/Patients.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "GeneratedImages.h"

namespace {

// The share of pixels that change clearly from one frame to the next.
double changedShare(cairo_surface_t* a, cairo_surface_t* b) {
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return 1;
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    int changed = 0;
    for (int y = 0; y < h; ++y) {
        const auto* ra = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a));
        const auto* rb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b));
        for (int x = 0; x < w; ++x) {
            int largest = 0;
            for (int shift = 0; shift < 32; shift += 8)
                largest = std::max(largest, std::abs(static_cast<int>((ra[x] >> shift) & 0xff) - static_cast<int>((rb[x] >> shift) & 0xff)));
            if (largest > 24) ++changed;
        }
    }
    return static_cast<double>(changed) / (w * h);
}

}  // namespace

TEST(EyelidFrames, EveryStepOfEveryExpressionChangesTheEye) {
    // From rest: the happy smile opening (1 to 5, run backwards by happy), the blink (5 to 10,
    // whose 6 is also where sad stops), the other eye squeezing in a wink (13 to 15), puzzled (16).
    const std::vector<std::vector<int>> runs = {{1, 2, 3, 4, 5}, {5, 6, 7, 8, 9, 10}, {5, 13, 14, 15}, {5, 16}};
    const generated::Images images;
    for (int patient = 1; patient <= layout::kPatientCount; ++patient) {
        for (const char* side : {"L", "R"}) {
            for (const auto& run : runs) {
                for (std::size_t i = 1; i < run.size(); ++i) {
                    auto name = [&](int frame) {
                        return "char" + std::to_string(patient) + "_eye_ani_" + side + "_" + std::to_string(frame) + ".png";
                    };
                    const generated::Surface from = images.load(name(run[i - 1]));
                    const generated::Surface to = images.load(name(run[i]));
                    EXPECT_GE(changedShare(from.get(), to.get()), 0.01) << name(run[i - 1]) << " to " << name(run[i]);
                }
            }
        }
    }
}
