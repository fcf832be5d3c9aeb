#pragma once

#include "app/Layout.h"

#include <engine/Node.h>

// The two scales a treatment scene gives its sprites and items.
enum class ItemScale {
    // Window / canvas in each axis.
    Plain,
    // The mean of the two, for what must keep its shape.
    Mean,
};

inline void applyItemScale(engine::Node& node, ItemScale scale) {
    if (scale == ItemScale::Mean)
        node.setScale(layout::meanScale());
    else
        node.setScale(layout::plainScaleX(), layout::plainScaleY());
}
