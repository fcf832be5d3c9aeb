/*
 * Creates a canvas's cairo surface together with its drawing context, and encodes the finished
 * surface as PNG bytes in memory.
 */
#include "Canvas.h"

#include <stdexcept>

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context_(cairo_create(surface_.get())) {
    // Cairo hands back an error object rather than null, so a failed creation shows only in the
    // status.
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " surface");
    }
}

std::string Canvas::pngBytes() const {
    cairo_surface_flush(surface_.get());
    std::string bytes;
    // Without captures the lambda converts to cairo's C callback; the string travels through
    // closure.
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface_.get(), append, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("PNG encoding failed");
    }
    return bytes;
}

}  // namespace assetgen
