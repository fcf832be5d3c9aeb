#pragma once

#include <functional>
#include <optional>

#include "Canvas.h"
#include "Geometry.h"

namespace assetgen {

// Draws in screen units of the design canvas (y down).
using Drawing = std::function<void(cairo_t*)>;

// Renders a drawing into an image whose centre is the given screen point, so a sprite placed at
// that point with anchor (0.5, 0.5) shows the drawing exactly where it was drawn. Without a fixed
// size the image is the smallest one, symmetric about the centre, that holds every drawn pixel.
Canvas renderCentredOn(Point centre, const Drawing& draw, std::optional<Size> fixedSize = std::nullopt);

// Renders a drawing made for a local box of the given size with its origin at the top left.
Canvas renderLocal(Size size, const Drawing& draw);
// The same, shrunk about the box's centre just enough to keep the drawing clear of the image's
// border, which would otherwise cut it with a hard straight edge.
Canvas renderLocalWithin(Size size, const Drawing& draw);

}  // namespace assetgen
