/*
 * Runs particle systems in a headless engine and judges them by their particle count and by the
 * quads queued for drawing. The fixture starts an empty scene, add() puts a system into it, and
 * time passes only when a test advances the harness, at 60 frames a second. The render queue shows
 * the last frame drawn, so a change has to be followed by at least one frame before its quads are
 * read. Tests of files write them into the fixture's asset folder first.
 */
#include "Harness.h"
#include "TestImages.h"

#include <engine/ParticleSystem.h>

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

using engine::ParticleDescription;
using engine::ParticleSystem;
using engine::Point;

// A system that stays full of still particles: 30 a second, living 10 s, at most 100.
ParticleDescription steady() {
    ParticleDescription d;
    d.totalParticles = 100;
    d.emissionRate = 30;
    d.life = 10;
    d.startSize = 4;
    return d;
}

struct ParticleSystemTest : ::testing::Test {
    // Must stay above the harness: members are built in the order of declaration, and the harness
    // takes this folder when it is built.
    harness::TestImages assets;
    harness::Harness h{{320, 480}, assets.folder()};
    engine::ScenePtr scene = engine::Scene::create();

    ParticleSystemTest() { h.run(scene); }

    std::shared_ptr<ParticleSystem> add(ParticleDescription d) {
        auto system = ParticleSystem::create(std::move(d));
        scene->addChild(system);
        return system;
    }
    void writeFile(const std::string& name, const std::string& text) { std::ofstream(assets.folder() / name) << text; }
    // Centres of the quads the last frame drew.
    std::vector<Point> drawnCentres() {
        std::vector<Point> centres;
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre whatever the
        // size of the quad.
        for (const auto& q : h.director().renderQueue().quads())
            centres.push_back((q.corners[0].position + q.corners[2].position) * 0.5f);
        return centres;
    }
    // at() throws if the last frame drew nothing. The reference points into the render queue, so
    // fetch it again after advancing.
    const engine::Quad& firstQuad() { return h.director().renderQueue().quads().at(0); }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsTotalAndParticlesDieAfterTheirLife) {
    auto d = steady();
    d.totalParticles = 40;
    d.life = 2;
    auto system = add(d);
    h.advanceSeconds(1);
    // 30 a second for one second gives 30, with one to spare for rounding to whole frames.
    EXPECT_NEAR(static_cast<double>(system->particleCount()), 30, 1);
    h.advanceSeconds(0.9);
    // After 1.9 s the rate alone would have given 57, but the total stops it at 40. No particle
    // has reached its 2 s life yet.
    EXPECT_EQ(system->particleCount(), 40u);
    EXPECT_EQ(h.director().renderQueue().quads().size(), 40u);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    // Longer than the 2 s life, so even a particle born just before the stop is gone.
    h.advanceSeconds(2.1);
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_TRUE(h.director().renderQueue().quads().empty());
}

TEST_F(ParticleSystemTest, ABurstWithADurationStopsByItselfAndRestartsOnReset) {
    auto d = steady();
    d.totalParticles = 25;
    // One frame at this rate is worth about 1666 particles, so the first frame fills all 25 places
    // before the zero duration ends the emission.
    d.emissionRate = 100000;
    d.duration = 0;
    d.life = 0.5f;
    auto system = add(d);
    h.advanceFrames(1);
    EXPECT_EQ(system->particleCount(), 25u);
    EXPECT_FALSE(system->isActive());
    // Twice the life: the burst dies out, and a system that is no longer active does not refill
    // itself.
    h.advanceSeconds(1);
    EXPECT_EQ(system->particleCount(), 0u);

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    h.advanceFrames(1);
    EXPECT_EQ(system->particleCount(), 25u);
}

TEST_F(ParticleSystemTest, SameDescriptionSameParticlesAndResetReplaysThem) {
    auto d = steady();
    d.speed = 50;
    d.speedVariance = 40;
    d.angleVariance = 180;
    d.positionVariance = {10, 10};
    d.startSizeVariance = 2;
    // Both well inside the window, so that no particle is culled.
    auto first = add(d);
    first->setPosition(80, 240);
    auto second = add(d);
    second->setPosition(180, 240);
    h.advanceSeconds(0.5);
    auto centres = drawnCentres();
    ASSERT_EQ(centres.size() % 2, 0u);
    // The quads come system by system in the order they were added, so entry half + i is the
    // second system's counterpart of entry i.
    const std::size_t half = centres.size() / 2;
    ASSERT_GT(half, 5u);
    for (std::size_t i = 0; i < half; ++i) {
        // The emitters stand 100 apart in x and level in y; with that offset removed, both must
        // have drawn the same random values.
        EXPECT_NEAR(centres[half + i].x - 100, centres[i].x, 1e-3);
        EXPECT_NEAR(centres[half + i].y, centres[i].y, 1e-3);
    }
    // The draws are not all alike.
    EXPECT_NE(centres[0].x, centres[1].x);

    // Leaves only the first system's quads in the queue, so the replay can be compared index by
    // index.
    second->removeFromParent();
    // A reset has to drop the living particles as well as restart the random sequence. Were the
    // old ones kept, the replay would hold more than half.
    first->resetSystem();
    h.advanceSeconds(0.5);
    const auto replay = drawnCentres();
    ASSERT_EQ(replay.size(), half);
    for (std::size_t i = 0; i < half; ++i) EXPECT_NEAR(replay[i].x, centres[i].x, 1e-3);
}

