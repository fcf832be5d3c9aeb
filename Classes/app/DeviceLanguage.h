#pragma once

#include <string_view>

// Position of a two-letter language code in the game's fixed list of device languages,
// 0..54; a code that is not listed gives 13, the index of "en".
int deviceLanguageIndex(std::string_view code);
