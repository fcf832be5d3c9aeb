/*
 * Draws each reward design twice, band-aids first and then emojis, and hands each picture to the
 * writer under a name carrying the design's number.
 */
#include "RewardAssets.h"

#include <cmath>
#include <string>

#include "../core/Canvas.h"
#include "../core/Paint.h"
#include "../core/Placement.h"
#include "Bandaid.h"
#include "Emoji.h"

namespace assetgen {

void buildRewards(AssetWriter& out) {
    for (int n = 1; n <= kBandaidDesigns; ++n) {
        const std::string number = std::to_string(n);
        out.image("band-aids", "bandaid (" + number + ").png", renderLocalWithin({100, 230}, [n](cairo_t* cr) {
            SavedState s(cr);
            // The quarter turn alone would put the strip at x -92 to -8, off the image; shifted
            // first, local (x, y) lands on (100 - y, x), so it stands upright from 8 to 92 across.
            cairo_translate(cr, 100, 0);
            cairo_rotate(cr, M_PI / 2);
            drawBandaid(cr, n, {0, 8}, {230, 84});
        }));
        out.image("band-aids", "Bandaid_Used_" + number + ".png",
                  renderLocalWithin({140, 52}, [n](cairo_t* cr) { drawBandaid(cr, n, {0, 0}, {140, 52}); }));
    }
    // Counts from 1, since n is both the design drawn and the number in the file name.
    for (int n = 1; n <= kEmojiCount; ++n) {
        const std::string number = std::to_string(n);
        out.image("emojis", "Small_Emoji_" + number + ".png",
                  renderLocalWithin({150, 150}, [n](cairo_t* cr) { drawEmoji(cr, n, {75, 75}, 72); }));
        out.image("emojis", "Big_Emoji_" + number + ".png",
                  renderLocalWithin({220, 220}, [n](cairo_t* cr) { drawEmoji(cr, n, {110, 110}, 106); }));
    }
}

}  // namespace assetgen
