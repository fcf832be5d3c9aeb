#pragma once

#include <engine/RenderQueue.h>
#include <engine/Renderer.h>
#include <engine/Size.h>

namespace engine {

// Where the window is taller than the design area maps to, fills the bands above and below
// with the backdrop's colours: its top row stretched up, its bottom row stretched down. The
// backdrop is the first quad drawn that is upright and covers the design area as far as the
// window shows it; without one the bands stay the clear colour. The band quads go first,
// behind everything.
void fillBackdropBands(RenderQueue& queue, const Viewport& viewport, Size design);

} // namespace engine
