/*
 * Checks which textures the cache holds and when it lets them go, using image files written to the
 * fixture's folder. Sprites created by name share their textures with the engine's cache, so a
 * texture's life depends on the sprites and scenes still holding it. For that reason the tests
 * give up their own scene pointers before they look at the cache. After asking the director for
 * another scene they run one frame, so that the change has taken place.
 */
#include "RunningScene.h"

#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <algorithm>
#include <fstream>

namespace {

using TextureCacheTest = RunningScene;

TEST_F(TextureCacheTest, RealImageSizesBecomeContentSizes) {
    images.add("wide.png", 300, 20);
    images.add("tall.png", 7, 513);
    auto wide = engine::Sprite::create("wide.png");
    EXPECT_EQ(wide->contentSize(), (engine::Size{300, 20}));
    EXPECT_FALSE(wide->texture()->isPlaceholder());
    wide->setTexture("tall.png");
    EXPECT_EQ(wide->contentSize(), (engine::Size{7, 513}));
    EXPECT_EQ(wide->textureName(), "tall.png");
}

TEST_F(TextureCacheTest, TheSameNameGivesTheSameTexture) {
    images.add("tooth.png", 10, 10);
    auto& cache = h.engine().textureCache();
    auto first = cache.texture("tooth.png");
    EXPECT_EQ(cache.texture("tooth.png"), first);
    // The sprite hands out a plain pointer, so equality here means the very same texture object
    // and not just an equal image.
    EXPECT_EQ(engine::Sprite::create("tooth.png")->texture(), first.get());
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TextureCacheTest, EmptyingTheCacheKeepsOnlyTexturesThatLiveSpritesHold) {
    images.add("held.png", 10, 10);
    images.add("loose.png", 10, 10);
    auto& cache = h.engine().textureCache();
    auto sprite = engine::Sprite::create("held.png");
    // Watched through a weak pointer, because a shared one would keep the texture alive and hide
    // whether the cache released it.
    std::weak_ptr<engine::Texture> loose = cache.texture("loose.png");
    const engine::Texture* held = sprite->texture();

    cache.removeAllTextures();
    EXPECT_TRUE(loose.expired());
    EXPECT_FALSE(cache.contains("loose.png"));
    EXPECT_EQ(sprite->texture(), held);
    EXPECT_EQ(cache.texture("held.png").get(), held) << "a texture in use is shared, never decoded twice";
    EXPECT_EQ(cache.size(), 1u);
    // A released texture is not lost for good: asking for its name loads the image again.
    EXPECT_EQ(cache.texture("loose.png")->size(), (engine::Size{10, 10}));
}

TEST_F(TextureCacheTest, AScenesTexturesGoWhenItLeavesAndACoveredScenesStay) {
    images.add("mine.png", 10, 10);
    images.add("shared.png", 20, 10);
    images.add("over.png", 30, 10);
    images.add("next.png", 40, 10);
    auto& cache = h.engine().textureCache();
    auto& director = h.director();
    scene->addChild(engine::Sprite::create("mine.png"));
    scene->addChild(engine::Sprite::create("shared.png"));
    // Four bytes a pixel: 10 x 10 takes 400 and 20 x 10 takes 800, so the first scene holds 1200.
    const auto bytes = [](int w, int h) { return static_cast<std::size_t>(4 * w * h); };
    const std::size_t underneath = bytes(10, 10) + bytes(20, 10);
    EXPECT_EQ(cache.residentBytes(), underneath);

    auto over = engine::Scene::create();
    over->addChild(engine::Sprite::create("over.png"));
    over->addChild(engine::Sprite::create("shared.png"));
    director.pushScene(over);
    // Leaves the scene to the director. If the test kept its pointer, the popped scene would live
    // on and its sprite would keep over.png.
    over.reset();
    h.advanceFrames(1);
    // mine, shared and over: the image used by both scenes is counted once.
    EXPECT_EQ(cache.size(), 3u) << "the covered scene keeps its images";

    director.popScene();
    h.advanceFrames(1);
    EXPECT_FALSE(cache.contains("over.png"));
    // Its sprite in the popped scene is gone, but the one in the scene underneath still holds it.
    EXPECT_TRUE(cache.contains("shared.png"));
    EXPECT_EQ(cache.residentBytes(), underneath);

    auto next = engine::Scene::create();
    next->addChild(engine::Sprite::create("next.png"));
    director.replaceScene(next);
    next.reset();
    // The fixture's pointer has to go too, or the replaced scene and its two images would stay.
    scene.reset();
    h.advanceFrames(1);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_TRUE(cache.contains("next.png"));
    EXPECT_EQ(cache.residentBytes(), bytes(40, 10));
    // 1200 + 1600 = 2800 bytes. The pushed scene reached only 1200 + 1200 = 2400, since shared.png
    // was already loaded.
    EXPECT_EQ(cache.peakResidentBytes(), underneath + bytes(40, 10))
        << "the most held at once: the next scene built while the first still ran";
}

TEST_F(TextureCacheTest, AReplacingSceneBuiltWhenAskedNeverSharesTheMemoryWithTheOneItReplaces) {
    images.add("old.png", 30, 10);
    images.add("next.png", 40, 10);
    auto& cache = h.engine().textureCache();
    scene->addChild(engine::Sprite::create("old.png"));
    // Lets the callback below see whether the old scene is gone without keeping it alive.
    std::weak_ptr<engine::Scene> oldAlive = scene;
    scene.reset();
    bool oldGoneWhenBuilt = false;
    // Takes a function that builds the scene instead of a finished scene, so nothing of the new
    // one is loaded until the old one has been released. The callback records that order before it
    // creates its sprite.
    h.director().replaceSceneStack([&] {
        oldGoneWhenBuilt = oldAlive.expired() && !cache.contains("old.png");
        auto next = engine::Scene::create();
        next->addChild(engine::Sprite::create("next.png"));
        return next;
    });
    EXPECT_TRUE(cache.contains("old.png")) << "built at the end of the frame, not when asked";
    h.advanceFrames(1);
    EXPECT_TRUE(oldGoneWhenBuilt);
    ASSERT_NE(h.runningScene(), nullptr);
    EXPECT_TRUE(h.runningScene()->isRunning());
    // 1600 bytes for next.png against 1200 for old.png; had they overlapped, the peak would be
    // 2800.
    EXPECT_EQ(cache.peakResidentBytes(), static_cast<std::size_t>(4 * 40 * 10)) << "the larger of the two, not their sum";
}

TEST_F(TextureCacheTest, AMissingImageGivesAPlaceholderAndOneLogLinePerName) {
    auto& cache = h.engine().textureCache();
    auto sprite = engine::Sprite::create("nowhere.png");
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_TRUE(sprite->texture()->isPlaceholder());
    EXPECT_EQ(sprite->contentSize(), engine::TextureCache::kPlaceholderSize);
    engine::Sprite::create("nowhere.png");
    cache.removeAllTextures();
    // Asking for the name again after the cache was emptied must not bring a second log line.
    engine::Sprite::create("nowhere.png");
    engine::Sprite::create("elsewhere.png");

    const auto& lines = h.log().lines();
    const auto mentions = [&](const char* name) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(name) != l.npos; });
    };
    EXPECT_EQ(mentions("nowhere.png"), 1);
    EXPECT_EQ(mentions("elsewhere.png"), 1);
    // One line for each of the two names and nothing else.
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(TextureCacheTest, AFileThatIsNotAPngIsTreatedAsMissing) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // sprite asks for it.
    std::ofstream(images.folder() / "broken.png") << "not an image";
    EXPECT_TRUE(engine::Sprite::create("broken.png")->texture()->isPlaceholder());
    EXPECT_TRUE(h.log().contains("broken.png"));
}

TEST_F(TextureCacheTest, AnImageClaimingMoreThanARendererHoldsIsTheNormalPlaceholder) {
    // At four bytes a pixel the claimed size would take 40,000,000,000 bytes. It is turned down
    // with a log line that gives both the claim and the limit per side.
    harness::writePngCutAfterHeader(images.folder() / "liar.png", 100000, 100000);
    auto sprite = engine::Sprite::create("liar.png");
    EXPECT_TRUE(sprite->texture()->isPlaceholder());
    EXPECT_EQ(sprite->contentSize(), engine::TextureCache::kPlaceholderSize);
    EXPECT_TRUE(h.log().contains("claims 100000 x 100000 pixels, beyond 8192"));
}

} // namespace
