/*
 * Drives the JSON-backed settings store through real files: when writes reach the disk, what a
 * later store reads back, and how it treats damaged, oversized, blocked or foreign files. A
 * typical test prepares the file by hand or through one store, then opens another on the same path
 * and compares values, file text, neighbouring files and log lines. Inner scopes matter, because
 * the end of a store also writes what is pending. The fixture shares its log between all stores of
 * a test, so loops that count lines clear it at the start of each round.
 */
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

// A file that can't be opened reads as an empty string, so a check that some text is absent proves
// little unless the file is also known to exist.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// before the next line opens it. Earlier contents are replaced.
void writeFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// The harness must stay the first member, since the paths below are built from its folder.
// GoogleTest makes a new fixture for each test, so no file carries over from one to the next.
struct FileUserDefaultsTest : ::testing::Test {
    harness::Harness h; // for its log and a fresh folder
    std::filesystem::path file = h.writablePath() / "userdefaults.json";
    std::filesystem::path temporary = file.string() + ".tmp";
};

TEST_F(FileUserDefaultsTest, ValuesComeBackWithTheirTypesAndPendingWritesAreWrittenAtTheEnd) {
    for (SyncMode mode : {SyncMode::Background, SyncMode::Inline}) {
        // The second mode would otherwise start with the first mode's values and could pass
        // without writing them.
        std::filesystem::remove(file);
        {
            FileUserDefaults store(file, mode);
            store.setBool("IsLocalAppLanguage", true);
            store.setInt("MyMultiLanguageID", 2);
            store.setFloat("Scale_Ratio", 1.0f);
            store.setFloat("half", 0.5f);
            store.flush();
            // Set after the flush and never flushed itself, so only the store's end, at the
            // closing brace, can bring it to the file.
            store.setInt("pending", 7);
        }
        const std::string text = readFile(file);
        EXPECT_NE(text.find("\"IsLocalAppLanguage\": true"), std::string::npos) << text;
        EXPECT_NE(text.find("\"MyMultiLanguageID\": 2"), std::string::npos) << text;
        // Written as a bare 1, a whole float would look the same as an Int in the file.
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
    // The store is still alive when the reader opens the file, so the 73 values seen there, "key
    // 0" to "key 72", come from this call and not from the store's end.
    store.endFrame();
    EXPECT_FALSE(store.hasPendingWrites());
    FileUserDefaults reader(file);
    EXPECT_EQ(reader.values().size(), 73u);
    EXPECT_TRUE(reader.getBool("key 72"));
}

TEST_F(FileUserDefaultsTest, AStaleTemporaryFileIsRemovedAtStartAndAnythingElseOfItsNameIsLeftAlone) {
    {
        FileUserDefaults store(file);
        store.setInt("Emoji", 4);
        store.flush();
    }
    // What a kill halfway through the next write leaves behind: a torn temporary file.
    writeFile(temporary, "{\"Emoji\": 9, \"isDone");
    {
        FileUserDefaults afterKill(file);
        // The value must come from the finished file, 4, and not from the torn one, 9. Nor may the
        // torn text be reported as a corrupt store.
        EXPECT_EQ(afterKill.getInt("Emoji"), 4);
        EXPECT_FALSE(std::filesystem::exists(temporary));
        EXPECT_FALSE(h.log().contains("corrupt"));
    }
    // A folder or a link of that name is not the store's: it stays, and writes wait for it to go.
    const std::filesystem::path other = h.writablePath() / "someone-elses.txt";
    writeFile(other, "theirs");
    for (const char* kind : {"folder", "link"}) {
        SCOPED_TRACE(kind);
        if (std::string(kind) == "folder")
            std::filesystem::create_directories(temporary / "inside");
        else
            std::filesystem::create_symlink(other, temporary);
        {
            FileUserDefaults blocked(file);
            // symlink_status looks at the link itself, where a plain exists would follow it to its
            // target.
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
            blocked.setInt("Emoji", 5);
            blocked.flush();
            // The flush returns although it could not write, and the value lives on in memory. The
            // store's end meets the same obstacle, which is why the next store still reads 4.
            EXPECT_TRUE(blocked.hasPendingWrites());
            EXPECT_EQ(blocked.getInt("Emoji"), 5);
        }
        EXPECT_EQ(FileUserDefaults(file).getInt("Emoji"), 4) << "the stored file is untouched";
        // Done only after the check above, so that the path stays blocked for the whole life of
        // the store. On a link this removes the link and not its target.
        std::filesystem::remove_all(temporary);
    }
    // A write that followed the link would have replaced this text.
    EXPECT_EQ(readFile(other), "theirs");
    EXPECT_TRUE(std::filesystem::exists(other));
}

TEST_F(FileUserDefaultsTest, TheStoreIsTheUsersAloneAndTheFolderComesBackPrivateWhenDeleted) {
    const std::filesystem::path folder = h.writablePath() / "data";
    const std::filesystem::path inside = folder / "userdefaults.json";
    // With the mask cleared, the modes checked below are the ones the store asked for; a strict
    // mask could hide a file created open to all. The mask belongs to the whole process, so it is
    // put back once the store has ended and before any assertion can leave the test.
    const mode_t mask = ::umask(0);
    {
        FileUserDefaults store(inside);
        store.setInt("Emoji", 2);
        store.flush();
        // The folder vanishes under an open store, so the next flush has to create both the folder
        // and the file again, each with its private mode.
        std::filesystem::remove_all(folder);
        store.setInt("Emoji", 3);
        store.flush();
    }
    ::umask(mask);
    struct stat status {};
    ASSERT_EQ(::stat(inside.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(FileUserDefaults(inside).getInt("Emoji"), 3);
}

TEST_F(FileUserDefaultsTest, ANumberBeyondAnyDoubleCostsOnlyItsKeyAndNoValueIsWrittenBackAsNull) {
    // A double ends near 1.8e308, so both 1e999 and -1e999 overflow it. 1e300 fits a double and is
    // wrong only for the Bool rule given below, while the quoted "1e999" is plain text.
    writeFile(file, R"({"Emoji": 1e999, "MyMultiLanguageID": 2, "IsLocalAppLanguage": true, "isDoneBrush": 1e300,
                        "text": "1e999", "Scale_Ratio": -1e999})");
    {
        FileUserDefaults store(file);
        store.setKeyRules({{"isDoneBrush", {.type = engine::ValueType::Bool}}});
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt")) << "the file is JSON";
        EXPECT_EQ(store.getInt("MyMultiLanguageID"), 2);
        EXPECT_TRUE(store.getBool("IsLocalAppLanguage"));
        EXPECT_EQ(store.getInt("Emoji"), 0);
        EXPECT_FALSE(store.getBool("isDoneBrush"));
        EXPECT_TRUE(h.log().contains("\"Emoji\" in"));
        EXPECT_TRUE(h.log().contains("\"isDoneBrush\" holds"));
        // This change makes the store write its file again when it ends. JSON has no infinity, so
        // an overflowed number kept in memory could come out as null at that point.
        store.setInt("MyMultiLanguageID", 3);
    }
    const std::string text = readFile(file);
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    const FileUserDefaults again(file);
    EXPECT_EQ(again.getInt("MyMultiLanguageID"), 3);
    EXPECT_TRUE(again.getBool("IsLocalAppLanguage"));
}

TEST_F(FileUserDefaultsTest, AReadOnlyStoreReadsTheFileAndKeepsEveryWriteInMemory) {
    writeFile(file, R"({"MyMultiLanguageID": 2})");
    // A store that may write clears away a stale temporary file at start; this one must leave it.
    writeFile(temporary, "left by someone");
    {
        FileUserDefaults store(file, SyncMode::Background, engine::desktop::Access::ReadOnly);
        EXPECT_FALSE(store.writesToFile());
        EXPECT_EQ(store.getInt("MyMultiLanguageID"), 2);
        store.setInt("MyMultiLanguageID", 5);
        store.flush();
        EXPECT_EQ(store.getInt("MyMultiLanguageID"), 5);
    }
    // Counted after the store has ended: the set, the flush and the end together give one line,
    // not one each.
    ASSERT_EQ(h.log().lines().size(), 1u);
    EXPECT_TRUE(h.log().contains("progress will not be kept"));
    EXPECT_EQ(readFile(file), R"({"MyMultiLanguageID": 2})");
    EXPECT_EQ(readFile(temporary), "left by someone");
}

TEST_F(FileUserDefaultsTest, AWriteTheGuardHoldsBackStaysPendingUntilTheGuardLetsItThrough) {
    // Declared before the store so that it outlives it: the guard holds a reference to this flag,
    // and the store may still ask the guard while it is being destroyed.
    bool allowed = false;
    FileUserDefaults store(file);
    store.setWriteGuard([&] { return allowed; });
    store.setInt("Emoji", 6);
    store.flush();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(store.hasPendingWrites());
    EXPECT_TRUE(h.log().contains("locked by another game"));
    allowed = true;
    // Nothing is set again here, so the 6 that reaches the file is the write held back earlier.
    store.endFrame();
    EXPECT_EQ(FileUserDefaults(file).getInt("Emoji"), 6);
}

TEST_F(FileUserDefaultsTest, ABadFileIsSetAsideUnderANewNameEachTime) {
    // The first is JSON cut off midway; the other two are valid JSON whose top level is not an
    // object, which is just as useless as a store.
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
    // Checked after the last round, so that a later file taking an earlier one's name would show.
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_EQ(readFile(file.string() + asides[i]), bad[i]) << "no bad file overwrites an earlier one";
}

// What this process has read through read() and the like, from the kernel's count.
long long bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value)
        if (name == "rchar:") return value;
    return -1;
}

