/*
 * Shrinks an image to the average colour of square blocks, stores such averages as a PNG and
 * compares two sets of them. One routine serves both ways of reading: a side of 4 reduces a
 * screenshot, and a side of 1 brings saved blocks back unchanged.
 */
#include "ScreenBlocks.h"

#include <engine/sdl/SdlHandles.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Averages of side x side pixel blocks.
std::optional<ScreenBlocks> averaged(const std::filesystem::path& png, int side) {
    engine::sdl::SurfacePtr loaded(IMG_Load(png.c_str()));
    if (!loaded) return std::nullopt;
    // A fixed byte order of red, green, blue, alpha lets the loops below address a channel by its
    // offset, whatever format the file had.
    engine::sdl::SurfacePtr image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!image) return std::nullopt;
    // Pixels beyond the last whole block are left out: at side 4, a width of 642 gives 160 blocks
    // and drops two columns.
    ScreenBlocks blocks{image->w / side, image->h / side, {}};
    blocks.rgba.resize(static_cast<std::size_t>(blocks.width * blocks.height * 4));
    for (int by = 0; by < blocks.height; ++by)
        for (int bx = 0; bx < blocks.width; ++bx)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int y = 0; y < side; ++y) {
                    // Rows are `pitch` bytes apart, which can be more than four bytes per pixel.
                    const auto* row = static_cast<const Uint8*>(image->pixels) + (by * side + y) * image->pitch;
                    for (int x = 0; x < side; ++x) sum += row[(bx * side + x) * 4 + c];
                }
                // Half the divisor is added to round to nearest: at side 4 a sum of 40 gives 48 /
                // 16 = 3, not 2.
                blocks.rgba[static_cast<std::size_t>((by * blocks.width + bx) * 4 + c)] =
                    static_cast<std::uint8_t>((sum + side * side / 2) / (side * side));
            }
    return blocks;
}

} // namespace

std::optional<ScreenBlocks> screenBlocksOf(const std::filesystem::path& png) { return averaged(png, ScreenBlocks::kSide); }

std::optional<ScreenBlocks> loadScreenBlocks(const std::filesystem::path& png) { return averaged(png, 1); }

bool saveScreenBlocks(const ScreenBlocks& blocks, const std::filesystem::path& png) {
    engine::sdl::SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, blocks.width, blocks.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!image) return false;
    for (int y = 0; y < blocks.height; ++y)
        std::copy_n(blocks.rgba.data() + y * blocks.width * 4, blocks.width * 4,
                    static_cast<Uint8*>(image->pixels) + y * image->pitch);
    return IMG_SavePNG(image.get(), png.c_str()) == 0;
}

std::vector<int> blockDifferences(const ScreenBlocks& a, const ScreenBlocks& b) {
    std::vector<int> differences;
    // Different sizes give an empty list, so a caller has to check the length before trusting that
    // nothing differs.
    if (a.width != b.width || a.height != b.height) return differences;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        int largest = 0;
        for (std::size_t c = 0; c < 4; ++c) largest = std::max(largest, std::abs(a.rgba[i + c] - b.rgba[i + c]));
        differences.push_back(largest);
    }
    return differences;
}
