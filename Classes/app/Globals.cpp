#include "app/Globals.h"

#include <layout/Canvas.h>

int SelectedCharacter;
int isPlaySound;
int LanguageID;
float ScalePixels;
const engine::Point OUTXY = layout::kOffScreenSpot;
int isOpenMore;
bool isMainScreen;
std::weak_ptr<engine::Node> lng, lng1, lng2, lng3, lng4, lng5, lng6, lng7;

// The start values are written once, here; the process takes them before main.
void resetGameGlobals() {
    SelectedCharacter = 1;
    isPlaySound = 1;
    LanguageID = 10;
    ScalePixels = 100.0f;
    isOpenMore = 0;
    isMainScreen = false;
    for (auto* overlay : {&lng, &lng1, &lng2, &lng3, &lng4, &lng5, &lng6, &lng7}) overlay->reset();
}

namespace {
const bool started = (resetGameGlobals(), true);
}
