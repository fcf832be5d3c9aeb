// A scene whose images are decoded ahead (a window's loader) comes on screen once they are
// there: until then the scene it replaced stays as it was, and the new one waits.
#include "Harness.h"
#include "TestImages.h"

#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Textures come at once with their sizes, as from a loader that decodes on other threads; their
// pixels count as on their way until the test lets them arrive.
class AheadLoader : public engine::TextureLoader {
public:
    explicit AheadLoader(std::unique_ptr<engine::TextureLoader> inner) : inner_(std::move(inner)) {}
    std::shared_ptr<engine::Texture> load(const std::string& name) override {
        ++pending_;
        return inner_->load(name);
    }
    bool lists(const std::string& name) const override { return inner_->lists(name); }
    const engine::AtlasRegion* region(const std::string& name) const override { return inner_->region(name); }
    std::shared_ptr<engine::Texture> placeholder(const std::string& name, engine::Size size) override {
        return inner_->placeholder(name, size);
    }
    bool decodesAhead() const override { return true; }
    std::size_t decodesPending() const override { return pending_; }
    // What is on its way arrives at the next hand-over.
    void finishDecoding(double) override {
        if (arriving_) pending_ = 0;
        arriving_ = false;
    }
    void letArrive() { arriving_ = true; }
    void waitForDecoding() override {
        pending_ = 0;
        ++waits;
    }
    int waits = 0;

private:
    std::unique_ptr<engine::TextureLoader> inner_;
    std::size_t pending_ = 0;
    bool arriving_ = false;
};

struct DecodeAheadTest : ::testing::Test {
    harness::TestImages images;
    AheadLoader* loader = nullptr;
    std::optional<harness::Harness> h;
    int steps = 0;

    DecodeAheadTest() {
        images.add("old.png", 20, 20);
        images.add("new.png", 30, 30);
        h.emplace(engine::Size{640, 960}, images.folder(), nullptr, [this](engine::Platform& platform) {
            auto ahead = std::make_unique<AheadLoader>(std::move(platform.textures));
            loader = ahead.get();
            platform.textures = std::move(ahead);
        });
    }
    engine::ScenePtr sceneShowing(const std::string& image) {
        auto scene = engine::Scene::create();
        auto sprite = engine::Sprite::create(image);
        sprite->setPosition(160, 240);
        scene->addChild(sprite);
        return scene;
    }
    std::string drawnImage() {
        const auto& quads = h->director().renderQueue().quads();
        return quads.empty() || !quads.front().texture ? "" : quads.front().texture->name();
    }
};

TEST_F(DecodeAheadTest, TheSceneThatLeftStaysOnScreenAndTheNewOneWaitsUntilItsImagesAreThere) {
    h->run(sceneShowing("old.png"));
    h->advanceFrames(1);
    ASSERT_EQ(drawnImage(), "old.png");

    auto next = sceneShowing("new.png");
    next->schedule(engine::TimerKey("step"), [this](float) { ++steps; }, 0);
    h->director().replaceScene(next);
    h->advanceFrames(1);
    const double before = h->time();
    h->advanceFrames(3);
    EXPECT_EQ(h->runningScene(), next.get());
    EXPECT_EQ(drawnImage(), "old.png") << "the scene that left is shown while the new one's images decode";
    EXPECT_EQ(steps, 0) << "no timer of the waiting scene runs";
    EXPECT_EQ(h->time(), before) << "game time stands still";
    EXPECT_EQ(loader->waits, 1) << "only the first scene was waited for";

    loader->letArrive();
    h->advanceFrames(1);
    EXPECT_EQ(drawnImage(), "new.png");
    EXPECT_EQ(steps, 1);
    EXPECT_GT(h->time(), before);
}

// With no scene that left to stand in, the frame waits: the first scene shows at once, and an
// image asked for in play is there in the frame that asked for it.
TEST_F(DecodeAheadTest, AFirstSceneOrAnImageAskedForInPlayIsWaitedFor) {
    auto scene = sceneShowing("old.png");
    h->run(scene);
    h->advanceFrames(1);
    EXPECT_EQ(loader->waits, 1);
    EXPECT_EQ(drawnImage(), "old.png");

    auto swapped = engine::Sprite::create("new.png");
    swapped->setPosition(100, 100);
    scene->addChild(swapped);
    h->advanceFrames(1);
    EXPECT_EQ(loader->waits, 2);
    EXPECT_EQ(loader->decodesPending(), 0u);
    EXPECT_EQ(h->director().renderQueue().quads().size(), 2u);
}

} // namespace
