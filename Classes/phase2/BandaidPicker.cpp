/*
 * Builds an overlay of band-aid buttons and scales it in and out of view. build must run first: it
 * hands the finished layer to the scene, which then owns it, and keeps plain pointers that open,
 * close and design use afterwards.
 */
#include "phase2/BandaidPicker.h"

#include "app/Layout.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekString.h"

#include <engine/Menu.h>
#include <engine/Sprite.h>

#include <layout/Playarea2.h>

#include <cmath>

namespace {

namespace table = layout::playarea2;

void addBackdrop(engine::Node& layer, const char* image) {
    auto sprite = engine::Sprite::create(image);
    sprite->setScale(layout::plainScaleX(), layout::plainScaleY());
    sprite->setPosition(layout::toPoints(table::kPanelCentre));
    layer.addChild(std::move(sprite));
}

} // namespace

void BandaidPicker::build(engine::Node& scene, int zOrder, const engine::MenuCallback& onItem) {
    auto picker = engine::Layer::create();
    picker->setPosition(0, 0);
    addBackdrop(*picker, "bandaid-bg-back.png");
    addBackdrop(*picker, "bandaid-bg.png");

    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    const float sx = layout::plainScaleX();
    const float sy = layout::plainScaleY();
    // Whole points between columns.
    const float step = std::floor(table::kPickerColumnStep * sx);
    for (int n = 1; n <= kDesigns; ++n) {
        const std::string image = VekString::stringWithFormat("bandaid (%d).png", n).fetchstring();
        auto item = engine::MenuItemImage::create(image, image, onItem);
        item->setTag(n);
        item->setScale(sx, sy);
        // Numbers run from 1 and cells from 0: with five columns, design 8 has index 7 and lands
        // in column 2, row 1.
        const int column = (n - 1) % table::kPickerColumns;
        const int row = (n - 1) / table::kPickerColumns;
        item->setPosition(table::kPickerFirstColumnX * sx + static_cast<float>(column) * step, table::kPickerRowY[row] * sy);
        // Stored before the move below empties item.
        designs_[static_cast<std::size_t>(n - 1)] = item.get();
        menu->addChild(std::move(item));
    }
    auto close = engine::MenuItemImage::create("close-button.png", "close-button.png", onItem);
    close->setTag(kCloseTag);
    close->setScale(layout::meanScale());
    close->setPosition(layout::toPoints(table::kPickerClose));
    closeItem = close.get();
    menu->addChild(std::move(close));
    picker->addChild(std::move(menu));

    layer = picker.get();
    scene.addChild(std::move(picker), zOrder);
    // The scene holds the layer by now, so the plain pointer is still valid.
    layer->setScale(0);
}

void BandaidPicker::open() { scaleTo(1); }

void BandaidPicker::close() { scaleTo(0); }

// A close that follows an open at once ends closed.
void BandaidPicker::scaleTo(float scale) {
    // Without this, a growing and a shrinking action would both set the scale when open and close
    // follow each other quickly.
    layer->stopAllActions();
    layer->runAction(VekScaleTo::applyScale(kGrowSeconds, scale, scale));
}

// Null for a number outside the range, such as kCloseTag, and for every number before build has
// run.
engine::MenuItem* BandaidPicker::design(int n) const {
    return n >= 1 && n <= kDesigns ? designs_[static_cast<std::size_t>(n - 1)] : nullptr;
}
