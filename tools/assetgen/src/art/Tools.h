#pragma once

#include <cairo.h>

#include "../core/Geometry.h"

namespace assetgen {

enum class ToolKind {
    WaterSpray,
    TongueCleaner,
    GermSpray,     // phase one's germ killer: nozzle at the upper left
    Toothbrush,    // lies flat, head on the left, bristles up
    SuctionBent,   // phase one's suction: tip at the upper left
    Drill,         // the whole handpiece, for icons
    Bandaid,
    IcePack,
    Tweezers,
    Whitener,
    SuctionStraight,
    Syringe,
    LaserPen,
    OintmentTube,
    GermZapper,
};

// Draws the tool filling a local box of the given size (origin top left). Unless said above, the
// working tip is at the top centre, where the game's hit rules look for it.
void drawTool(cairo_t* cr, ToolKind kind, Size box);

// The tweezers in both states: open to take a piece, closed while holding one.
void drawTweezers(cairo_t* cr, Size box, bool closed);

// The natural proportions of each tool, used when it stands alone as an icon.
Size naturalToolSize(ToolKind kind);

// A tool fitted into a box, centred and kept in proportion (for icons on buttons and cards).
void drawToolIcon(cairo_t* cr, ToolKind kind, Point centre, double maxWidth, double maxHeight, double tilt = 0);

}  // namespace assetgen
