#pragma once

#include <string>

// The game's own languages, by id: 0 Chinese, 1 French, 2 German, 3 Spanish, 4 Russian,
// 5 Korean, 6 Japanese, 7 Dutch, 8 Arabic, 9 Hindi, 10 English (and every other language).
inline constexpr int kLanguageCount = 11;
inline constexpr int kEnglish = 10;

// The game language of a device language index; English for any unlisted one.
int gameLanguageFromDeviceIndex(int deviceIndex);
// The home title image of a game language; the English title for any other value.
std::string titleImage(int languageId);
