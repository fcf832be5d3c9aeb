#pragma once

#include <engine/Sprite.h>

#include <string>

// A sprite the scenes place and scale in one call each.
class VekImage : public engine::Sprite {
public:
    // A sprite of the image at (x, y) points, added to the parent with the default z-order.
    // The parent owns it; without a parent nothing is built (and a log line says so).
    static VekImage* imageAdd(engine::Node* parent, const std::string& file, float x, float y);

    void applyScale(float scale) { setScale(scale); }
    void applyScaleX(float scale) { setScaleX(scale); }
    void applyScaleY(float scale) { setScaleY(scale); }

    const char* kind() const override { return "VekImage"; }
};
