#include "Harness.h"

#include <engine/desktop/FileUserDefaults.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

using engine::desktop::FileUserDefaults;
using engine::desktop::SyncMode;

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
    std::filesystem::path temporary = file.string() + ".tmp";
};

TEST_F(FileUserDefaultsTest, ValuesComeBackWithTheirTypesAndPendingWritesAreWrittenAtTheEnd) {
    for (SyncMode mode : {SyncMode::Background, SyncMode::Inline}) {
        std::filesystem::remove(file);
        {
            FileUserDefaults store(file, mode);
            store.setBool("IsLocalAppLanguage", true);
            store.setInt("MyMultiLanguageID", 2);
            store.setFloat("Scale_Ratio", 1.0f);
            store.setFloat("half", 0.5f);
            store.flush();
            store.setInt("pending", 7);
        }
        const std::string text = readFile(file);
        EXPECT_NE(text.find("\"IsLocalAppLanguage\": true"), std::string::npos) << text;
        EXPECT_NE(text.find("\"MyMultiLanguageID\": 2"), std::string::npos) << text;
        EXPECT_NE(text.find("\"Scale_Ratio\": 1.0"), std::string::npos) << "floats keep a fraction: " << text;

        FileUserDefaults again(file, mode);
        EXPECT_TRUE(again.getBool("IsLocalAppLanguage"));
        EXPECT_EQ(again.getInt("MyMultiLanguageID"), 2);
        EXPECT_FLOAT_EQ(again.getFloat("Scale_Ratio"), 1.0f);
        EXPECT_FLOAT_EQ(again.getFloat("half"), 0.5f);
        EXPECT_EQ(again.getInt("pending"), 7) << "the store's end writes what is pending";
        EXPECT_FALSE(again.getBool("never written"));
        EXPECT_EQ(again.getInt("never written"), 0);
        EXPECT_FLOAT_EQ(again.getFloat("never written"), 0.0f);
    }
}

TEST_F(FileUserDefaultsTest, TheWritesOfAFrameAreInTheFileWhenTheFrameEnds) {
    FileUserDefaults store(file);
    for (int i = 0; i < 73; ++i) store.setBool("key " + std::to_string(i), true);
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing before the frame ends";
    store.endFrame();
    EXPECT_FALSE(store.hasPendingWrites());
    FileUserDefaults reader(file);
    EXPECT_EQ(reader.values().size(), 73u);
    EXPECT_TRUE(reader.getBool("key 72"));
}

TEST_F(FileUserDefaultsTest, AStaleTemporaryFileOrFolderIsRemovedAtStart) {
    {
        FileUserDefaults store(file);
        store.setInt("Emoji", 4);
        store.flush();
    }
    // What a kill halfway through the next write leaves behind: a torn temporary file.
    writeFile(temporary, "{\"Emoji\": 9, \"isDone");
    {
        FileUserDefaults afterKill(file);
        EXPECT_EQ(afterKill.getInt("Emoji"), 4);
        EXPECT_FALSE(std::filesystem::exists(temporary));
        EXPECT_FALSE(h.log().contains("corrupt"));
    }
    // A folder of that name would block every later write.
    std::filesystem::create_directories(temporary / "inside");
    FileUserDefaults blocked(file);
    EXPECT_FALSE(std::filesystem::exists(temporary));
    blocked.setInt("Emoji", 5);
    blocked.flush();
    EXPECT_EQ(FileUserDefaults(file).getInt("Emoji"), 5);
}

TEST_F(FileUserDefaultsTest, ABadFileIsSetAsideUnderANewNameEachTime) {
    const std::vector<std::string> bad{"{\"Emoji\": 4,", "[1, 2]", "\"text\""};
    const std::vector<std::string> asides{".corrupt", ".corrupt-1", ".corrupt-2"};
    for (std::size_t i = 0; i < bad.size(); ++i) {
        h.log().clear();
        writeFile(file, bad[i]);
        FileUserDefaults store(file);
        EXPECT_TRUE(store.values().empty()) << bad[i];
        EXPECT_FALSE(std::filesystem::exists(file));
        ASSERT_EQ(h.log().lines().size(), 1u) << bad[i];
        EXPECT_NE(h.log().lines().front().find("userdefaults.json" + asides[i]), std::string::npos)
            << h.log().lines().front();

        store.setBool("IsLocalAppLanguage", true);
        store.flush();
        EXPECT_TRUE(FileUserDefaults(file).getBool("IsLocalAppLanguage"));
        std::filesystem::remove(file);
    }
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_EQ(readFile(file.string() + asides[i]), bad[i]) << "no bad file overwrites an earlier one";
}

