/*
 * Turns a language code into its position in a sorted constant table by linear search. The match
 * is exact, so "EN" or "en-US" counts as unlisted and gives 13.
 */
#include "app/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {
constexpr std::array<std::string_view, 55> kDeviceLanguages{
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};
// Must stay the position of "en" in the table above: inserting a code before it shifts this index
// and every later one, including those gameLanguageFromDeviceIndex compares against.
constexpr int kEnglish = 13;
} // namespace

int deviceLanguageIndex(std::string_view code) {
    auto found = std::find(kDeviceLanguages.begin(), kDeviceLanguages.end(), code);
    if (found == kDeviceLanguages.end()) return kEnglish;
    return static_cast<int>(std::distance(kDeviceLanguages.begin(), found));
}
