#pragma once

#include <string>

// Names of the persisted user-default keys.
namespace keys {

inline constexpr const char* ScaleRatio = "Scale_Ratio";
inline constexpr const char* AdGravityBottom = "Ad_Gravity_Bottom";
inline constexpr const char* IsLocalAppLanguage = "IsLocalAppLanguage";
inline constexpr const char* MyMultiLanguageID = "MyMultiLanguageID";
inline constexpr const char* IsAdColonyAdAvailable = "isAdColonyAdAvailable";
inline constexpr const char* IsDoneBrush = "isDoneBrush";
inline constexpr const char* IsGermDone = "isGermDone";
inline constexpr const char* Emoji = "Emoji";

// "PlayArea1_%d_Injury"
std::string playArea1Injury(int item);
// "PlayArea2_%d_Injury"
std::string playArea2Injury(int item);
// "Joystick_Injury_%d_Cleared"
std::string joystickInjuryCleared(int target);
// "Injury_%d_Cleared"
std::string injuryCleared(int target);

} // namespace keys
