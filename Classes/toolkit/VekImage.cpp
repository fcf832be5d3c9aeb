/*
 * Sets up the sprite fully before attaching it, and takes the raw pointer to return before the
 * move gives up ownership.
 */
#include "toolkit/VekImage.h"

#include <engine/Log.h>

VekImage* VekImage::imageAdd(engine::Node* parent, const std::string& file, float x, float y) {
    if (!parent) {
        engine::log("VekImage::imageAdd: no parent for \"%s\"", file.c_str());
        return nullptr;
    }
    auto image = make<VekImage>();
    image->setTexture(file);
    image->setPosition(x, y);
    VekImage* placed = image.get();
    parent->addChild(std::move(image));
    return placed;
}
