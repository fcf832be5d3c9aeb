/*
 * Checks how the scene is set up from the saved keys and how it answers when a tool is picked up
 * or put back; most of the treatment itself is left out. The keys have to be written before the
 * scene is built, so most tests go through enter(), which also waits 0.35 s, past the opening
 * line, and sets the scene pointer that pick() reads. A pick leaves the finger down, so the tool
 * stays in hand until touchUp. Results are read from the sprites and from the recorded effects.
 */
#include "Phase2Fixture.h"

#include "app/Globals.h"
#include "phase2/Phase2Rows.h"
#include "toolkit/VekBeganMenu.h"

#include <engine/TextureCache.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Point;
using Playarea2SceneTest = Phase2Fixture;
using State = Phase2Fixture::Audio::State;

// Keys 0 to 3 belong to the chocolates, 4 to 6 to the glass, 7 to the swelling, 8 to the scar and
// 9 to the whitening. A trouble whose key is true is parked at OUTXY, not deleted, so its sprite
// can still be asked for its position.
TEST_F(Playarea2SceneTest, EnteringWithAllTenKeysTrueShowsOnlyTheWhiteTeeth) {
    Playarea2& scene = enter({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true);
    std::vector<engine::Sprite*> troubles(scene.candy.begin(), scene.candy.end());
    troubles.insert(troubles.end(), scene.glassPiece.begin(), scene.glassPiece.end());
    troubles.push_back(scene.bandaidScar);
    troubles.push_back(scene.swelling);
    troubles.push_back(scene.mouth.teethOverlay);
    for (const engine::Sprite* trouble : troubles) EXPECT_EQ(trouble->position(), OUTXY) << trouble->textureName();
    EXPECT_EQ(scene.whiteTeeth->textureName(), "OpenMouth_part04-white-teeth.png");
    EXPECT_TRUE(near(scene.whiteTeeth->position(), units(378, 533)));
    EXPECT_EQ(scene.whiteTeeth->opacity(), 255);
}

// The picture depends on how many of the two treatments are done: none gives bad teeth, either one
// alone the brushed teeth, both the white ones. Whether the overlay is parked depends on whitening
// alone, so the second and third cases share a picture but differ in place.
TEST_F(Playarea2SceneTest, TheTeethTakeThePictureOfBrushingAndWhiteningTogether) {
    struct Case {
        bool whitened, brushed;
        const char* teeth;
        bool away;
    };
    for (const Case& c : {Case{false, false, "OpenMouth_part04-bad-teeth.png", false},
                          Case{false, true, "OpenMouth_part04-brush-teeth.png", false},
                          Case{true, false, "OpenMouth_part04-brush-teeth.png", true},
                          Case{true, true, "OpenMouth_part04-white-teeth.png", true}}) {
        SCOPED_TRACE(c.teeth);
        // A bare {9} cannot be an operand of ?:, so the choice is made between two whole calls to
        // enter().
        Playarea2& scene = c.whitened ? enter({9}, c.brushed) : enter({}, c.brushed);
        EXPECT_EQ(scene.mouth.teethOverlay->textureName(), c.teeth);
        EXPECT_EQ(scene.mouth.teethOverlay->position() == OUTXY, c.away);
    }
}

// enter() is not used here because its 0.35 s wait would already run past the complaint. The scene
// pointer is therefore set by hand, as pick() needs it. The line is still missing after 2 + 14 =
// 16 frames and is there after 18, which is 0.3 s at 60 frames a second.
TEST_F(Playarea2SceneTest, ThePatientComplainsThreeTenthsOfASecondAfterEnteringWhatEverCameFirst) {
    scene = &startTreatment<Playarea2>(1);
    game.advanceFrames(2);
    // Picking the ice first makes its line start before the complaint. The pick must not cancel
    // the waiting complaint, so both lines are expected, the ice's first.
    pick(Playarea2::kIceTag);
    game.advanceFrames(14);
    EXPECT_EQ(timesPlayed("Oops ! Still my mouth is stinky.mp3"), 0);
    game.advanceFrames(2);
    EXPECT_EQ(linesSaid(), (std::vector<std::string>{"ahh sore on my  tongue !!.mp3", "Oops ! Still my mouth is stinky.mp3"}));
}

// The selection table: what each tool starts, and that its line is kept back once its work is done.
TEST_F(Playarea2SceneTest, PickingAToolStartsItsSoundFaceAndHintAndItsLineOnlyWhileWorkIsLeft) {
    struct Case {
        int tag;
        const char* sound; // none for the tweezers
        bool loops;
        int hintCard;
        const char* line;
        // The keys that mark this tool's work as finished; the second pass hands them to enter().
        std::initializer_list<int> doneKeys;
        // The face's first step: the eyeballs' offset, or the confused eyelid frame.
        Point eyeballOffset;
        // Selects which check of the face is made. When it is true the eyelid frame is read and
        // eyeballOffset is ignored, which is why the whitener's row leaves that empty.
        bool confused;
    };
    const Case cases[] = {
        {101, "tooth Drill.mp3", true, 6, "remove chocolates from the teeth.mp3", {0, 1, 2, 3}, {0, -5}, false},
        {102, "band - aid button.mp3", false, 7, "Band-aid for scar .mp3", {8}, {0, 5}, false},
        {103, "ice.mp3", true, 8, "ahh sore on my  tongue !!.mp3", {7}, {0, 5}, false},
        {104, nullptr, false, 9, "please remove glass pieces.mp3", {4, 5, 6}, {0, -7}, false},
        {105, "teeth whitener.mp3", true, 10, "Whiten up my teeth please.mp3", {9}, {}, true},
    };
    for (const Case& c : cases) {
        for (bool done : {false, true}) {
            SCOPED_TRACE(std::to_string(c.tag) + (done ? " done" : " to do"));
            Playarea2& scene = enter(done ? c.doneKeys : std::initializer_list<int>{});
            // Effects are ordered by id and ids grow with time, so the last entry is the newest.
            // Reading it needs at least one effect, which the opening line awaited by enter()
            // provides. Anything with a higher id was started by the pick.
            const unsigned before = game.audio().effects().rbegin()->first;
            pick(c.tag);
            // Every effect started by the pick, with whether it loops.
            std::vector<std::pair<std::string, bool>> started;
            for (const auto& [id, effect] : game.audio().effects())
                if (id > before) started.emplace_back(effect.name, effect.loop);
            // The order matters as well as the content: button click, tool sound, then spoken
            // line. The drill with work left gives three entries, while the tweezers with their
            // work done give the click alone.
            std::vector<std::pair<std::string, bool>> expected{{"other button.mp3", false}};
            if (c.sound) expected.emplace_back(c.sound, c.loops);
            if (!done) expected.emplace_back(c.line, false);
            EXPECT_EQ(started, expected);
            EXPECT_EQ(scene.hint.sprite->textureName(), "Hint_Tool_" + std::to_string(c.hintCard) + ".png");
            EXPECT_TRUE(scene.hint.sprite->isVisible());
            // The shelf button is made transparent and disabled while its tool is in hand, so the
            // tool does not show twice.
            EXPECT_EQ(scene.tools.item(c.tag)->opacity(), 0);
            EXPECT_FALSE(scene.tools.item(c.tag)->isEnabled());
            EXPECT_TRUE(scene.toolActive(c.tag));
            EXPECT_EQ(scene.face.expressionBusy, 1);
            if (c.confused) {
                // The confused face is read one frame after the pick, whereas the eyeballs of the
                // other faces are already moved when pick() returns.
                game.advanceFrames(1);
                EXPECT_EQ(frameOf(*scene.rig.eyelidL), 16);
            } else {
                EXPECT_TRUE(near(scene.rig.eyeballL->position(), scene.rig.home.eyeballL + units(c.eyeballOffset.x, c.eyeballOffset.y)));
            }
            EXPECT_FALSE(scene.forwardButton->isEnabled());
            game.touchUp(spot::kClear);
        }
    }
}

// The scene's hint cards are numbered from 1, each showing its own image, so that phase two's
// numbers do not move when phase one's shelf changes; the card is built showing card 1's image,
// and a number past the scene's cards shows none. The shelf, built before the card, gets phase
// two's images ready, not the ones its numbers would name elsewhere.
TEST_F(Playarea2SceneTest, HintCardsAreNumberedFromOneInThisSceneAndShowPhaseTwosImages) {
    Playarea2& scene = enter();
    EXPECT_EQ(scene.hint.sprite->textureName(), "Hint_Tool_6.png");
    // The cache is looked at before further cards are shown, so that it reflects what building the
    // scene loaded. Had the shelf taken card numbers 1 to 5 for image numbers, images 1 to 5 would
    // be found here.
    const engine::TextureCache& cache = game.engine().textureCache();
    for (int image = 1; image <= 10; ++image)
        EXPECT_EQ(cache.contains("Hint_Tool_" + std::to_string(image) + ".png"), image > 5) << image;
    for (int card = 1; card <= 5; ++card) {
        scene.ActionOnHint(card);
        EXPECT_EQ(scene.hint.sprite->textureName(), "Hint_Tool_" + std::to_string(card + 5) + ".png") << card;
    }
    // The loop above leaves card 5 showing. It is hidden first, so that an invisible card below
    // means the bad number brought none up. 0 and 6 are the numbers just outside the valid range.
    scene.HideHint();
    for (int card : {0, 6}) {
        scene.ActionOnHint(card);
        EXPECT_TRUE(game.log().contains("No hint card " + std::to_string(card) + " in this scene"));
        EXPECT_FALSE(scene.hint.sprite->isVisible()) << card;
        EXPECT_TRUE(scene.forwardButton->isEnabled()) << card;
    }
}

TEST_F(Playarea2SceneTest, TheToolsFaceRepeatsEveryFiveSecondsWhileHeldUnlessAnotherShows) {
    // The repeat is looked up by this member pointer, so the same value serves to ask whether it
    // is running and whether it has been cancelled.
    const FaceOperation sad = &FaceOperations<PhaseScene>::SadExpression;
    Playarea2& scene = enter();
    pick(Playarea2::kDrillTag);
    EXPECT_TRUE(scene.isScheduled(sad));
    game.touchUp(spot::kClear);
    EXPECT_FALSE(scene.isScheduled(sad));

    // The pause separates the drill's first face from the happy one, which is then the face that
    // is showing when the drill is picked again.
    game.advanceSeconds(2);
    scene.HappyExpression(0);
    pick(Playarea2::kDrillTag);
    EXPECT_FALSE(scene.isScheduled(sad)) << "a face already showing keeps the drill's away";
    // The happy face holds the eyeballs 5 up, while the drill's would put them 5 down, so the
    // position tells which of the two won.
    EXPECT_TRUE(near(scene.rig.eyeballL->position(), scene.rig.home.eyeballL + units(0, 5)));
}

TEST_F(Playarea2SceneTest, ReleasingAToolPutsItBackAndBringsTheTopButtonsBack) {
    Playarea2& scene = enter();
    pick(Playarea2::kWhitenerTag);
    game.touchMove(spot::kWhitenA);
    EXPECT_EQ(scene.menuButtonMenu->position(), layout::kParkingPoint);
    // The id is read before the finger lifts, so the state checked afterwards is that of the very
    // sound this pick started.
    const unsigned sound = scene.tools.toolSoundId;
    game.touchUp(spot::kWhitenA);
    EXPECT_FALSE(scene.toolActive(Playarea2::kWhitenerTag));
    EXPECT_EQ(game.audio().effects().at(sound).state, State::Stopped);
    EXPECT_TRUE(near(scene.whitener->position(), units(657, 144)));
    // Tool and button swap back: the sprite in the hand turns transparent at its home position and
    // the shelf button opaque again.
    EXPECT_EQ(scene.whitener->opacity(), 0);
    EXPECT_EQ(scene.whitenerRing->numberOfRunningActions(), 0u);
    EXPECT_EQ(scene.whitenerButton->opacity(), 255);
    EXPECT_TRUE(scene.whitenerButton->isEnabled());
    EXPECT_FALSE(scene.hint.sprite->isVisible());
    EXPECT_TRUE(scene.forwardButton->isEnabled());
    EXPECT_EQ(scene.forwardButton->opacity(), 255);
    EXPECT_TRUE(near(scene.menuButtonMenu->position(), units(650, 954)));
    // The squash ends on the whitener's own, mean scale.
    game.advanceSeconds(0.5);
    EXPECT_FLOAT_EQ(scene.whitenerButton->scaleY(), layout::meanScale());
}

TEST_F(Playarea2SceneTest, EveryShelfButtonSquashesToThePlainScaleAndSettlesOnItsOwn) {
    const float plainX = layout::plainScaleX(), plainY = layout::plainScaleY(), mean = layout::meanScale();
    struct Case {
        int tag;
        float restX, restY;
    };
    // The whitener's button rests on the mean scale in both directions, the other two on the plain
    // scale of each axis. The squash aims at the plain scale for all three, so only the whitener
    // has to change its width on the way.
    for (const Case& c : {Case{Playarea2::kDrillTag, plainX, plainY}, Case{Playarea2::kIceTag, plainX, plainY},
                          Case{Playarea2::kWhitenerTag, mean, mean}}) {
        SCOPED_TRACE(c.tag);
        Playarea2& scene = enter();
        engine::MenuItem& button = *scene.tools.item(c.tag);
        pick(c.tag);
        game.touchUp(spot::kClear);
        // Both scales are taken from the same frame, the one where the button is flattest. At that
        // moment the width must be plainX and the height 0.8 of plainY, even for the whitener.
        // Thirty frames outlast the squash, so the scales left after the loop are the resting
        // ones.
        engine::Point lowest{button.scaleX(), button.scaleY()};
        for (int frame = 0; frame < 30; ++frame) {
            game.advanceFrames(1);
            if (button.scaleY() < lowest.y) lowest = {button.scaleX(), button.scaleY()};
        }
        EXPECT_NEAR(lowest.x, plainX, 1e-5f);
        EXPECT_NEAR(lowest.y, 0.8f * plainY, 1e-5f);
        EXPECT_FLOAT_EQ(button.scaleX(), c.restX);
        EXPECT_FLOAT_EQ(button.scaleY(), c.restY);
    }
}

TEST_F(Playarea2SceneTest, TheToolsSpritesDrawOneAboveTheShelfInTheOrderTheyAreBuilt) {
    Playarea2& scene = enter();
    // With equal z-order, the place in the child list decides what is drawn on top, so building
    // these sprites in another order changes the picture. Listed from bottom to top, the ring
    // comes just under the whitener.
    const std::vector<const engine::Node*> order{
        scene.handPlate, scene.drill,      scene.drillSpin,    scene.appliedBandaid, scene.bandaidCursor,
        scene.ice,       scene.heldGlass[0], scene.heldGlass[1], scene.heldGlass[2], scene.tweezers,
        scene.whitenerRing, scene.whitener};
    const auto& children = scene.children();
    // Gives a node's place in the child list, or the list's size if the node is not a child of the
    // scene.
    const auto indexOf = [&](const engine::Node* node) {
        return std::find_if(children.begin(), children.end(), [&](const auto& child) { return child.get() == node; }) -
               children.begin();
    };
    // So a piece on the plate shows over the drill and the ice, and the laid band-aid over the drill.
    const int shelfZ = scene.shelf->zOrder();
    EXPECT_EQ(scene.tools.menu()->zOrder(), shelfZ + 1);
    for (const engine::Node* node : order) EXPECT_EQ(node->zOrder(), shelfZ + 1);
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LT(indexOf(order[i - 1]), indexOf(order[i])) << i;
}

TEST_F(Playarea2SceneTest, ASecondLineCutsOffTheFirstAtOnce) {
    Playarea2& scene = enter();
    // The id has to be kept before the pick, because the next line to be spoken replaces it in
    // voice.soundId.
    const unsigned first = scene.voice.soundId;
    ASSERT_EQ(game.audio().effects().at(first).name, "Oops ! Still my mouth is stinky.mp3");
    pick(Playarea2::kDrillTag);
    EXPECT_EQ(game.audio().effects().at(first).state, State::Stopped);
    EXPECT_EQ(game.audio().effects().at(scene.voice.soundId).name, "remove chocolates from the teeth.mp3");
    EXPECT_EQ(game.audio().effects().at(scene.voice.soundId).state, State::Playing);
}

} // namespace
