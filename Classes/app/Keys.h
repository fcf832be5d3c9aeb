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

// Items 0 to 11 of the treatment have each a key of these four.
inline constexpr int kProgressItems = 12;
// The key of a numbered item: the reference stays valid until the next call with a number
// beyond kProgressItems.
using ProgressKey = const std::string& (*)(int item);
// "PlayArea1_%d_Injury"
const std::string& playArea1Injury(int item);
// "PlayArea2_%d_Injury"
const std::string& playArea2Injury(int item);
// "Joystick_Injury_%d_Cleared"
const std::string& joystickInjuryCleared(int target);
// "Injury_%d_Cleared"
const std::string& injuryCleared(int target);

} // namespace keys
