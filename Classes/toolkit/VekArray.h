#pragma once

#include "toolkit/VekString.h"

#include <cstddef>
#include <vector>

// An ordered list of strings, filled one by one (frame names for VekFrameAnimation).
class VekArray {
public:
    // Keeps its own copy, so the caller's string may go away.
    void setObject(VekString object);

    std::size_t count() const { return objects_.size(); }
    std::vector<VekString>::const_iterator begin() const { return objects_.begin(); }
    std::vector<VekString>::const_iterator end() const { return objects_.end(); }

private:
    std::vector<VekString> objects_;
};