TEST_F(FileUserDefaultsTest, AFolderOrAFifoInTheStoresPlaceIsLeftAloneAndTheStoreRunsInMemory) {
    for (const char* kind : {"a folder", "a FIFO"}) {
        h.log().clear();
        std::filesystem::remove_all(file);
        if (std::string(kind) == "a folder")
            std::filesystem::create_directories(file);
        else
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        FileUserDefaults store(file); // a FIFO opened for reading would wait here for a writer
        EXPECT_FALSE(store.writesToFile()) << kind;
        ASSERT_EQ(h.log().lines().size(), 1u) << kind;
        EXPECT_NE(h.log().lines().front().find(kind), std::string::npos) << h.log().lines().front();
        store.setInt("Emoji", 3);
        store.flush();
        EXPECT_EQ(store.getInt("Emoji"), 3);
        EXPECT_EQ(h.log().lines().size(), 1u) << "no line per write";
        EXPECT_EQ(std::filesystem::is_directory(file), std::string(kind) == "a folder");
        EXPECT_EQ(std::filesystem::is_fifo(file), std::string(kind) == "a FIFO");
    }
}

TEST_F(FileUserDefaultsTest, ValuesOfOtherKindsAreSkippedWithALogLine) {
    writeFile(file, R"({"Emoji": 3, "name": "Pellwick", "list": [1], "nothing": null})");
    FileUserDefaults store(file);
    EXPECT_EQ(store.getInt("Emoji"), 3);
    EXPECT_EQ(store.values().size(), 1u);
    EXPECT_EQ(h.log().lines().size(), 3u);
}

// Values a hand, a bug or another program may leave in the file, read against rules of the
// kind the game gives.
TEST_F(FileUserDefaultsTest, StoredValuesThatBreakTheirTypeOrRangeReadAsTheDefaultWithOneLine) {
    const engine::KeyRules rules{
        {"Language", {.type = engine::ValueType::Int, .min = 0, .max = 10}},
        {"Flag", {.type = engine::ValueType::Bool}},
        {"Scale", {.type = engine::ValueType::Float}},
    };
    const struct {
        const char* json;
        const char* key;
        engine::ValueType read;
    } cases[] = {
        {R"({"Language": 1e30})", "Language", engine::ValueType::Int},
        {R"({"Language": 9999999999})", "Language", engine::ValueType::Int},
        {R"({"Language": -1})", "Language", engine::ValueType::Int},
        {R"({"Language": 11})", "Language", engine::ValueType::Int},
        {R"({"Language": 2.5})", "Language", engine::ValueType::Int},
        {R"({"Flag": 1})", "Flag", engine::ValueType::Bool},
        {R"({"Scale": true})", "Scale", engine::ValueType::Float},
        {R"({"Scale": 1e300})", "Scale", engine::ValueType::Float},
        {R"({"Scale": -1e300})", "Scale", engine::ValueType::Float},
        // Keys without a rule are still checked against the type they are read as.
        {R"({"Other": 1e30})", "Other", engine::ValueType::Int},
        {R"({"Other": 1e300})", "Other", engine::ValueType::Float},
    };
    for (const auto& c : cases) {
        h.log().clear();
        writeFile(file, c.json);
        FileUserDefaults store(file);
        store.setKeyRules(rules);
        for (int twice = 0; twice < 2; ++twice) {
            switch (c.read) {
            case engine::ValueType::Int: EXPECT_EQ(store.getInt(c.key), 0) << c.json; break;
            case engine::ValueType::Bool: EXPECT_FALSE(store.getBool(c.key)) << c.json; break;
            case engine::ValueType::Float: EXPECT_EQ(store.getFloat(c.key), 0.0f) << c.json; break;
            }
        }
        ASSERT_EQ(h.log().lines().size(), 1u) << c.json;
        EXPECT_NE(h.log().lines().front().find(std::string("\"") + c.key + "\""), std::string::npos)
            << h.log().lines().front();
    }
}

TEST_F(FileUserDefaultsTest, NotANumberWrittenInMemoryReadsAsZero) {
    FileUserDefaults store(file);
    store.setFloat("Scale", std::nanf(""));
    store.setFloat("Big", INFINITY);
    EXPECT_EQ(store.getFloat("Scale"), 0.0f);
    EXPECT_EQ(store.getInt("Big"), 0);
    EXPECT_EQ(h.log().lines().size(), 2u);
    store.setFloat("Scale", 0.5f);
    EXPECT_EQ(store.getFloat("Scale"), 0.5f) << "a new value is read again";
}

} // namespace
