/*
 * Renders drawing callbacks into images, choosing their size, origin or scale. Each public
 * function ends in renderWithOrigin, which shifts the canvas so that a chosen point lands on the
 * top-left pixel. When the size or scale depends on what gets painted, the callback first runs on
 * a larger probe canvas whose pixels are scanned, then again for the real image. Such a drawing
 * must therefore paint the same thing both times.
 */
#include "Placement.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Room around the design canvas for parts that reach past its edges.
constexpr int kMargin = 512;

struct Extent {
    int minX, minY, maxX, maxY;
    bool empty() const { return maxX < minX; }
};

Extent paintedExtent(const Canvas& canvas) {
    // Cairo may still hold pending drawing, so it is flushed before the pixels are read directly.
    cairo_surface_flush(canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    // The bounds start inverted, so a canvas without paint leaves maxX at -1 and empty() true.
    Extent e{canvas.width(), canvas.height(), -1, -1};
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            if ((row[x] >> 24) != 0) {
                e.minX = std::min(e.minX, x);
                e.maxX = std::max(e.maxX, x);
                e.minY = std::min(e.minY, y);
                e.maxY = std::max(e.maxY, y);
            }
        }
    }
    return e;
}

Canvas renderWithOrigin(Size size, Point origin, const Drawing& draw) {
    Canvas canvas(size.width, size.height);
    cairo_translate(canvas.cr(), -origin.x, -origin.y);
    draw(canvas.cr());
    return canvas;
}

Size symmetricSizeAround(Point centre, const Drawing& draw) {
    const Size probeSize{static_cast<int>(kCanvasWidth) + 2 * kMargin, static_cast<int>(kCanvasHeight) + 2 * kMargin};
    const Canvas probe = renderWithOrigin(probeSize, {-kMargin, -kMargin}, draw);
    const Extent e = paintedExtent(probe);
    if (e.empty()) return {2, 2};
    const double cx = centre.x + kMargin;
    const double cy = centre.y + kMargin;
    // The farther side sets both halves, plus a pixel to spare: with cx 100, minX 40 and maxX 129
    // the reaches are 60 and 30, so halfW is 61 and the image 122 wide.
    const double halfW = std::max(cx - e.minX, e.maxX + 1 - cx) + 1;
    const double halfH = std::max(cy - e.minY, e.maxY + 1 - cy) + 1;
    return {static_cast<int>(std::ceil(halfW)) * 2, static_cast<int>(std::ceil(halfH)) * 2};
}

}  // namespace

Canvas renderCentredOn(Point centre, const Drawing& draw, std::optional<Size> fixedSize) {
    const Size size = fixedSize ? *fixedSize : symmetricSizeAround(centre, draw);
    return renderWithOrigin(size, {centre.x - size.width / 2.0, centre.y - size.height / 2.0}, draw);
}

Canvas renderLocal(Size size, const Drawing& draw) { return renderWithOrigin(size, {0, 0}, draw); }

Canvas renderLocalWithin(Size size, const Drawing& draw) {
    // Clear pixels kept between the drawing and the border.
    constexpr double kClearance = 2;
    const int pad = std::max(size.width, size.height) / 2;
    const Canvas probe = renderWithOrigin({size.width + 2 * pad, size.height + 2 * pad}, {-1.0 * pad, -1.0 * pad}, draw);
    const Extent e = paintedExtent(probe);
    if (e.empty()) return renderLocal(size, draw);
    const double cx = size.width / 2.0;
    const double cy = size.height / 2.0;
    // Distances from the box's centre to the paint's left, right, top and bottom edges, with the
    // probe's pad taken off; room uses the same order.
    const double reach[] = {cx - (e.minX - pad), e.maxX + 1 - pad - cx, cy - (e.minY - pad), e.maxY + 1 - pad - cy};
    const double room[] = {cx - kClearance, cx - kClearance, cy - kClearance, cy - kClearance};
    double scale = 1;
    for (int i = 0; i < 4; ++i) {
        // The tightest side decides: in a 100-pixel box, a reach of 60 against a room of 48 gives
        // 0.8. Sides that fit leave the scale alone, so nothing is enlarged.
        if (reach[i] > room[i]) scale = std::min(scale, room[i] / reach[i]);
    }
    if (scale == 1) return renderLocal(size, draw);
    return renderLocal(size, [&](cairo_t* cr) {
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -cx, -cy);
        draw(cr);
    });
}

}  // namespace assetgen
