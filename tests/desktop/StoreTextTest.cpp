/*
 * Compares the text that writeStoreText produces with an nlohmann::json dump of the same values,
 * byte for byte. A local helper builds the reference text from each map, and one test takes a
 * table of maps through both writers, reusing a single output string from case to case.
 */
#include <engine/desktop/StoreText.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

using Values = std::map<std::string, engine::KeyValueUserDefaults::Value>;

// What the store wrote before it wrote its own text: the file must not change a byte.
std::string asNlohmannWrites(const Values& values) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        const float* f = std::get_if<float>(&value);
        // The json library would dump a non-finite float as null, so its key is left out
        // altogether.
        if (f && !std::isfinite(*f)) continue;
        // A float widens to double on its way into the json, so 0.1f is written as
        // 0.10000000149011612.
        object[key] = std::visit([](auto v) { return nlohmann::json(v); }, value);
    }
    return object.dump(2) + "\n";
}

TEST(StoreTextTest, WritesWhatNlohmannWritesForEveryKindOfValue) {
    const std::vector<Values> cases{
        {},
        {{"Emoji", 3}},
        {{"IsLocalAppLanguage", true}, {"isDoneBrush", false}, {"MyMultiLanguageID", -2147483647 - 1}},
        {{"a", 0.0f}, {"b", -0.0f}, {"c", 1.0f}, {"d", 0.5f}, {"e", 0.1f}, {"f", -3.25f}},
        {{"g", 1e-4f}, {"h", 1e-5f}, {"i", 0.00012345f}, {"j", 123456.0f}, {"k", 1e15f}, {"l", 1e16f}},
        {{"m", FLT_MAX}, {"n", FLT_MIN}, {"o", std::numeric_limits<float>::denorm_min()}, {"p", 16777216.0f}},
        {{"q", 2.5e-7f}, {"r", 9.99e14f}, {"s", 1234567.875f}, {"t", 1e10f}},
        {{"gone", std::numeric_limits<float>::infinity()}, {"kept", 7}, {"nan", std::nanf("")}},
        {{"only infinite", -std::numeric_limits<float>::infinity()}},
        {{"quote\" back\\ tab\t line\n bell\x07", 1}, {"\xc3\xa9t\xc3\xa9", 2}},
    };
    // Not empty at first nor cleared between cases: a writer that appended would fail.
    std::string text = "left over from before";
    for (const Values& values : cases) {
        engine::desktop::writeStoreText(values, text);
        EXPECT_EQ(text, asNlohmannWrites(values));
    }
}

} // namespace
