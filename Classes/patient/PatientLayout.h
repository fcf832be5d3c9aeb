#pragma once

#include <layout/Patients.h>

// The rig's positions come from the patients table the asset build draws the parts around.
using layout::kDefaultPositions;
using layout::kPatientCount;
using layout::RigPositions;
using layout::Seat;
