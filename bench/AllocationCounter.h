#pragma once

#include <cstdint>

// Counts every heap allocation made through operator new in this program (the bench replaces
// the global operators; nothing else in the tree does).
namespace bench {
std::uint64_t allocationCount();
} // namespace bench
