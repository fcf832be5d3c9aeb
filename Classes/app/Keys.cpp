#include "app/Keys.h"

namespace keys {

std::string playArea1Injury(int item) { return "PlayArea1_" + std::to_string(item) + "_Injury"; }
std::string playArea2Injury(int item) { return "PlayArea2_" + std::to_string(item) + "_Injury"; }
std::string joystickInjuryCleared(int target) { return "Joystick_Injury_" + std::to_string(target) + "_Cleared"; }
std::string injuryCleared(int target) { return "Injury_" + std::to_string(target) + "_Cleared"; }

} // namespace keys
