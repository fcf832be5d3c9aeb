#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

// Packs the images of each scene family into atlas pages, so that a scene draws from a few
// textures instead of one per image. Pages are at most kPageSide on a side, cut to what they
// hold; every image has kPadding pixels round it, filled with its own edge pixels, so filtering
// at its border never reaches a neighbour. Large images (backgrounds) stay files of their own:
// a page holding them would keep every one in memory for the one a scene shows. So do the
// images a scene swaps on one sprite, one at a time, out of many (hint cards, big emojis).
class AtlasPacker {
public:
    static constexpr int kPageSide = 2048;
    static constexpr int kPadding = 2;
    static constexpr int kLargestPackedArea = 256 * 256;

    static bool packs(const std::string& family, const std::string& name, const Canvas& image);
    void add(const std::string& family, const std::string& name, const Canvas& image);

    struct Placement {
        std::string name;
        int x, y, width, height;
    };
    struct Page {
        std::string name; // "atlas-FAMILY-N.png", spaces as dashes
        Canvas canvas;
        std::vector<Placement> images;
    };
    // The pages, family by family in name order; the same images give the same pages.
    std::vector<Page> pages() const;

private:
    struct Entry {
        std::string family, name;
        Canvas canvas;
    };
    std::vector<Entry> entries_;
};

}  // namespace assetgen