TEST_F(FileUserDefaultsTest, AStoreFileLargerThanAnyStoreIsSetAsideWithoutBeingRead) {
    {
        std::ofstream grown(file);
        grown << "{\"Emoji\": 4}";
    }
    std::filesystem::resize_file(file, 1ll << 30); // sparse: a gigabyte the disk does not hold
    const long long before = bytesReadSoFar();
    ASSERT_GE(before, 0);
    FileUserDefaults store(file);
    // The count covers the whole process, so a mebibyte is allowed for other reads, such as that
    // of the count itself. Reading the file whole would add 1,073,741,824 bytes.
    EXPECT_LT(bytesReadSoFar() - before, 1 << 20) << "the file was read";
    EXPECT_TRUE(store.values().empty());
    ASSERT_EQ(h.log().lines().size(), 1u);
    EXPECT_NE(h.log().lines().front().find("larger than any store"), std::string::npos) << h.log().lines().front();
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".corrupt"), 1ull << 30) << "kept aside whole";
    store.setInt("Emoji", 2);
    store.flush();
    EXPECT_EQ(FileUserDefaults(file).getInt("Emoji"), 2) << "the store goes on in a file of its own";
}

TEST_F(FileUserDefaultsTest, AFolderOrAFifoInTheStoresPlaceIsLeftAloneAndTheStoreRunsInMemory) {
    // Each string picks what is placed at the path and is also the wording the log line must
    // contain.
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
        // The flush must not have replaced the folder or FIFO with a regular file.
        EXPECT_EQ(std::filesystem::is_directory(file), std::string(kind) == "a folder");
        EXPECT_EQ(std::filesystem::is_fifo(file), std::string(kind) == "a FIFO");
    }
}

TEST_F(FileUserDefaultsTest, ValuesOfOtherKindsAreSkippedWithALogLine) {
    writeFile(file, R"({"Emoji": 3, "name": "Pellwick", "list": [1], "nothing": null})");
    FileUserDefaults store(file);
    EXPECT_EQ(store.getInt("Emoji"), 3);
    EXPECT_EQ(store.values().size(), 1u);
    // One line each for the string, the list and the null; the number loads without any.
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
    // The member read picks the getter. Of the Language values, -1 and 11 lie just outside the
    // rule's 0 to 10, 9999999999 is past the 32-bit limit of 2147483647, and 2.5 is no whole
    // number. For Scale, 1e300 fits a double but not a float, which ends near 3.4e38.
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
        // The second read must give the default again without logging again, which the count of
        // one line below confirms.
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
    // One line for each key, whichever getter met the bad value: "Scale" was read as a float and
    // "Big" as an int.
    EXPECT_EQ(h.log().lines().size(), 2u);
    store.setFloat("Scale", 0.5f);
    EXPECT_EQ(store.getFloat("Scale"), 0.5f) << "a new value is read again";
}

} // namespace
