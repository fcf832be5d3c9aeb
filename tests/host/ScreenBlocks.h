#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// A screenshot as the averages of its 4 x 4 pixel blocks, straight RGBA: a picture moved by a
// pixel or sampled another way changes these a little, a wrong or missing image a lot.
struct ScreenBlocks {
    static constexpr int kSide = 4;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// The blocks of a screenshot; nullopt when the file is not a readable image.
std::optional<ScreenBlocks> screenBlocksOf(const std::filesystem::path& png);
// Blocks saved as an image of their own, a pixel each.
bool saveScreenBlocks(const ScreenBlocks& blocks, const std::filesystem::path& png);
std::optional<ScreenBlocks> loadScreenBlocks(const std::filesystem::path& png);
// The largest difference of any channel in each block, block by block.
std::vector<int> blockDifferences(const ScreenBlocks& a, const ScreenBlocks& b);
