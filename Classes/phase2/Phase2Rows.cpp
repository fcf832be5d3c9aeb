/*
 * Supplies the fixed data that drives a treatment phase: which sprites a tool shows, which face
 * and line a pick starts, how each glass piece behaves and which sound file each line number
 * means. The tables refer to one another by tool tag and line number, so a change to one must be
 * carried through the others.
 */
#include "phase2/Phase2Rows.h"

#include "phase2/Playarea2.h"

#include <layout/Playarea2.h>

#include <algorithm>

namespace table = layout::playarea2;

// Builds a new vector on each call. Sprites listed later in a row are drawn over earlier ones, so
// the whitener itself covers its ring. The band-aid sound plays once instead of looping, and the
// tweezers have no sound of their own.
std::vector<ToolRow> phase2ToolRows() {
    return {
        {.tag = Playarea2::kDrillTag, .shelfImage = "Self_Button_6.png", .shelfAt = table::kDrillShelf,
         .sound = {.file = "tooth Drill.mp3"}, .hintCard = table::kDrillCard,
         // The finger holds the grip's upper right; the spinning head rides above it.
         .inHand = {{.image = "btn06-dent-dust-remover.png", .home = table::kDrillHome, .anchor = table::kDrillAnchor},
                    {.image = "btn06-dent-dust-remover-ani01.png", .home = table::kDrillHeadHome}}},
        {.tag = Playarea2::kBandaidTag, .shelfImage = "Self_Button_7.png", .shelfAt = table::kBandaidShelf,
         .sound = {.file = "band - aid button.mp3", .loop = false}, .hintCard = table::kBandaidCard,
         .inHand = {{.image = "Bandaid_Used_5.png", .home = table::kBandaidHome}}},
        {.tag = Playarea2::kIceTag, .shelfImage = "Self_Button_8.png", .shelfAt = table::kIceShelf,
         .sound = {.file = "ice.mp3"}, .hintCard = table::kIceCard,
         .inHand = {{.image = "btn08-ice.png", .home = table::kIceHome}}},
        {.tag = Playarea2::kTweezersTag, .shelfImage = "Self_Button_9.png", .shelfAt = table::kTweezersShelf,
         .hintCard = table::kTweezersCard,
         .inHand = {{.image = "plucker02.png", .home = table::kTweezersHome}}},
        {.tag = Playarea2::kWhitenerTag, .shelfImage = "Self_Button_10.png", .shelfAt = table::kWhitenerShelf,
         .itemScale = ItemScale::Mean,
         .sound = {.file = "teeth whitener.mp3"}, .hintCard = table::kWhitenerCard,
         .inHand = {{.image = "teeth-whitner-round-ani.png", .home = table::kWhitenerRingHome, .scale = ItemScale::Mean},
                    {.image = "teeth-whitner.png", .home = table::kWhitenerHome}}},
    };
}

// Returns null for a tag without a row, so callers must check. A found row lives in a static table
// and stays valid after the call.
const ToolSelection* toolSelection(int tag) {
    // Each row lists tag, expression, line and done keys. The keys 0 to 9 each belong to one tool;
    // the tweezers' 4, 5 and 6 match the three glass pieces.
    static const ToolSelection kSelections[] = {
        {Playarea2::kDrillTag, &FaceOperations<PhaseScene>::SadExpression, kLineChocolates, {0, 1, 2, 3}},
        {Playarea2::kBandaidTag, &FaceOperations<PhaseScene>::HappyExpression, kLineBandaid, {8}},
        {Playarea2::kIceTag, &FaceOperations<PhaseScene>::HappyExpression, kLineSore, {7}},
        {Playarea2::kTweezersTag, &FaceOperations<PhaseScene>::EyeBlinkingExpression, kLineGlass, {4, 5, 6}},
        {Playarea2::kWhitenerTag, &FaceOperations<PhaseScene>::ConfusedExpression, kLineWhiten, {9}},
    };
    const auto* found = std::find_if(std::begin(kSelections), std::end(kSelections),
                                     [tag](const ToolSelection& s) { return s.tag == tag; });
    return found == std::end(kSelections) ? nullptr : found;
}

// The first piece squeals and has its key written while it is held; the other two are keyed on the
// plate, and the third also gets a line there. A 0 can mean no line because real lines start at 1.
const std::vector<GlassRecord>& glassRecords() {
    static const std::vector<GlassRecord> kRecords = {
        {table::kGlass[0], &FaceOperations<PhaseScene>::RightEyeCloseAnimation, kLineSqueal, true, 0},
        {table::kGlass[1], &FaceOperations<PhaseScene>::LeftEyeCloseAnimation, 0, false, 0},
        {table::kGlass[2], &FaceOperations<PhaseScene>::LeftEyeCloseAnimation, 0, false, kLineHurts},
    };
    return kRecords;
}

// The order must match Phase2Line: the sixth entry is kLineSore, which is 6. A line inserted here
// without its enumerator would shift every later one.
std::vector<std::string> phase2Lines() {
    return {
        "Oops ! Still my mouth is stinky.mp3",
        "remove chocolates from the teeth.mp3",
        "Band-aid for scar .mp3",
        "Choose a cool band-aid.mp3",
        "it'll take time to heal.mp3",
        "ahh sore on my  tongue !!.mp3",
        "its so cold ! .mp3",
        "please remove glass pieces.mp3",
        "Oooooh ! It hurts.mp3",
        "Eeeeeh !!!.mp3",
        "Whiten up my teeth please.mp3",
    };
}
