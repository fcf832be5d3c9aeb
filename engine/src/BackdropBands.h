#pragma once

#include <engine/RenderQueue.h>
#include <engine/Renderer.h>
#include <engine/Size.h>

namespace engine {

// Where the window shows more than the design area, fills the bands beyond it with the
// backdrop's colours: above and below, its top row stretched up and its bottom row down; left
// and right, its left column stretched left and its right column right. A backdrop is a quad
// drawn upright over as much of the design area as the window shows, give or take a couple of
// points; every one is carried into the bands in drawing order (the scene's backdrop, then a
// sheet that dims it for an overlay), the first four. Without one the bands stay the clear
// colour. The band quads go first, behind everything else.
void fillBackdropBands(RenderQueue& queue, const Viewport& viewport, Size design);

} // namespace engine
