/*
 * Maps device language indexes to the game's own ids and ids to title images, both through one
 * table whose row position is the id. English has no row and is what both lookups fall back to.
 */
#include "app/GameLanguage.h"

#include <array>
#include <utility>

namespace {
// Device language index and title image of each game language but English, by id.
constexpr std::array<std::pair<int, const char*>, 10> kLanguages{{
    {54, "tital_Chinese.png"},
    {19, "tital_French.png"},
    {10, "tital_German.png"},
    {15, "tital_Spanish.png"},
    {41, "tital_Russian.png"},
    {29, "tital_Korian.png"},
    {26, "tital_Japanese.png"},
    {34, "tital_Dutch.png"},
    {2, "tital_Arbic.png"},
    {21, "tital_Hindi.png"},
}};
} // namespace

// Device index 19 sits in row 1, so it gives 1; index 13 is in no row and gives 10.
int gameLanguageFromDeviceIndex(int deviceIndex) {
    for (std::size_t id = 0; id < kLanguages.size(); ++id)
        if (kLanguages[id].first == deviceIndex) return static_cast<int>(id);
    return kEnglish;
}

std::string titleImage(int languageId) {
    if (languageId >= 0 && languageId < static_cast<int>(kLanguages.size())) return kLanguages[static_cast<std::size_t>(languageId)].second;
    return "Home_pellwick_Title_English.png";
}
