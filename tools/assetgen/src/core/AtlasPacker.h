#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

// Packs images into named atlas pages, so that a scene draws from a few textures instead of one
// per image. Each page is at most kPageSide on a side (a page that would grow past it continues
// on the next one) and cut to what it holds; every image has kPadding pixels round it, filled
// with its own edge pixels, so filtering at its border never reaches a neighbour.
class AtlasPacker {
public:
    static constexpr int kPageSide = 2048;
    static constexpr int kPadding = 2;

    // Throws for an image larger than a page.
    void add(const std::string& page, const std::string& name, const Canvas& image);

    struct Placement {
        std::string name;
        int x, y, width, height;
    };
    struct Page {
        std::string name; // "atlas-PAGE-N.png", spaces as dashes
        Canvas canvas;
        std::vector<Placement> images;
    };
    // The pages in name order; the same images give the same pages.
    std::vector<Page> pages() const;

private:
    struct Entry {
        std::string page, name;
        Canvas canvas;
    };
    std::vector<Entry> entries_;
};

}  // namespace assetgen
