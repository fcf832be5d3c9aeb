/*
 * Fills a sheet's card with a grid of numbered design buttons and a close button, all reporting to
 * one callback. The build step must come before opening or closing, since both use the menu and
 * sheet it sets up. Opening and closing switch touch for the whole menu along with the sheet's
 * movement. The node tree owns the items, and the pointers kept here only refer to them.
 */
#include "phase2/BandaidPicker.h"

#include "app/Layout.h"
#include "toolkit/VekString.h"

#include <engine/Menu.h>

#include <layout/Playarea2.h>

#include <cmath>

namespace table = layout::playarea2;

void BandaidPicker::build(engine::Node& scene, int zOrder, const engine::MenuCallback& onItem) {
    sheet.build(scene, zOrder, SheetSettings{.dim = "bandaid-bg-back.png",
                                             .frame = "bandaid-bg.png",
                                             .openSeconds = kGrowSeconds,
                                             .closeSeconds = kGrowSeconds,
                                             .openScale = table::kPickerCardScale});
    layer = sheet.card;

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
        // Designs fill row by row: with five columns, n = 7 gives column 1, row 1, the second
        // place in the second row.
        const int column = (n - 1) % table::kPickerColumns;
        const int row = (n - 1) / table::kPickerColumns;
        item->setPosition(table::kPickerFirstColumnX * sx + static_cast<float>(column) * step, table::kPickerRowY[row] * sy);
        // The pointer is taken before the move below empties item.
        designs_[static_cast<std::size_t>(n - 1)] = item.get();
        menu->addChild(std::move(item));
    }
    auto close = engine::MenuItemImage::create("close-button.png", "close-button.png", onItem);
    close->setTag(kCloseTag);
    close->setScale(layout::meanScale());
    close->setPosition(layout::toPoints(table::kPickerClose));
    closeItem = close.get();
    menu->addChild(std::move(close));
    menu_ = menu.get();
    layer->addChild(std::move(menu));
}

void BandaidPicker::open() {
    // close() leaves the menu disabled, so without this a reopened card would ignore taps.
    menu_->setEnabled(true);
    sheet.open();
}

// A second tap on the close item, or on a design as the card shrinks, does nothing.
void BandaidPicker::close() {
    menu_->setEnabled(false);
    sheet.close();
}

engine::MenuItem* BandaidPicker::design(int n) const {
    // Numbers start at 1 but the array at 0; kCloseTag, like others out of range, gives null.
    return n >= 1 && n <= kDesigns ? designs_[static_cast<std::size_t>(n - 1)] : nullptr;
}
