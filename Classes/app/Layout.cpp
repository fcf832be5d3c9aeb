/*
 * Scales canvas positions and sprites to the window, about 0.417 across and 0.469 down, with a
 * mean of about 0.443.
 */
#include "app/Layout.h"

namespace layout {

float plainScaleX() { return kPointsPerCanvasX; }
float plainScaleY() { return kPointsPerCanvasY; }
float meanScale() { return (plainScaleX() + plainScaleY()) / 2; }
engine::Point toPoints(float x, float y) { return canvasToPoints({x, y}); }

} // namespace layout
