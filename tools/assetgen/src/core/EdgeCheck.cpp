/*
 * Scans the alpha of an image's outermost rows, then its outermost columns, and stops at the first
 * pixel that is at least half opaque.
 */
#include "EdgeCheck.h"

#include <cstdint>

namespace assetgen {

bool drawingTouchesBorder(cairo_surface_t* image) {
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const int w = cairo_image_surface_get_width(image);
    const int h = cairo_image_surface_get_height(image);
    // An image without an alpha channel is opaque to its border.
    if (cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) return true;
    auto opaque = [&](int x, int y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        // Alpha is the top byte of the native-endian word; 127 still counts as clear, 128 as
        // drawn.
        return (row[x] >> 24) >= 128;
    };
    for (int x = 0; x < w; ++x) {
        if (opaque(x, 0) || opaque(x, h - 1)) return true;
    }
    for (int y = 0; y < h; ++y) {
        if (opaque(0, y) || opaque(w - 1, y)) return true;
    }
    return false;
}

}  // namespace assetgen