TEST_F(ParticleSystemTest, ParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
    auto d = steady();
    d.emissionRate = 100000;
    d.totalParticles = 1;
    auto system = add(d);
    system->setPosition(50, 60);
    // The only particle is born in this frame, at (50, 60). With a life of 10 s it is still there
    // after the emitter has moved away.
    h.advanceFrames(1);
    system->setPosition(200, 300);
    h.advanceFrames(3);
    ASSERT_EQ(drawnCentres().size(), 1u);
    EXPECT_NEAR(drawnCentres()[0].x, 50, 1e-3);
    EXPECT_NEAR(drawnCentres()[0].y, 60, 1e-3);
}

TEST_F(ParticleSystemTest, TheEmittersScaleAndRotationShapeSizeAndDirection) {
    auto d = steady();
    d.totalParticles = 1;
    d.emissionRate = 100000;
    d.speed = 60;
    d.angle = 0; // to the right
    d.startSize = 10;
    auto system = add(d);
    system->setPosition(100, 100);
    system->setScale(2);
    system->setRotation(90); // clockwise: right becomes down
    h.advanceFrames(1);
    h.advanceSeconds(0.5);
    const auto& q = firstQuad();
    // Start size 10 times scale 2 is 20. Measuring it along x also shows that the quad stays
    // upright, since turning it by 90 degrees would make this difference 0.
    EXPECT_NEAR(q.corners[1].position.x - q.corners[0].position.x, 20, 1e-3);
    const Point centre = drawnCentres()[0];
    EXPECT_NEAR(centre.x, 100, 1e-3);
    // Scale doubles the speed too: 60 * 2 = 120 a second, which is 60 downwards in half a second,
    // ending near y 40.
    EXPECT_NEAR(centre.y, 100 - 120 * 0.5, 1);
}

TEST_F(ParticleSystemTest, ColourFadesOverLifeAndOpacityScalesIt) {
    auto d = steady();
    d.totalParticles = 1;
    d.emissionRate = 100000;
    d.life = 1;
    d.startColor = {1, 0, 0, 1};
    d.endColor = {0, 0, 1, 0};
    auto system = add(d);
    h.advanceFrames(1);
    EXPECT_EQ(firstQuad().color.r, 255);
    EXPECT_EQ(firstQuad().color.a, 255);
    EXPECT_EQ(firstQuad().texture, nullptr);
    // Half of the 1 s life: red has fallen from 255 to about 128 while blue has risen from 0 to
    // the same.
    h.advanceFrames(30);
    EXPECT_NEAR(firstQuad().color.r, 128, 3);
    EXPECT_NEAR(firstQuad().color.b, 128, 3);
    system->setOpacity(0);
    h.advanceFrames(1);
    // At zero opacity no quad is queued at all, rather than a fully transparent one.
    EXPECT_TRUE(h.director().renderQueue().quads().empty());
}

TEST_F(ParticleSystemTest, KeepsRunningAfterLeavingAndReenteringTheTree) {
    auto system = add(steady());
    h.advanceSeconds(0.5);
    const auto before = system->particleCount();
    system->removeFromParent();
    h.advanceSeconds(0.5);
    // Outside the tree no time reaches the system, so its particles neither age nor grow in
    // number.
    EXPECT_EQ(system->particleCount(), before);
    scene->addChild(system);
    h.advanceSeconds(0.5);
    EXPECT_GT(system->particleCount(), before);
}

TEST_F(ParticleSystemTest, LoadsItsFileThroughTheAssetsAndItsTextureThroughTheCache) {
    assets.add("spark.png", 8, 8);
    writeFile("burst.plist", R"(<plist><dict>
        <key>texture</key><string>spark.png</string>
        <key>totalParticles</key><integer>3</integer>
        <key>emissionRate</key><real>1000</real>
    </dict></plist>)");
    auto system = ParticleSystem::create("burst.plist");
    scene->addChild(system);
    h.advanceFrames(2);
    EXPECT_EQ(system->fileName(), "burst.plist");
    // 1000 a second is about 16 per frame, so the total of 3 is reached at once.
    EXPECT_EQ(system->particleCount(), 3u);
    ASSERT_NE(firstQuad().texture, nullptr);
    EXPECT_EQ(firstQuad().texture->name(), "spark.png");
    EXPECT_TRUE(h.log().lines().empty());
}

TEST_F(ParticleSystemTest, AMissingOrMalformedFileLogsOneLineAndEmitsNothing) {
    writeFile("broken.plist", "<plist><dict><key>speed</key><string>fast</string></dict></plist>");
    for (const char* name : {"nowhere.plist", "broken.plist"}) {
        h.log().clear();
        auto system = ParticleSystem::create(name);
        scene->addChild(system);
        // A reset must not start a system that has no usable description, nor log the failure a
        // second time.
        system->resetSystem();
        h.advanceSeconds(1);
        EXPECT_EQ(system->particleCount(), 0u);
        ASSERT_EQ(h.log().lines().size(), 1u) << name;
        EXPECT_NE(h.log().lines()[0].find(name), std::string::npos);
    }
    // The log was cleared at the start of each round, so this is the line for broken.plist, and it
    // carries the name of the offending key.
    EXPECT_NE(h.log().lines()[0].find("\"speed\""), std::string::npos);
}

} // namespace
