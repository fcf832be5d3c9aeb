#pragma once

#include "app/PhaseScene.h"
#include "patient/FaceOperations.h"
#include "treatment/ToolShelf.h"

#include <layout/Playarea2.h>

#include <string>
#include <vector>

// The tables of phase two: its shelf, what picking each tool starts, the glass pieces, the lines.

using FaceOperation = void (FaceOperations<PhaseScene>::*)(float);

// The shelf with the sprites each tool shows in the hand, in drawing order.
std::vector<ToolRow> phase2ToolRows();

// What picking a tool starts besides the shelf's shared steps.
struct ToolSelection {
    int tag;
    // Played at once and every 5 s while the tool is out, unless another expression shows.
    FaceOperation expression;
    // Said on picking, unless every key listed already reads true.
    int line;
    std::vector<int> doneKeys;
};
const ToolSelection* toolSelection(int tag);

// One glass piece as the tweezers meet it; the handlers visit them in table order.
struct GlassRecord {
    layout::playarea2::Glass place;
    FaceOperation wink;
    // Said on every move while held, 0 for none.
    int lineWhileHeld;
    // Its key is written on every move while held, else when it lands on the plate.
    bool keyedWhileHeld;
    // Said when it lands on the plate, 0 for none.
    int lineOnPlate;
};
const std::vector<GlassRecord>& glassRecords();

// The patient's lines, numbered from 1.
std::vector<std::string> phase2Lines();

enum Phase2Line {
    kLineStinky = 1,
    kLineChocolates,
    kLineBandaid,
    kLineChooseBandaid,
    kLineHeal,
    kLineSore,
    kLineCold,
    kLineGlass,
    kLineHurts,
    kLineSqueal,
    kLineWhiten,
};
