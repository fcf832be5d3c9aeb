// The face animation swaps whole eyelid images; each step of an expression must show: a blink
// that closes, happy eyes that open from a smile, a wink, the puzzled look. Each image is the
// lids alone, so a swap changes nothing round the eye.
#include <cairo.h>
#include <gtest/gtest.h>
#include <layout/Patients.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "GeneratedImages.h"

namespace {

constexpr int kFrames[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16};

std::string frameName(int patient, const char* side, int frame) {
    return "char" + std::to_string(patient) + "_eye_ani_" + side + "_" + std::to_string(frame) + ".png";
}

std::uint32_t pixel(cairo_surface_t* image, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// One eye as its eyelid image holds it, in the image's pixels (y down): the eye white's middle
// and half sizes, from the rig's places and the eye's size on the canvas.
struct Eye {
    double x, y, rx, ry;
};

Eye eyeIn(cairo_surface_t* image, const layout::Patient& patient, const char* side) {
    const layout::RigPositions at = layout::seatedPositions(patient, layout::Seat::Treatment);
    const bool left = side[0] == 'L';
    const layout::Spot white = left ? at.eyeWhiteL : at.eyeWhiteR;
    const layout::Spot lid = left ? at.eyelidL : at.eyelidR;
    return {cairo_image_surface_get_width(image) / 2.0 + (white.x - lid.x),
            cairo_image_surface_get_height(image) / 2.0 - (white.y - lid.y), patient.look.eyeWidth / 2,
            patient.look.eyeHeight / 2};
}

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
                    auto name = [&](int frame) { return frameName(patient, side, frame); };
                    const generated::Surface from = images.load(name(run[i - 1]));
                    const generated::Surface to = images.load(name(run[i]));
                    EXPECT_GE(changedShare(from.get(), to.get()), 0.01) << name(run[i - 1]) << " to " << name(run[i]);
                }
            }
        }
    }
}

TEST(EyelidFrames, EveryFrameIsTheLidsAloneInsideTheEyeSocket) {
    const generated::Images images;
    for (const layout::Patient& patient : layout::kPatients) {
        for (const char* side : {"L", "R"}) {
            for (int frame : kFrames) {
                const std::string name = frameName(patient.number, side, frame);
                const generated::Surface image = images.load(name);
                cairo_surface_flush(image.get());
                const Eye eye = eyeIn(image.get(), patient, side);
                const double socketX = eye.rx + layout::kSocketMargin, socketY = eye.ry + layout::kSocketMargin;
                const int w = cairo_image_surface_get_width(image.get()), h = cairo_image_surface_get_height(image.get());
                int outside = 0, border = 0;
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        if ((pixel(image.get(), x, y) >> 24) == 0) continue;
                        if (x == 0 || y == 0 || x == w - 1 || y == h - 1) ++border;
                        if (std::hypot((x + 0.5 - eye.x) / socketX, (y + 0.5 - eye.y) / socketY) > 1) ++outside;
                    }
                }
                EXPECT_EQ(border, 0) << name << ": pixels on the image's border";
                EXPECT_EQ(outside, 0) << name << ": pixels outside the eye's socket";
            }
        }
    }
}

TEST(EyelidFrames, TheFirstFrameSmilesWithTheEyeOpenWhereTheIrisShows) {
    // The rig starts on frame 1 and happy ends there: the lower lid pushed up, but clear across
    // the middle of the eye's upper half, where the iris and its glint are, so the patient looks
    // at the child from the first frame. Rest (5) is open there and lower down too.
    const generated::Images images;
    for (const layout::Patient& patient : layout::kPatients) {
        for (const char* side : {"L", "R"}) {
            const generated::Surface smile = images.load(frameName(patient.number, side, 1));
            const generated::Surface rest = images.load(frameName(patient.number, side, 5));
            cairo_surface_flush(smile.get());
            cairo_surface_flush(rest.get());
            const Eye eye = eyeIn(smile.get(), patient, side);
            auto alphaAt = [&](cairo_surface_t* image, double dx, double dy) {
                return pixel(image, static_cast<int>(eye.x + dx * eye.rx), static_cast<int>(eye.y + dy * eye.ry)) >> 24;
            };
            for (double dx = -0.3; dx <= 0.3; dx += 0.05) {
                EXPECT_EQ(alphaAt(smile.get(), dx, -0.45), 0u) << frameName(patient.number, side, 1) << " at " << dx;
                EXPECT_EQ(alphaAt(rest.get(), dx, 0), 0u) << frameName(patient.number, side, 5) << " at " << dx;
            }
            // Smiling, the lower lid covers the bottom of the eye that rest leaves open.
            EXPECT_EQ(alphaAt(smile.get(), 0, 0.6), 255u) << frameName(patient.number, side, 1);
            EXPECT_EQ(alphaAt(rest.get(), 0, 0.6), 0u) << frameName(patient.number, side, 5);
        }
    }
}
