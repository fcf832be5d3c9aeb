#pragma once

#include <layout/Canvas.h>

#include <cstddef>

// Phase one: its shelf of tools, the troubles in and around the mouth and the reach of each
// tool. Canvas units; a reach is a width and height from a corner of the tool's box, negative
// to the left or down.
namespace layout::playarea1 {

// One tool of the shelf. Tool n (from 1, left to right) shows "Phase1_Self_Item_n.png" on the
// shelf and "Phase1_Used_Tool_n.png" in the hand.
struct Tool {
    Spot shelfAt;
    // Where it waits, clear, until picked.
    Spot home;
    Spot anchor{0.5f, 0.5f};
    // Loops while the tool is out; none without a file.
    const char* sound = nullptr;
    // Started paused, for the drag to resume and pause.
    bool soundStartsPaused = false;
    // This scene's hint card, from 1.
    int hintCard = 0;
};

inline constexpr Tool kTools[] = {
    {.shelfAt = {105, 187}, .home = {107, 107}, .anchor = {0.5f, 0.9f}, .sound = "shower.mov", .hintCard = 1},
    {.shelfAt = {220, 188}, .home = {199, 171}, .sound = "tongue cleaner.mp3", .soundStartsPaused = true, .hintCard = 2},
    {.shelfAt = {377, 183}, .home = {368, 198}, .hintCard = 3},
    {.shelfAt = {528, 187}, .home = {523, 150}, .sound = "teeth brush.mp3", .soundStartsPaused = true, .hintCard = 4},
    {.shelfAt = {665, 195}, .home = {662, 143}, .anchor = {0.5f, 0.9f}, .sound = "mucus sucksion tool.mp3", .hintCard = 5},
};
inline constexpr std::size_t kToolCount = std::size(kTools);
constexpr const Tool& tool(int number) { return kTools[static_cast<std::size_t>(number - 1)]; }

// The image "Hint_Tool_%d.png" each of this scene's hint cards shows, card 1 first.
inline constexpr int kHintCardImages[] = {1, 2, 3, 4, 5};

// The troubles.
inline constexpr Spot kMucus{396, 564};
inline constexpr Spot kMouthWater{399, 473};
inline constexpr Spot kSores[] = {{354, 461}, {466, 449}, {407, 507}};
inline constexpr Spot kGerms[] = {{302, 491}, {393, 425}, {466, 513}};
inline constexpr Spot kBubbles[] = {{520, 566}, {480, 593}, {504, 579}, {463, 597}, {440, 610}, {409, 610},
                                    {383, 614}, {354, 615}, {325, 608}, {305, 597}, {279, 585}};

// Above this height a finger moves no tool.
inline constexpr float kHighestFinger = 834;

// The spray: its jet leaves the nozzle this far from the finger; the jet reaches from the top
// middle of the spray's box; a finger inside the window fills the mouth with water.
inline constexpr Spot kSprayOffset{15, 143};
inline constexpr Spot kJetReach{50, 20};
inline constexpr Window kRinseWindow{{215, 250}, {420, 350}};
// The tongue cleaner meets a band from a sore's top middle, to the right by the sore's right
// edge's x and this far down.
inline constexpr float kSoreBandDepth = 50;
// The germ killer's nozzle, from the top left of its box.
inline constexpr Spot kNozzleReach{30, -30};
// The toothbrush's bristles, from the middle of its box's left edge.
inline constexpr Spot kBristlesReach{30, 30};
// The suction tip: from the left edge of its box, this far below its top (in the x factor),
// reaching left over the water and, further, over the mucus.
inline constexpr float kSuctionTipDrop = 30;
inline constexpr Spot kWaterReach{-30, 30};
inline constexpr Spot kMucusReach{-40, 40};

} // namespace layout::playarea1
