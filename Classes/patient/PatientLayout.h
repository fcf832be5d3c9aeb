#pragma once

#include <layout/Rig.h>

// The rig's positions come from the table the asset build draws the parts around.
using layout::defaultPositions;
using layout::RigPositions;
using layout::Seat;
using layout::seatedPositions;
