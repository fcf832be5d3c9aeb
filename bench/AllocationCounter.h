#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>

// Counts every heap allocation made through operator new in this program (the bench replaces
// the global operators; nothing else in the tree does).
namespace bench {
std::uint64_t allocationCount();

// While on, every allocation's call stack is kept with the number of the frame it fell in, so
// that the sites of chosen frames can be named afterwards. Off by default: a backtrace costs
// far more than the allocation.
void recordAllocationSites(bool on);
void setAllocationFrame(std::uint64_t frame);
// The recorded sites of the frames `counted` accepts, most allocations first, named through
// addr2line (function, file and line, inlined calls included).
void printAllocationSites(std::FILE* out, const std::function<bool(std::uint64_t frame)>& counted, int sites);
} // namespace bench
