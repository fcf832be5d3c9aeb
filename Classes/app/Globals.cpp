#include "app/Globals.h"

int SelectedCharacter = 1;
int isPlaySound = 1;
int LanguageID = 10;
float ScalePixels = 100.0f;
const engine::Point OUTXY{100000, 1000000};
int isOpenMore = 0;
bool isMainScreen = false;
std::weak_ptr<engine::Node> lng, lng1, lng2, lng3, lng4, lng5, lng6, lng7;
