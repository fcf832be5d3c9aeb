#include "PhaseOneFixture.h"

#include "patient/CharacterSelection.h"

namespace {

using PhaseOneTreatmentTest = PhaseOneFixture;
using engine::Point;
using engine::Rect;

// The whole of phase one in its usual order, played with the finger alone: brush, rinse, clean
// the tongue, kill the germs, suck out water and mucus.
TEST_F(PhaseOneTreatmentTest, TheWholePhasePlaysThroughWithTheFingerAlone) {
    game.userDefaults().setBool(keys::IsDoneBrush, true); // left from an earlier patient
    game.run(CharacterSelection::scene());
    game.advanceFrames(2);
    game.tap({300, 600});
    game.advanceSeconds(0.5);
    ASSERT_EQ(game.screenName(), "Playarea1");
    Playarea1& p = *game.screen<Playarea1>();
    phase = &p;
    EXPECT_FALSE(key(keys::IsDoneBrush)) << "the chooser started a new treatment";
    EXPECT_EQ(p.mouth.teethOverlay->textureName(), "OpenMouth_part04-bad-teeth.png");
    game.advanceSeconds(0.3);
    EXPECT_EQ(count("I think something's worng with my tongue.mp3"), 1);

    // 1. Brush every bubble to full foam.
    pick(Playarea1::kToothbrush);
    EXPECT_EQ(count("Brushing time.mp3"), 1);
    for (engine::Sprite* bubble : p.bubbles) {
        const Rect box = bubble->boundingBox();
        const Point at = fingerPutting(Playarea1::kToothbrush, BoxX::Min, BoxY::Mid, {box.midX() - 15 * w(), box.midY()});
        ASSERT_TRUE(moveWorldUntil(at, [&] { return bubble->opacity() >= 240; }))
            << "a bubble stays at " << static_cast<int>(bubble->opacity());
    }
    lift();
    EXPECT_TRUE(p.foamComplete);
    EXPECT_TRUE(key(keys::IsDoneBrush));
    EXPECT_EQ(p.mouth.teethOverlay->textureName(), "OpenMouth_part04-brush-teeth.png");
    EXPECT_EQ(count("SoundParticle.m4a"), 1);

    // 2. Fill the mouth with water, rinse the foam away, and back at the mouth: thanks.
    pick(Playarea1::kSpray);
    EXPECT_EQ(count("Water spray please .mp3"), 1);
    EXPECT_EQ(count("shower.mov"), 1);
    ASSERT_TRUE(moveCanvasUntil({300, 300}, [&] { return p.mouthWater->scale() >= layout::meanScale(); }))
        << "the water stays at scale " << p.mouthWater->scale();
    for (engine::Sprite* bubble : p.bubbles) {
        const Rect box = bubble->boundingBox();
        const Point at = fingerPutting(Playarea1::kSpray, BoxX::Mid, BoxY::Max, {box.midX(), box.midY()});
        ASSERT_TRUE(moveWorldUntil(at, [&] { return bubble->opacity() <= 99; }))
            << "a bubble stays at " << static_cast<int>(bubble->opacity());
    }
    EXPECT_EQ(count("Thanks ! .mp3"), 0);
    moveCanvas({300, 300});
    EXPECT_EQ(count("Thanks ! .mp3"), 1);
    EXPECT_TRUE(p.rinseDone);
    lift();
    EXPECT_EQ(count("Thanks ! .mp3"), 1) << "thanked once";
    EXPECT_EQ(count("SoundParticle.m4a"), 2);
    pick(Playarea1::kSpray);
    lift();
    EXPECT_EQ(count("Water spray please .mp3"), 1) << "no more asking once rinsed";

    // 3. The tongue cleaner over each sore, with a confused face while it is held (once the
    // blink of the last pick is over: expressions do not start over one another).
    game.advanceSeconds(0.5);
    pick(Playarea1::kTongueCleaner);
    game.advanceFrames(1);
    EXPECT_EQ(p.rig.eyelidL->textureName(), "char1_eye_ani_L_16.png");
    EXPECT_EQ(count("ohhh, its soothing.mp3"), 1);
    for (engine::Sprite* sore : p.sores) {
        const Rect box = sore->boundingBox();
        const Point at = fingerPutting(Playarea1::kTongueCleaner, BoxX::Mid, BoxY::Mid, {box.midX(), box.maxY() - 25 * h()});
        ASSERT_TRUE(moveWorldUntil(at, [&] { return sore->opacity() <= 9; }))
            << "a sore stays at " << static_cast<int>(sore->opacity());
    }
    lift();
    for (int item = 3; item <= 5; ++item) EXPECT_TRUE(key(keys::playArea1Injury(item)));
    EXPECT_EQ(count("SoundParticle.m4a"), 3);

    // 4. The germ killer on each germ in turn; the last brings thanks and a happy face.
    pick(Playarea1::kGermKiller);
    EXPECT_EQ(count("germs'll  Damage my teeth.mp3"), 1);
    for (engine::Sprite* germ : p.germs) {
        const Rect box = germ->boundingBox();
        moveWorld(fingerPutting(Playarea1::kGermKiller, BoxX::Min, BoxY::Max, {box.midX() - 15 * w(), box.midY() + 15 * h()}));
        game.advanceSeconds(0.25);
    }
    moveCanvas({380, 200});
    for (int item = 0; item <= 2; ++item) EXPECT_TRUE(key(keys::playArea1Injury(item)));
    EXPECT_EQ(count("germ killer.m4a"), 3);
    EXPECT_TRUE(key(keys::IsGermDone));
    EXPECT_EQ(count("thanks for helping doctor !!.mp3"), 1);
    game.advanceFrames(1);
    EXPECT_EQ(p.face.expressionBusy, 1);
    EXPECT_NE(p.rig.hair->position(), p.rig.home.hair) << "a happy face lifts the hair";
    lift();
    EXPECT_EQ(count("SoundParticle.m4a"), 4);

    // 5. Suck out the water and the mucus blob.
    pick(Playarea1::kSuction);
    EXPECT_EQ(count("mucus sucksion tool.mp3"), 1);
    for (engine::Sprite* target : {p.mouthWater, p.mucusBlob}) {
        for (int guard = 0; guard < 20 && target->scale() > 0; ++guard) {
            const Rect box = target->boundingBox();
            moveWorld(fingerPutting(Playarea1::kSuction, BoxX::Min, BoxY::Max, {box.maxX() - 0.5f, box.midY() - 5 * h() + 30 * w()}));
        }
        EXPECT_EQ(target->scale(), 0);
    }
    lift();
    EXPECT_TRUE(key(keys::playArea1Injury(6)));
    EXPECT_TRUE(p.suctionDone);
    EXPECT_EQ(count("SoundParticle.m4a"), 5);

    // Everything treated stays treated on the way back in.
    game.director().replaceScene(Playarea1::scene());
    game.advanceFrames(1);
    Playarea1& again = *game.screen<Playarea1>();
    for (engine::Sprite* germ : again.germs) EXPECT_EQ(germ->position(), OUTXY);
    for (engine::Sprite* sore : again.sores) EXPECT_EQ(sore->position(), OUTXY);
    EXPECT_EQ(again.mucusBlob->position(), OUTXY);
    EXPECT_EQ(again.mouth.teethOverlay->textureName(), "OpenMouth_part04-brush-teeth.png");
}

} // namespace
