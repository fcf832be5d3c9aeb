#pragma once

#include <cairo.h>

namespace assetgen {

// Whether an image's own border cuts its drawing: a pixel at least half opaque on its outermost
// rows or columns. A sprite shows such a cut as a hard straight edge.
bool drawingTouchesBorder(cairo_surface_t* image);

}  // namespace assetgen
