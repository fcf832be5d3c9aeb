#pragma once

#include <string>
#include <vector>

#include "Canvas.h"
#include "Psnr.h"

namespace assetgen {

// The smallest PNG of a canvas that every image on it (one region, or each image of an atlas
// page) still matches to at least kLeastPsnr: a palette of at most 256 colours (dithered when it
// is thin), colour kept within a few levels, or else lossless. The same pixels give the same bytes.
struct CompactPng {
    std::string bytes;
    // The drawing itself, for a review copy to measure the shipped one against.
    std::string lossless;
    // "palette", "palette dithered", "within N" (each colour channel within N levels, opacity
    // exact) or "lossless".
    std::string encoding;
    // Each region's PSNR against the drawing, in the order given; infinity when lossless.
    std::vector<double> psnr;
    // What each encoding tried came to: bytes and least PSNR, for the record.
    std::string tried;
};

// `padding` pixels round each region are its copies of its own edge: weighted as the region.
CompactPng compactPng(const Canvas& canvas, const std::vector<Region>& regions, int padding = 0);

}  // namespace assetgen
