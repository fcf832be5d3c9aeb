#pragma once

#include "app/SceneFlow.h"

#include <engine/Point.h>

// An open rectangle on the canvas: a point on an edge lies outside.
struct OpenWindow {
    float left, right, bottom, top;
    bool contains(engine::Point canvas) const {
        return left < canvas.x && canvas.x < right && bottom < canvas.y && canvas.y < top;
    }
};

// One laser machine of phase three: where it stands, where it docks on the mouth and which
// close-up its zoom slider opens.
struct LaserRow {
    const char* image;
    engine::Point home; // canvas
    // Where the finger holds it: the machine's head.
    engine::Point anchor;
    // The finger inside this window docks the laser, during the drag.
    OpenWindow dockWindow;
    engine::Point dockAt; // canvas
    // The scene's pendingCloseUp once this laser's slider is through.
    int pendingCloseUp;
    flow::CloseUp closeUp;
};
