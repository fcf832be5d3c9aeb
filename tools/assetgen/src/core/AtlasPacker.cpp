#include "AtlasPacker.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace assetgen {
namespace {

Canvas copyOf(const Canvas& image) {
    Canvas copy(image.width(), image.height());
    cairo_set_operator(copy.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(copy.cr(), image.surface(), 0, 0);
    cairo_paint(copy.cr());
    return copy;
}

// A patient's eyelid frames draw between the parts of the same face: one page for both.
std::string sceneFamily(const std::string& family) {
    const std::string eyelids = "eyelids";
    if (family.rfind(eyelids, 0) == 0) return "patient" + family.substr(eyelids.size());
    return family;
}

std::string pageName(const std::string& family, int index) {
    std::string name = "atlas-" + family + "-" + std::to_string(index) + ".png";
    std::replace(name.begin(), name.end(), ' ', '-');
    return name;
}

struct Spot {
    const Canvas* image;
    std::string name;
};

// Shelves, tallest images first, then by name, so the result depends on the images alone.
std::vector<AtlasPacker::Page> packFamily(const std::string& family, std::vector<Spot> spots) {
    std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) {
        return a.image->height() != b.image->height() ? a.image->height() > b.image->height() : a.name < b.name;
    });
    constexpr int side = AtlasPacker::kPageSide, pad = AtlasPacker::kPadding;
    struct Layout {
        std::vector<AtlasPacker::Placement> placed;
        std::vector<const Canvas*> images;
        int width = 0, height = 0;
    };
    std::vector<Layout> layouts(1);
    int x = 0, shelfTop = 0, shelfHeight = 0;
    for (const Spot& spot : spots) {
        const int w = spot.image->width() + 2 * pad, h = spot.image->height() + 2 * pad;
        if (x + w > side) {
            shelfTop += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        if (shelfTop + h > side) {
            layouts.emplace_back();
            x = shelfTop = shelfHeight = 0;
        }
        Layout& layout = layouts.back();
        layout.placed.push_back({spot.name, x + pad, shelfTop + pad, spot.image->width(), spot.image->height()});
        layout.images.push_back(spot.image);
        x += w;
        shelfHeight = std::max(shelfHeight, h);
        layout.width = std::max(layout.width, x);
        layout.height = std::max(layout.height, shelfTop + h);
    }
    std::vector<AtlasPacker::Page> pages;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const Layout& layout = layouts[i];
        Canvas canvas(layout.width, layout.height);
        cairo_t* cr = canvas.cr();
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        for (std::size_t k = 0; k < layout.placed.size(); ++k) {
            const AtlasPacker::Placement& at = layout.placed[k];
            // The padding repeats the image's edge pixels.
            cairo_set_source_surface(cr, layout.images[k]->surface(), at.x, at.y);
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_rectangle(cr, at.x - pad, at.y - pad, at.width + 2 * pad, at.height + 2 * pad);
            cairo_fill(cr);
        }
        pages.push_back({pageName(family, static_cast<int>(i)), std::move(canvas), layout.placed});
    }
    return pages;
}

}  // namespace

bool AtlasPacker::packs(const std::string& family, const std::string& name, const Canvas& image) {
    struct Loose {
        const char* family;
        const char* namePrefix;
    };
    static constexpr Loose kShownOneAtATime[] = {{"hints", ""}, {"emojis", "Big_Emoji_"}};
    for (const Loose& loose : kShownOneAtATime)
        if (family == loose.family && name.rfind(loose.namePrefix, 0) == 0) return false;
    return image.width() + 2 * kPadding <= kPageSide && image.height() + 2 * kPadding <= kPageSide &&
           image.width() * image.height() <= kLargestPackedArea;
}

void AtlasPacker::add(const std::string& family, const std::string& name, const Canvas& image) {
    if (!packs(family, name, image)) throw std::runtime_error(name + " is too large for an atlas page");
    entries_.push_back({sceneFamily(family), name, copyOf(image)});
}

std::vector<AtlasPacker::Page> AtlasPacker::pages() const {
    std::map<std::string, std::vector<Spot>> families;
    for (const Entry& entry : entries_) families[entry.family].push_back({&entry.canvas, entry.name});
    std::vector<Page> pages;
    for (auto& [family, spots] : families) {
        for (Page& page : packFamily(family, std::move(spots))) pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace assetgen
