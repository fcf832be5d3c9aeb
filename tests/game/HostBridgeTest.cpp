/*
 * Exercises both directions of the bridge between the game and its host: free functions the host
 * calls by name, and static demoClass calls that go out to a recording host. The fixture launches
 * the game and then empties the host's recording, so each expected call list starts at zero.
 * Effects are read back from the ScalePixels global, the user defaults, the log and the running
 * scene. Scaling runs as an action on the scene, so the tests advance time before they read the
 * new scale.
 */
#include "GameHarness.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/demoClass.h"
#include "flow/HostEntryPoints.h"
#include "front/HelloWorld.h"

#include <gtest/gtest.h>

namespace {

using harness::GameHarness;

struct HostBridgeTest : ::testing::Test {
    GameHarness game;
    HostBridgeTest() {
        game.launch();
        // Launch itself calls the host, for instance with call_multilang, and those calls would
        // shift the positions that calls()[2] and calls()[3] rely on.
        game.host().clear();
    }
    // Asks for the running scene on each use instead of keeping a reference, because one test
    // replaces the scene for every case.
    engine::Scene& scene() { return *game.runningScene(); }
};

TEST_F(HostBridgeTest, NinetyPercentSqueezesTheSceneAwayFromTheBanner) {
    ScaleMyView("90");
    // ScalePixels ends one below the percentage, 89 for "90", while the scene itself scales to the
    // full 0.90.
    EXPECT_FLOAT_EQ(ScalePixels, 89.0f);
    // Launch has stored false under AdGravityBottom, so the anchor sits at y 0. Shrinking to 90%
    // about that edge frees the top tenth of the height.
    EXPECT_EQ(scene().anchorPoint(), (engine::Point{0.5f, 0.0f})) << "banner on top: keep the bottom edge";
    game.advanceSeconds(0.5);
    EXPECT_FLOAT_EQ(scene().scaleY(), 0.90f);
    EXPECT_FLOAT_EQ(scene().scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(game.userDefaults().getFloat(keys::ScaleRatio), 0.90f);
    EXPECT_TRUE(game.log().contains("90 View Scale"));

    // The flag is read on every call, so a change made after launch moves the anchor of the scene
    // already running.
    game.userDefaults().setBool(keys::AdGravityBottom, true);
    ScaleMyView("80");
    EXPECT_EQ(scene().anchorPoint(), (engine::Point{0.5f, 1.0f})) << "banner at the bottom: keep the top edge";
    game.advanceSeconds(0.5);
    EXPECT_FLOAT_EQ(scene().scaleY(), 0.80f);
}

TEST_F(HostBridgeTest, FullScaleAnimatesNothing) {
    ScaleMyView("100");
    EXPECT_EQ(scene().numberOfRunningActions(), 0u);
    EXPECT_TRUE(game.log().contains("Scale : 1.000000"));
}

TEST_F(HostBridgeTest, TheLeadingWholeNumberOfTheTextIsThePercentage) {
    const struct {
        const char* text;
        // Parsing stops at the first character that is no digit, so "12.5" gives 12 and a scale of
        // 0.12, not 0.125. A leading space or plus sign is accepted, and values above 100 are not
        // capped.
        float scale;
    } cases[] = {{"150", 1.5f}, {"95abc", 0.95f}, {" 90", 0.90f}, {"12.5", 0.12f}, {"+80", 0.80f}};
    for (const auto& c : cases) {
        // A fresh scene for each text keeps the scale left by the previous case out of the result.
        game.run(HelloWorld::scene());
        game.advanceFrames(1);
        ScaleMyView(c.text);
        game.advanceSeconds(0.5);
        EXPECT_FLOAT_EQ(scene().scaleY(), c.scale) << c.text;
    }
}

TEST_F(HostBridgeTest, TextWithoutANumberAboveZeroIsRefusedSoTheSceneNeverVanishesOrFlips) {
    // "x90" is refused because its number does not lead, and "99999999999" because it exceeds a
    // 32-bit int: it is neither wrapped nor clamped.
    for (const char* text : {"abc", "", "0", "-5", "+", "x90", "99999999999"}) {
        game.log().clear();
        ScaleMyView(text);
        EXPECT_FLOAT_EQ(ScalePixels, 100.0f) << text;
        EXPECT_EQ(scene().numberOfRunningActions(), 0u) << text;
        EXPECT_TRUE(game.log().contains(std::string("\"") + text + "\"")) << "the log names the text " << text;
    }
}

TEST_F(HostBridgeTest, AdNetworkCallbacksShowABoxAndStoreTheFlag) {
    isAdColonyAdAvailable();
    EXPECT_TRUE(game.userDefaults().getBool(keys::IsAdColonyAdAvailable));
    AdColonyVideoShown();
    EXPECT_FALSE(game.userDefaults().getBool(keys::IsAdColonyAdAvailable));
    using Box = std::pair<std::string, std::string>;
    EXPECT_EQ(game.device().messageBoxes(), (std::vector<Box>{{"AdColony ad Available", "AdColony ad Available"},
                                                              {"AdColony Video Compelte", "AdColony Video Compelte"}}));
    saveShareCallback();
    EXPECT_TRUE(game.log().contains("Sharing Done"));
}

TEST_F(HostBridgeTest, HostsCallEachEntryPointByItsNameAndAnUnknownNameIsLoggedAndIgnored) {
    EXPECT_TRUE(callEntryPoint("ScaleMyView", "90"));
    EXPECT_FLOAT_EQ(ScalePixels, 89.0f);
    EXPECT_TRUE(callEntryPoint("isAdColonyAdAvailable", "ignored"));
    EXPECT_TRUE(game.userDefaults().getBool(keys::IsAdColonyAdAvailable));
    EXPECT_TRUE(callEntryPoint("AdColonyVideoShown", ""));
    EXPECT_FALSE(game.userDefaults().getBool(keys::IsAdColonyAdAvailable));
    EXPECT_TRUE(callEntryPoint("saveShareCallback", ""));
    EXPECT_TRUE(game.log().contains("Sharing Done"));

    // Names match exactly: a different case or a trailing space is enough to miss.
    // "ChangeLabelSelector" is a message posted through the message center, not an entry point.
    for (const char* name : {"scalemyview", "ScaleMyView ", "", "ChangeLabelSelector"}) {
        game.log().clear();
        EXPECT_FALSE(callEntryPoint(name, "50")) << name;
        EXPECT_TRUE(game.log().contains(std::string("entry point \"") + name + "\" unknown; ignored")) << name;
    }
    // The unknown names were called with "50", which would have left 49 here had one of them got
    // through.
    EXPECT_FLOAT_EQ(ScalePixels, 89.0f) << "no unknown name reached ScaleMyView";
}

TEST_F(HostBridgeTest, CallsReachTheHostByClassNameAndSignature) {
    demoClass::VekPromotion_ShowHomeScreenPopup(true);
    demoClass::VekPromotion_ShowHomeScreenPopup(false);
    demoClass::Open_Share_Sheet();
    demoClass::ShowFullScreenAd();
    EXPECT_EQ(game.host().methods(),
              (std::vector<std::string>{"mainScreenTrue", "mainScreenFalse", "SaveImageAndroidJNI", "showInterstitialAd"}));
    // Index 2 is the share call, third in the order above. Its signature means one Java string in
    // and nothing returned; "()V" below takes no arguments.
    const auto& share = game.host().calls()[2];
    EXPECT_EQ(share.arguments, std::vector<std::string>{"Image_Save.png"});
    EXPECT_EQ(share.signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(game.host().calls()[3].signature, "()V");
}

TEST_F(HostBridgeTest, AMethodTheHostLacksDoesNothing) {
    // With the method missing nothing is recorded, yet both log lines still appear, so the call
    // runs to its end without the host.
    game.host().lack("getInstance");
    demoClass::getInstance();
    EXPECT_EQ(game.host().count("getInstance"), 0);
    EXPECT_TRUE(game.log().contains("Open Web View......"));
    EXPECT_TRUE(game.log().contains("Back Key Click"));
}

} // namespace
