#include "phase2/Phase2Rows.h"

#include "phase2/Playarea2.h"

#include <algorithm>

std::vector<ToolRow> phase2ToolRows() {
    return {
        {.tag = Playarea2::kDrillTag, .shelfImage = "Self_Button_6.png", .shelfAt = {116, 187},
         .sound = {.file = "tooth Drill.mp3"}, .hintCard = 6,
         // The finger holds the grip's upper right; the spinning head rides above it.
         .inHand = {{.image = "btn06-dent-dust-remover.png", .home = {90, 86}, .anchor = {0.9f, 0.9f}},
                    {.image = "btn06-dent-dust-remover-ani01.png", .home = {100, 232}}}},
        {.tag = Playarea2::kBandaidTag, .shelfImage = "Self_Button_7.png", .shelfAt = {233, 168},
         .sound = {.file = "band - aid button.mp3", .loop = false}, .hintCard = 7,
         .inHand = {{.image = "Bandaid_Used_5.png", .home = {233, 168}}}},
        {.tag = Playarea2::kIceTag, .shelfImage = "Self_Button_8.png", .shelfAt = {377, 140},
         .sound = {.file = "ice.mp3"}, .hintCard = 8,
         .inHand = {{.image = "btn08-ice.png", .home = {363, 142}}}},
        {.tag = Playarea2::kTweezersTag, .shelfImage = "Self_Button_9.png", .shelfAt = {534, 187}, .hintCard = 9,
         .inHand = {{.image = "plucker02.png", .home = {531, 149}}}},
        {.tag = Playarea2::kWhitenerTag, .shelfImage = "Self_Button_10.png", .shelfAt = {670, 195}, .itemScale = ItemScale::Mean,
         .sound = {.file = "teeth whitener.mp3"}, .hintCard = 10,
         .inHand = {{.image = "teeth-whitner-round-ani.png", .home = {657, 270}, .scale = ItemScale::Mean},
                    {.image = "teeth-whitner.png", .home = {657, 144}}}},
    };
}

const ToolSelection* toolSelection(int tag) {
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

const std::vector<GlassRecord>& glassRecords() {
    static const std::vector<GlassRecord> kRecords = {
        {4, {510, 410}, {530, 430}, {-40, 20}, {230, 370}, &FaceOperations<PhaseScene>::RightEyeCloseAnimation,
         kLineSqueal, true, 0},
        {6, {325, 330}, {360, 364}, {-40, 0}, {270, 370}, &FaceOperations<PhaseScene>::LeftEyeCloseAnimation, 0, false,
         0},
        {5, {290, 370}, {320, 390}, {-40, 0}, {245, 390}, &FaceOperations<PhaseScene>::LeftEyeCloseAnimation, 0, false,
         kLineHurts},
    };
    return kRecords;
}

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
