#include "Harness.h"

#include <engine/desktop/FileUserDefaults.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using engine::desktop::FileUserDefaults;

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

struct FileUserDefaultsTest : ::testing::Test {
    harness::Harness h; // for its log and a fresh folder
    std::filesystem::path file = h.writablePath() / "userdefaults.json";
};

TEST_F(FileUserDefaultsTest, FlushedValuesComeBackWithTheirTypes) {
    {
        FileUserDefaults store(file);
        store.setBool("IsLocalAppLanguage", true);
        store.setInt("MyMultiLanguageID", 2);
        store.setFloat("Scale_Ratio", 1.0f);
        store.setFloat("half", 0.5f);
        store.flush();
        store.setInt("unflushed", 7);
    }
    const std::string text = readFile(file);
    EXPECT_NE(text.find("\"IsLocalAppLanguage\": true"), std::string::npos) << text;
    EXPECT_NE(text.find("\"MyMultiLanguageID\": 2"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Scale_Ratio\": 1.0"), std::string::npos) << "floats keep a fraction: " << text;

    FileUserDefaults again(file);
    EXPECT_TRUE(again.getBool("IsLocalAppLanguage"));
    EXPECT_EQ(again.getInt("MyMultiLanguageID"), 2);
    EXPECT_FLOAT_EQ(again.getFloat("Scale_Ratio"), 1.0f);
    EXPECT_FLOAT_EQ(again.getFloat("half"), 0.5f);
    EXPECT_FALSE(again.contains("unflushed"));
    EXPECT_FALSE(again.getBool("never written"));
    EXPECT_EQ(again.getInt("never written"), 0);
    EXPECT_FLOAT_EQ(again.getFloat("never written"), 0.0f);
}

TEST_F(FileUserDefaultsTest, AKillBetweenWriteAndRenameLeavesTheOldFile) {
    {
        FileUserDefaults store(file);
        store.setInt("Emoji", 4);
        store.flush();
    }
    // What a kill halfway through the next flush leaves behind: a torn temporary file.
    writeFile(file.string() + ".tmp", "{\"Emoji\": 9, \"isDone");
    FileUserDefaults afterKill(file);
    EXPECT_EQ(afterKill.getInt("Emoji"), 4);
    EXPECT_FALSE(h.log().contains("corrupt"));

    afterKill.setInt("Emoji", 5);
    afterKill.flush();
    EXPECT_EQ(FileUserDefaults(file).getInt("Emoji"), 5);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(FileUserDefaultsTest, ABadFileIsKeptAsideAndTheGameStartsFromDefaults) {
    for (const std::string bad : {"{\"Emoji\": 4,", "[1, 2]", "\"text\""}) {
        h.log().clear();
        writeFile(file, bad);
        FileUserDefaults store(file);
        EXPECT_TRUE(store.values().empty()) << bad;
        EXPECT_EQ(readFile(file.string() + ".corrupt"), bad) << "nothing of the bad file is lost";
        EXPECT_FALSE(std::filesystem::exists(file));
        ASSERT_EQ(h.log().lines().size(), 1u) << bad;
        EXPECT_NE(h.log().lines().front().find("userdefaults.json.corrupt"), std::string::npos);

        store.setBool("IsLocalAppLanguage", true);
        store.flush();
        EXPECT_TRUE(FileUserDefaults(file).getBool("IsLocalAppLanguage"));
        std::filesystem::remove(file);
    }
}

TEST_F(FileUserDefaultsTest, ValuesOfOtherKindsAreSkippedWithALogLine) {
    writeFile(file, R"({"Emoji": 3, "name": "Pellwick", "list": [1], "nothing": null})");
    FileUserDefaults store(file);
    EXPECT_EQ(store.getInt("Emoji"), 3);
    EXPECT_EQ(store.values().size(), 1u);
    EXPECT_EQ(h.log().lines().size(), 3u);
}

} // namespace
