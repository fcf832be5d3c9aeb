#pragma once

#include <engine/RenderQueue.h>
#include <engine/Renderer.h>
#include <engine/Size.h>

namespace engine {

// Where the window shows more than the design area, fills the bands beyond it. A backdrop is a
// quad drawn upright over as much of the design area as the window shows, give or take a couple
// of points; every one is carried into the bands in drawing order (the scene's backdrop, then a
// sheet that dims it for an overlay), the first four. A backdrop with a bleed (BackdropBleed.h)
// draws its scene there, and beyond the bleed, sideways, its tile repeated; one without (a flat
// dimming sheet) stretches its edge rows up and down or its edge columns left and right. Any
// other upright drawing with a bleed (furniture running off the picture) draws it there too, in
// drawing order. Without a backdrop the bands stay the clear colour. The band quads go first, behind
// everything else.
void fillBackdropBands(RenderQueue& queue, const Viewport& viewport, Size design);

} // namespace engine
