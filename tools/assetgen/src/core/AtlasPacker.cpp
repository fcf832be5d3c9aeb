#include "AtlasPacker.h"

#include <algorithm>
#include <map>
#include <optional>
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

std::string pageName(const std::string& page, int index) {
    std::string name = "atlas-" + page + "-" + std::to_string(index) + ".png";
    std::replace(name.begin(), name.end(), ' ', '-');
    return name;
}

struct Spot {
    const Canvas* image;
    std::string name;
};

// The top edge of what a page of the given width holds so far, left to right: each image goes
// where its bottom would be highest on the page (lowest y), leftmost on a tie, so tall and short
// images nest instead of leaving the gaps rows of shelves would.
class Skyline {
public:
    explicit Skyline(int width) : width_(width), segments_{{0, width, 0}} {}
    struct Corner {
        int x, y;
    };
    // Nothing when the box would pass the page's bottom.
    std::optional<Corner> find(int width, int height) const {
        std::optional<Corner> best;
        for (std::size_t i = 0; i < segments_.size(); ++i) {
            const int x = segments_[i].x;
            if (x + width > width_) break;
            int y = 0;
            for (std::size_t k = i; k < segments_.size() && segments_[k].x < x + width; ++k) y = std::max(y, segments_[k].y);
            if (y + height > AtlasPacker::kPageSide) continue;
            if (!best || y + height < best->y + height) best = Corner{x, y};
        }
        return best;
    }
    void place(Corner at, int width, int height) {
        std::vector<Segment> next;
        for (const Segment& s : segments_) {
            const int end = s.x + s.width;
            if (end <= at.x || s.x >= at.x + width) {
                next.push_back(s);
                continue;
            }
            if (s.x < at.x) next.push_back({s.x, at.x - s.x, s.y});
            if (end > at.x + width) next.push_back({at.x + width, end - (at.x + width), s.y});
        }
        next.push_back({at.x, width, at.y + height});
        std::sort(next.begin(), next.end(), [](const Segment& a, const Segment& b) { return a.x < b.x; });
        segments_.clear();
        for (const Segment& s : next) {
            if (!segments_.empty() && segments_.back().y == s.y) segments_.back().width += s.width;
            else segments_.push_back(s);
        }
    }

private:
    struct Segment {
        int x, width, y;
    };
    int width_;
    std::vector<Segment> segments_;
};

struct Layout {
    explicit Layout(int width) : skyline(width) {}
    Skyline skyline;
    std::vector<AtlasPacker::Placement> placed;
    std::vector<const Canvas*> images;
    int width = 0, height = 0;
};

// The spots (largest first) on pages of the given width, a new page wherever one is full.
std::vector<Layout> layOut(const std::vector<Spot>& spots, int pageWidth) {
    constexpr int pad = AtlasPacker::kPadding;
    std::vector<Layout> layouts{Layout(pageWidth)};
    for (const Spot& spot : spots) {
        const int w = spot.image->width() + 2 * pad, h = spot.image->height() + 2 * pad;
        auto at = layouts.back().skyline.find(w, h);
        if (!at) {
            layouts.emplace_back(pageWidth);
            at = layouts.back().skyline.find(w, h);
        }
        Layout& layout = layouts.back();
        layout.skyline.place(*at, w, h);
        layout.placed.push_back({spot.name, at->x + pad, at->y + pad, spot.image->width(), spot.image->height()});
        layout.images.push_back(spot.image);
        layout.width = std::max(layout.width, at->x + w);
        layout.height = std::max(layout.height, at->y + h);
    }
    return layouts;
}

long long pixelsOf(const std::vector<Layout>& layouts) {
    long long pixels = 0;
    for (const Layout& layout : layouts) pixels += static_cast<long long>(layout.width) * layout.height;
    return pixels;
}

// Largest images first (by height, then width, then name), so the result depends on the images
// alone. The page width that holds them on the fewest pages wins (each page is a draw call),
// then the one with the fewest pixels (a page is memory while its scenes run), then the narrower.
std::vector<AtlasPacker::Page> packPage(const std::string& page, std::vector<Spot> spots) {
    std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) {
        if (a.image->height() != b.image->height()) return a.image->height() > b.image->height();
        if (a.image->width() != b.image->width()) return a.image->width() > b.image->width();
        return a.name < b.name;
    });
    constexpr int pad = AtlasPacker::kPadding, widthStep = 32;
    int widest = 0;
    for (const Spot& spot : spots) widest = std::max(widest, spot.image->width() + 2 * pad);
    std::vector<Layout> best = layOut(spots, AtlasPacker::kPageSide);
    for (int width = widest; width < AtlasPacker::kPageSide; width += widthStep) {
        std::vector<Layout> tried = layOut(spots, width);
        if (tried.size() < best.size() || (tried.size() == best.size() && pixelsOf(tried) < pixelsOf(best)))
            best = std::move(tried);
    }
    std::vector<AtlasPacker::Page> pages;
    for (std::size_t i = 0; i < best.size(); ++i) {
        const Layout& layout = best[i];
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
        pages.push_back({pageName(page, static_cast<int>(i)), std::move(canvas), layout.placed});
    }
    return pages;
}

}  // namespace

void AtlasPacker::add(const std::string& page, const std::string& name, const Canvas& image) {
    if (image.width() + 2 * kPadding > kPageSide || image.height() + 2 * kPadding > kPageSide)
        throw std::runtime_error(name + " is too large for an atlas page");
    entries_.push_back({page, name, copyOf(image)});
}

std::vector<AtlasPacker::Page> AtlasPacker::pages() const {
    std::map<std::string, std::vector<Spot>> byPage;
    for (const Entry& entry : entries_) byPage[entry.page].push_back({&entry.canvas, entry.name});
    std::vector<Page> pages;
    for (auto& [page, spots] : byPage) {
        for (Page& packed : packPage(page, std::move(spots))) pages.push_back(std::move(packed));
    }
    return pages;
}

}  // namespace assetgen
