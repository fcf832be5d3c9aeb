// Every shipped PNG measured against the lossless drawing the asset build keeps beside the shipped
// folder: each image on it keeps at least kLeastPsnr, and one recorded as lossless is the drawing.
#include <gtest/gtest.h>

#include "GeneratedImages.h"
#include "core/Psnr.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <set>

namespace {

// The build passes this folder in as a macro. It mirrors the shipped folder, so one relative name
// such as a FILE cell of encodings.tsv finds both the shipped image and its drawing.
const std::filesystem::path kLossless = PELLWICK_LOSSLESS_DIR;

// Views cairo's byte buffer as one 32-bit word per pixel, so it suits only formats of four bytes a
// pixel. The pointer is borrowed: it is good only while the surface lives.
const std::uint32_t* pixels(const generated::Surface& s) {
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s.get()));
}

TEST(QuantisedImages, PsnrCountsCoveredPremultipliedChannels) {
    // Two pixels: one transparent in both (not counted, whatever its colour), one off by 255 in red.
    const std::uint32_t drawing[] = {0x00000000, 0xff000000}, copy[] = {0x00000000, 0xffff0000};
    // The transparent pixel drops out, leaving four channels of which one is off by 255. The mean
    // square error is 255² / 4, the ratio to the peak is 4, and the result is about 6.02 dB.
    // Counting both pixels would give 10 * log10(8), about 9.03 dB.
    EXPECT_NEAR(assetgen::peakSignalToNoise(drawing, copy, 2, {0, 0, 2, 1}), 10 * std::log10(4.0), 1e-9);
    EXPECT_EQ(assetgen::peakSignalToNoise(drawing, drawing, 2, {0, 0, 2, 1}), std::numeric_limits<double>::infinity());
    // A pixel only the copy covers counts: its opacity is an error too.
    const std::uint32_t ghost[] = {0x01000000, 0xff000000};
    EXPECT_LT(assetgen::peakSignalToNoise(drawing, ghost, 2, {0, 0, 2, 1}), std::numeric_limits<double>::infinity());
}

TEST(QuantisedImages, EachShippedImageKeepsItsPsnrOrIsItsDrawing) {
    const auto rows = generated::readTable(kLossless / "encodings.tsv");
    // Without this stop an absent or empty table would skip the loop below and measure nothing.
    ASSERT_FALSE(rows.empty()) << "no " << (kLossless / "encodings.tsv") << ": assetgen writes it with --lossless";
    std::map<std::string, assetgen::Region> packed;
    for (const auto& row : generated::readTable(generated::kAssets / "atlas.tsv"))
        packed[row.at(0)] = {std::stoi(row.at(2)), std::stoi(row.at(3)), std::stoi(row.at(4)), std::stoi(row.at(5))};
    // Many rows can name the same sheet, so each pair of surfaces, shipped first and drawing
    // second, is decoded once. try_emplace reports fresh only for the first row of a file.
    std::map<std::string, std::pair<generated::Surface, generated::Surface>> loaded;
    std::set<std::string> recorded;
    int quantised = 0;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u) << "FILE, IMAGE, ENCODING, PSNR, TRIED";
        const std::string& file = row[0];
        const std::string& image = row[1];
        recorded.insert(file);
        auto [at, fresh] = loaded.try_emplace(file);
        if (fresh) {
            at->second.first.reset(cairo_image_surface_create_from_png((generated::kAssets / file).c_str()));
            at->second.second.reset(cairo_image_surface_create_from_png((kLossless / file).c_str()));
        }
        const auto& [shipped, drawing] = at->second;
        // Cairo hands back an error surface rather than null when a PNG can't be read, so the
        // status is checked before any pixel is touched.
        ASSERT_EQ(cairo_surface_status(shipped.get()), CAIRO_STATUS_SUCCESS) << file;
        ASSERT_EQ(cairo_surface_status(drawing.get()), CAIRO_STATUS_SUCCESS) << "lossless " << file;
        const int width = cairo_image_surface_get_width(drawing.get()), height = cairo_image_surface_get_height(drawing.get());
        // One region and one stride index both buffers below, so the sizes must agree first.
        ASSERT_EQ(cairo_image_surface_get_width(shipped.get()), width) << file;
        ASSERT_EQ(cairo_image_surface_get_height(shipped.get()), height) << file;
        // An image that atlas.tsv doesn't list has a file to itself, and its region is the whole
        // surface.
        const auto place = packed.find(image);
        const assetgen::Region region = place != packed.end() ? place->second : assetgen::Region{0, 0, width, height};
        const double psnr = assetgen::peakSignalToNoise(pixels(drawing), pixels(shipped), cairo_image_surface_get_stride(drawing.get()) / 4, region);
        if (row[2] == "lossless") {
            EXPECT_EQ(psnr, std::numeric_limits<double>::infinity()) << image << " in " << file << " is recorded lossless";
            std::cout << "lossless: " << image << " (" << row[4] << ")\n";
        } else {
            ++quantised;
            EXPECT_GE(psnr, assetgen::kLeastPsnr) << image << " in " << file << " (" << row[2] << ")";
            // The table holds text, so the fresh figure is rounded the same way before comparing:
            // 41.237 must be recorded as "41.24".
            char figure[32];
            std::snprintf(figure, sizeof figure, "%.2f", psnr);
            EXPECT_EQ(figure, row[3]) << image << " in " << file << ": not what the build measured";
        }
    }
    EXPECT_GT(quantised, 0);
    // Every PNG the game can load is recorded: none ships unmeasured.
    for (const char* folder : {"images", "atlas"})
        for (const auto& entry : std::filesystem::directory_iterator(generated::kAssets / folder))
            EXPECT_TRUE(recorded.count(std::string(folder) + "/" + entry.path().filename().string())) << entry.path() << " has no line";
}

}  // namespace
