#pragma once

#include "AllocationCounter.h"

namespace bench {
// Called by operator new: keeps the caller's stack while recording is on.
void recordAllocationSite();
} // namespace bench
