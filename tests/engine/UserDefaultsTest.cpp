/*
 * Checks the typed key-value store through two views of it: the engine's front, which the game
 * writes to, and the harness's backing store, which counts persists and flushes separately.
 * Setting a value makes it readable at once, but it is persisted later, by a flush, by the end of
 * a frame or by the end of a hold. The tests take a persist count first and compare against it
 * afterwards.
 */
#include "Harness.h"

#include <gtest/gtest.h>

namespace {

TEST(UserDefaultsTest, KeysNeverWrittenReadFalseZeroAndZero) {
    harness::Harness h;
    engine::UserDefaults& store = h.engine().userDefaults();
    EXPECT_FALSE(store.getBool("isDoneBrush"));
    EXPECT_EQ(store.getInt("Emoji"), 0);
    EXPECT_EQ(store.getFloat("Scale_Ratio"), 0.0f);
    EXPECT_TRUE(h.userDefaults().values().empty()) << "reading writes nothing";
}

TEST(UserDefaultsTest, WrittenValuesReadBackWithTheirTypes) {
    harness::Harness h;
    engine::UserDefaults& store = h.engine().userDefaults();
    store.setBool("IsLocalAppLanguage", true);
    store.setInt("MyMultiLanguageID", 0);
    store.setFloat("Scale_Ratio", 0.85f);
    store.setInt("Emoji", 7);
    // The later write to a key replaces the earlier one, so 12 is read back.
    store.setInt("Emoji", 12);
    store.flush();
    EXPECT_TRUE(store.getBool("IsLocalAppLanguage"));
    EXPECT_EQ(store.getInt("MyMultiLanguageID"), 0);
    EXPECT_TRUE(h.userDefaults().contains("MyMultiLanguageID")) << "a written zero is not unset";
    EXPECT_FLOAT_EQ(store.getFloat("Scale_Ratio"), 0.85f);
    EXPECT_EQ(store.getInt("Emoji"), 12);
    // No flush follows, so the read has to see a value that is not persisted yet.
    store.setBool("IsLocalAppLanguage", false);
    EXPECT_FALSE(store.getBool("IsLocalAppLanguage"));
}

} // namespace

namespace {

TEST(UserDefaultsTest, TheWritesOfOneFramePersistTogetherAtItsEndEvenInTheBackground) {
    harness::Harness h;
    engine::UserDefaults& store = h.engine().userDefaults();
    h.advanceFrames(1);
    const int before = h.userDefaults().persistCount();
    // False is also what an unset key reads, yet these count as new values and cause a persist.
    for (int i = 0; i < 73; ++i) store.setBool("key " + std::to_string(i), false);
    h.advanceFrames(1);
    EXPECT_EQ(h.userDefaults().persistCount(), before + 1) << "one write for the frame";
    h.advanceFrames(3);
    EXPECT_EQ(h.userDefaults().persistCount(), before + 1) << "nothing new, nothing written";

    h.director().stopAnimation();
    store.setInt("Emoji", 3);
    h.advanceFrames(1);
    EXPECT_EQ(h.userDefaults().persistCount(), before + 2) << "a stopped director still persists";
    EXPECT_EQ(h.userDefaults().flushCount(), 0) << "frame ends are not the game's flushes";
}

TEST(UserDefaultsTest, AValueAlreadyHeldAndAFlushWithNothingNewWriteNothing) {
    harness::Harness h;
    engine::UserDefaults& store = h.engine().userDefaults();
    store.setFloat("Scale_Ratio", 1.0f);
    store.flush();
    // The counts below are relative to this one, taken after the value first reached the store.
    const int written = h.userDefaults().persistCount();
    store.setFloat("Scale_Ratio", 1.0f);
    store.flush();
    h.advanceFrames(1);
    EXPECT_EQ(h.userDefaults().persistCount(), written);
    EXPECT_EQ(h.userDefaults().flushCount(), 2) << "the flush was still asked for";

    // The number is equal, 1 against 1.0f, so only the change from float to int can cause this
    // persist.
    store.setInt("Scale_Ratio", 1);
    store.flush();
    EXPECT_EQ(h.userDefaults().persistCount(), written + 1) << "another type is another value";
    EXPECT_EQ(store.getInt("Scale_Ratio"), 1);
}

TEST(UserDefaultsTest, HeldWritesAndFlushesPersistOnceWhenTheOutermostHoldEnds) {
    harness::Harness h;
    engine::UserDefaults& store = h.engine().userDefaults();
    {
        // Holds nest by scope: the inner one ending must not release what the outer one still
        // holds back.
        const engine::HeldWrites launch(store);
        store.setFloat("Scale_Ratio", 1.0f);
        store.flush();
        {
            const engine::HeldWrites inner(store);
            store.setBool("Ad_Gravity_Bottom", false);
            store.flush();
        }
        // A frame's end persists pending writes too, so it is called by hand to show that a hold
        // covers that path as well as flushes.
        store.endFrame();
        EXPECT_EQ(h.userDefaults().persistCount(), 0) << "nothing is written while held";
    }
    EXPECT_EQ(h.userDefaults().persistCount(), 1);
    // Both flushes are counted although they led to a single persist.
    EXPECT_EQ(h.userDefaults().flushCount(), 2);
    EXPECT_FALSE(h.userDefaults().hasPendingWrites());

    { const engine::HeldWrites idle(store); }
    // If this unmatched release upset the hold count, the flush below could persist at the wrong
    // time.
    store.releaseWrites();
    store.setInt("Emoji", 3);
    store.flush();
    EXPECT_EQ(h.userDefaults().persistCount(), 2) << "a hold with nothing written writes nothing, and an unmatched "
                                                     "release leaves flushes as they were";
}

} // namespace
