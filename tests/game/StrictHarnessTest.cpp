/*
 * Gives a harness four misspelt asset names, by way of a sound effect, the music, a texture and a
 * particle system, and catches the failure it reports when it is destroyed. The inner block sets
 * the order: the harness ends first, then the interception, and only then is the report read.
 */
#include "GameHarness.h"

#include "toolkit/VekSound.h"

#include <engine/ParticleSystem.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The harness's own check, seen failing: each misspelt name reaches the report.
TEST(StrictHarnessTest, ANameMissingFromTheCatalogFailsTheTestAtTheEnd) {
    testing::TestPartResultArray failures;
    {
        // Declared before the game, so it is destroyed after it and still catches what the game's
        // destructor reports.
        testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        harness::GameHarness game;
        game.launch();
        VekSound::playEffect("other buton.mp3");
        game.audio().playBackgroundMusic("BGM.mp33", true);
        game.engine().textureCache().texture("Home_bg_Ipadd.png");
        engine::ParticleSystem::create("PhaseCompleteParticle9.plist");
        ASSERT_EQ(failures.size(), 0) << "nothing is reported before the end";
    }
    // One failure carries all four names, so the first result's message is the whole report.
    ASSERT_EQ(failures.size(), 1);
    const std::string report = failures.GetTestPartResult(0).message();
    for (const char* name : {"\"other buton.mp3\"", "\"BGM.mp33\"", "\"Home_bg_Ipadd.png\"", "\"PhaseCompleteParticle9.plist\""})
        EXPECT_NE(report.find(name), std::string::npos) << name << " is not in: " << report;
}

} // namespace
