/*
 * Builds the table that tells the store how to check each persisted key: eight fixed keys, then
 * four flags for each of the twelve progress items, 8 + 4 x 12 = 56 entries.
 */
#include "app/KeyRules.h"

#include "app/GameLanguage.h"
#include "app/Keys.h"

namespace {

using engine::KeyRule;
using engine::ValueType;

constexpr KeyRule kFlag{.type = ValueType::Bool};
// Progress keys carry an index 0..11: the reset clears all twelve of each.
constexpr int kEmojiCount = 12;

} // namespace

engine::KeyRules keyRules() {
    // The language id accepts 0..10 and names English as its fallback, so a stored 11 reads as 10
    // and not as 0, which is Chinese.
    engine::KeyRules rules{
        {keys::ScaleRatio, {.type = ValueType::Float}},
        {keys::AdGravityBottom, kFlag},
        {keys::IsLocalAppLanguage, kFlag},
        {keys::MyMultiLanguageID, {.type = ValueType::Int, .min = 0, .max = kLanguageCount - 1, .fallback = kEnglish}},
        {keys::IsAdColonyAdAvailable, kFlag},
        {keys::IsDoneBrush, kFlag},
        {keys::IsGermDone, kFlag},
        {keys::Emoji, {.type = ValueType::Int, .min = 0, .max = kEmojiCount}},
    };
    // Uses the same key functions as the code that writes progress, so the names cannot drift
    // apart.
    for (int i = 0; i < keys::kProgressItems; ++i)
        for (const std::string& key : {keys::playArea1Injury(i), keys::playArea2Injury(i),
                                       keys::joystickInjuryCleared(i), keys::injuryCleared(i)})
            rules[key] = kFlag;
    return rules;
}
