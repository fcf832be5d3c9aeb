// Traps for small hands: a double tap on a close button, whose second tap comes while the sheet
// shrinks or once it is gone, and a double tap on a button that lies under a sheet, even one
// that peeks out beside it. Whatever the gap between the taps, the scene is left as it was: the
// same screen, nothing stored, no way out taken.
#include "GameHarness.h"

#include "app/Globals.h"
#include "app/SceneFlow.h"
#include "closeups/OpenJoyStickView.h"
#include "front/HelloWorld.h"
#include "front/LanguageSelection.h"
#include "patient/CharacterSelection.h"
#include "phase2/Playarea2.h"
#include "phase3/PlayArea3.h"
#include "phase4/PlayArea4.h"

#include <layout/Shell.h>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using engine::Point;
using harness::GameHarness;

template <class Screen>
Screen& show(GameHarness& game) {
    game.run(Screen::scene());
    game.advanceFrames(1);
    game.advanceSeconds(1);
    return *game.screen<Screen>();
}

LanguageSelection& openLanguages(GameHarness& game, GameScene& screen) {
    game.tapNode(*screen.languageButton);
    game.advanceSeconds(1);
    for (const auto& child : game.runningScene()->children())
        if (auto* found = dynamic_cast<LanguageSelection*>(child.get())) return *found;
    throw std::runtime_error("no language overlay");
}

GameScene& openMouthCloseUp(GameHarness& game) {
    show<PlayArea3>(game);
    flow::openCloseUp(flow::CloseUp::OpenMouth);
    game.advanceFrames(1);
    game.advanceSeconds(1);
    return *game.screen<OpenJoyStickView>();
}

// Phase two with the band-aid laid on the scar and the picker open.
Playarea2& pickerOpen(GameHarness& game) {
    SelectedCharacter = 1;
    Playarea2& scene = show<Playarea2>(game);
    game.touchDown(game.canvasCentreOf(*scene.tools.item(Playarea2::kBandaidTag)));
    game.touchMove({300, 300});
    game.touchMove({443, 425});
    game.touchUp({443, 425});
    game.advanceSeconds(0.6);
    return scene;
}

PlayArea4& emojiSheetOpen(GameHarness& game) {
    SelectedCharacter = 1;
    PlayArea4& scene = show<PlayArea4>(game);
    game.tapNode(*scene.emojiButton);
    game.advanceSeconds(0.7);
    return scene;
}

struct Trap {
    const char* name;
    // Plays up to the double tap; where both taps land, on the canvas.
    std::function<Point(GameHarness&)> setUp;
};

const Trap kTraps[] = {
    {"the band-aid picker's close button",
     [](GameHarness& game) { return game.canvasCentreOf(*pickerOpen(game).picker.closeItem); }},
    {"the menu button under the band-aid picker",
     [](GameHarness& game) {
         pickerOpen(game);
         return Point(layout::shell::kMenuButton);
     }},
    {"the forward button under the band-aid picker",
     [](GameHarness& game) {
         pickerOpen(game);
         return Point(layout::shell::kForwardButton);
     }},
    {"the drill under the band-aid picker",
     [](GameHarness& game) { return game.canvasCentreOf(*pickerOpen(game).tools.item(Playarea2::kDrillTag)); }},
    {"the emoji sheet's close button",
     [](GameHarness& game) { return game.canvasCentreOf(*emojiSheetOpen(game).emojiCloseButton); }},
    {"the menu button peeking above the emoji sheet",
     [](GameHarness& game) {
         emojiSheetOpen(game);
         return Point(layout::shell::kMenuButton);
     }},
    {"the language overlay's close button on the home screen",
     [](GameHarness& game) {
         return game.canvasCentreOf(*openLanguages(game, show<HelloWorld>(game)).closeButton);
     }},
    {"the language button under the language overlay",
     [](GameHarness& game) {
         HelloWorld& home = show<HelloWorld>(game);
         openLanguages(game, home);
         return game.canvasCentreOf(*home.languageButton);
     }},
    {"the language overlay's close button on the chooser",
     [](GameHarness& game) {
         return game.canvasCentreOf(*openLanguages(game, show<CharacterSelection>(game)).closeButton);
     }},
    {"the language overlay's close button on the open-mouth close-up",
     [](GameHarness& game) { return game.canvasCentreOf(*openLanguages(game, openMouthCloseUp(game)).closeButton); }},
    {"the back button under the language overlay on the open-mouth close-up",
     [](GameHarness& game) {
         auto& closeUp = dynamic_cast<OpenJoyStickView&>(openMouthCloseUp(game));
         openLanguages(game, closeUp);
         return game.canvasCentreOf(*closeUp.backButton);
     }},
};

TEST(TrapsTest, ADoubleTapOnACloseButtonOrOnAButtonUnderASheetLeavesTheSceneAsItWas) {
    for (const Trap& trap : kTraps) {
        // The second tap comes 4 to 20 frames after the first.
        for (int gap : {4, 12, 20}) {
            SCOPED_TRACE(std::string(trap.name) + ", " + std::to_string(gap) + " frames apart");
            GameHarness game;
            const Point at = trap.setUp(game);
            const engine::Node* screen = game.screen<GameScene>();
            const std::string name = game.screenName();
            const std::size_t writes = game.userDefaults().writes().size();
            game.tap(at);
            game.advanceFrames(gap);
            game.tap(at);
            game.advanceSeconds(1);
            EXPECT_EQ(game.screenName(), name);
            EXPECT_EQ(game.screen<GameScene>(), screen) << "the same scene, not a fresh one";
            EXPECT_EQ(game.userDefaults().writes().size(), writes) << "nothing stored";
        }
    }
}

} // namespace
