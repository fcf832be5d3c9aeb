/*
 * Checks how packed images are listed, drawn and let go. Each test writes real PNG files and a
 * tab-separated atlas.tsv into a temporary folder, then starts a headless engine or a catalog on
 * that folder, so the files must be complete before either is built. Sprites and bars made from
 * the names show which pixels they got through their size, the drawn quad's texture and its
 * texture coordinates. The later tests feed the catalog lines and files it has to refuse.
 */
#include "Harness.h"
#include "TestImages.h"

#include <engine/AssetCatalog.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>

namespace {

using engine::Point;
using engine::Size;

// A 100 x 50 page holding "left.png" (40 x 30 at 2, 2) and "right.png" (20 x 10 at 50, 2);
// "loose.png" has only its own file, and the catalog's bad lines name "broken.png" and
// "offpage.png", which have files too.
struct AtlasTest : ::testing::Test {
    harness::TestImages images;
    // Built in the constructor's body with emplace, because the engine has to start on a folder
    // that already holds the images and atlas.tsv.
    std::optional<harness::Harness> h;
    engine::ScenePtr scene;

    AtlasTest() {
        images.add("page.png", 100, 50);
        images.add("left.png", 40, 30);
        images.add("loose.png", 12, 14);
        images.add("broken.png", 9, 9);
        images.add("offpage.png", 8, 8);
        // Columns are name, page, x, y, width, height. "ten" makes the third line unreadable; the
        // fourth reads, but 96 + 8 = 104 passes the page's width of 100.
        std::ofstream(images.folder() / "atlas.tsv") << "left.png\tpage.png\t2\t2\t40\t30\n"
                                                     << "right.png\tpage.png\t50\t2\t20\t10\n"
                                                     << "broken.png\tpage.png\tten\t2\t9\t9\n"
                                                     << "offpage.png\tpage.png\t96\t2\t8\t8\n";
        h.emplace(Size{640, 960}, images.folder());
        scene = engine::Scene::create();
        h->run(scene);
    }
    // Draws a fresh frame and refers into its queue, so call it again after changing the sprite
    // instead of keeping the earlier reference.
    const engine::Quad& drawnQuad() {
        h->advanceFrames(1);
        return h->director().renderQueue().quads().at(0);
    }
    engine::TextureCache& cache() { return h->engine().textureCache(); }
};

TEST_F(AtlasTest, APackedImageKeepsItsSizeAndNameAndDrawsFromItsRectangleOfThePage) {
    auto sprite = engine::Sprite::create("left.png");
    sprite->setPosition(160, 240);
    scene->addChild(sprite);
    EXPECT_EQ(sprite->contentSize(), (Size{40, 30}));
    EXPECT_EQ(sprite->textureName(), "left.png");
    // The position is the image's centre: 160 - 40 / 2 = 140 and 240 - 30 / 2 = 225.
    EXPECT_EQ(sprite->boundingBox(), (engine::Rect{140, 225, 40, 30}));

    const engine::Quad& quad = drawnQuad();
    // The sprite answers with the image's name, while the quad carries the page that holds the
    // pixels.
    EXPECT_EQ(quad.texture->name(), "page.png");
    // Bottom-left, then round: u from 2 / 100 to 42 / 100, v from 2 / 50 (top) to 32 / 50.
    EXPECT_FLOAT_EQ(quad.corners[0].u, 0.02f);
    EXPECT_FLOAT_EQ(quad.corners[0].v, 0.64f);
    EXPECT_FLOAT_EQ(quad.corners[2].u, 0.42f);
    EXPECT_FLOAT_EQ(quad.corners[2].v, 0.04f);

    sprite->setFlipX(true);
    // A flip swaps the two u values within the image's own rectangle; mirroring over the whole
    // page would give 0.98 here.
    EXPECT_FLOAT_EQ(drawnQuad().corners[0].u, 0.42f);
    EXPECT_FLOAT_EQ(drawnQuad().corners[1].u, 0.02f);
}

TEST_F(AtlasTest, ImagesOfOnePageShareItsTextureAndTheBarShowsItsPartOfTheRectangle) {
    auto bar = engine::ProgressTimer::create("left.png");
    // Growing from the left edge and in width only, 50 percent shows 20 of the 40 pixels, so the
    // right corner's u is (2 + 20) / 100.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    bar->setPosition(160, 240);
    scene->addChild(bar);
    auto other = engine::Sprite::create("right.png");
    other->setPosition(100, 100);
    scene->addChild(other);
    h->advanceFrames(1);
    const auto& quads = h->director().renderQueue().quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].texture, quads[1].texture);
    EXPECT_FLOAT_EQ(quads[0].corners[1].u, 0.22f) << "half of the image's 40 pixels, from its left at 2";
    // Four bytes a pixel: 4 * 100 * 50 = 20000. The two packed images add nothing of their own.
    EXPECT_EQ(cache().residentBytes(), 4u * 100 * 50) << "the page alone holds pixels";
}

TEST_F(AtlasTest, NamesWithoutARectangleLoadTheirOwnFiles) {
    // The first has no line in the list, the second a line that does not read; both end up the
    // same way.
    for (const auto& [name, size] : {std::pair{"loose.png", Size{12, 14}}, std::pair{"broken.png", Size{9, 9}}}) {
        SCOPED_TRACE(name);
        auto sprite = engine::Sprite::create(name);
        EXPECT_EQ(sprite->contentSize(), size);
        // A texture that is its own pixel source is not a part of some page.
        EXPECT_EQ(&sprite->texture()->pixelSource(), sprite->texture());
        EXPECT_FALSE(sprite->texture()->isPlaceholder());
    }
}

TEST_F(AtlasTest, APackedNameNeverFallsBackToAFileOfItsOwn) {
    // "offpage.png" has a file, but its rectangle reaches past the page's edge.
    auto sprite = engine::Sprite::create("offpage.png");
    // The file is 8 x 8 too, so the size alone could not tell it from the listed rectangle; being
    // a placeholder does.
    EXPECT_TRUE(sprite->texture()->isPlaceholder());
    EXPECT_EQ(sprite->contentSize(), (Size{8, 8})) << "the listed size keeps the layout";
    EXPECT_TRUE(h->log().contains("atlas: \"offpage.png\" lies outside its page \"page.png\""));
}

// Lines that would loop or overflow, each naming an image that has a file of its own.
TEST(AtlasLinesTest, APageThatIsAPackedImageOrARectangleBeyondIntLeavesEachImageToItsOwnFile) {
    harness::TestImages images;
    images.add("page.png", 100, 50);
    for (const char* name : {"self.png", "ping.png", "pong.png", "wide.png", "tall.png"}) images.add(name, 6, 4);
    // The first line names itself as its page and the next two name each other. The last two
    // overflow when the far edge is added up: 2147483600 + 100 and 2147483647 + 1 both pass
    // 2147483647.
    std::ofstream(images.folder() / "atlas.tsv") << "self.png\tself.png\t0\t0\t6\t4\n"
                                                 << "ping.png\tpong.png\t0\t0\t6\t4\n"
                                                 << "pong.png\tping.png\t0\t0\t6\t4\n"
                                                 << "wide.png\tpage.png\t2147483600\t0\t100\t4\n"
                                                 << "tall.png\tpage.png\t0\t2147483647\t6\t1\n";
    harness::Harness h(Size{640, 960}, images.folder());
    // A zero count shows the lines are dropped as the list is read, before any image is asked for.
    EXPECT_EQ(engine::AssetCatalog(images.folder()).regionCount(), 0u);
    for (const char* name : {"self.png", "ping.png", "pong.png", "wide.png", "tall.png"}) {
        SCOPED_TRACE(name);
        auto sprite = engine::Sprite::create(name);
        EXPECT_EQ(sprite->contentSize(), (Size{6, 4}));
        EXPECT_EQ(&sprite->texture()->pixelSource(), sprite->texture());
        EXPECT_FALSE(sprite->texture()->isPlaceholder());
    }
}

// Each number is a whole int or the line does not read; columns after the fourth number are ignored.
TEST(AtlasLinesTest, ALineReadsOnlyWhenItsFourNumbersAreWholeInts) {
    harness::TestImages images;
    // In order: too large for an int, a trailing letter, an empty column, only three numbers,
    // signs, an extra column, and a last line without a line break. Just the final two count as
    // regions.
    std::ofstream(images.folder() / "atlas.tsv") << "beyond.png\tpage.png\t99999999999\t0\t6\t4\n"
                                                 << "suffixed.png\tpage.png\t2x\t0\t6\t4\n"
                                                 << "blank.png\tpage.png\t\t0\t6\t4\n"
                                                 << "short.png\tpage.png\t0\t0\t6\n"
                                                 << "signed.png\tpage.png\t-0\t+1\t6\t4\n"
                                                 << "extra.png\tpage.png\t1\t2\t6\t4\tlater\n"
                                                 << "last.png\tpage.png\t3\t4\t5\t6";
    harness::Harness h(Size{640, 960}, images.folder());
    const engine::AssetCatalog catalog(images.folder());
    EXPECT_EQ(catalog.regionCount(), 2u);
    for (const auto& [name, x, y, width, height] :
         {std::tuple{"extra.png", 1, 2, 6, 4}, std::tuple{"last.png", 3, 4, 5, 6}}) {
        SCOPED_TRACE(name);
        const engine::AtlasRegion* region = catalog.region(name);
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(region->page, "page.png");
        EXPECT_EQ((std::array{region->x, region->y, region->width, region->height}), (std::array{x, y, width, height}));
    }
    EXPECT_TRUE(h.log().contains("assets: line 5 of atlas.tsv does not read"));
}

// Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
// catalog that simply opened its lists would hang this test.
TEST(AtlasLinesTest, ListsThatAreNotRegularFilesAreRefusedWithoutWaiting) {
    harness::TestImages images;
    images.add("loose.png", 12, 14);
    for (const char* list : {"atlas.tsv", "manifest.tsv"})
        ASSERT_EQ(::mkfifo((images.folder() / list).c_str(), 0600), 0) << list;
    const engine::AssetCatalog catalog(images.folder());
    EXPECT_EQ(catalog.regionCount(), 0u);
    EXPECT_EQ(catalog.manifestSize(), 0u);
    // Losing both lists does not stop images from being found by their files.
    EXPECT_TRUE(catalog.resolve("loose.png"));
}

TEST_F(AtlasTest, APageGoesWithTheLastImageDrawnFromIt) {
    auto sprite = engine::Sprite::create("left.png");
    // The returned texture is not kept, so nothing but the cache holds "right.png", while the
    // sprite still holds "left.png".
    cache().texture("right.png");
    cache().removeAllTextures();
    // The page has no direct user here; it survives because "left.png" draws from it.
    EXPECT_TRUE(cache().contains("page.png"));
    EXPECT_FALSE(cache().contains("right.png"));
    sprite.reset();
    // One call has to clear both the image and the page it alone was keeping.
    cache().removeAllTextures();
    EXPECT_EQ(cache().size(), 0u);
    EXPECT_EQ(cache().residentBytes(), 0u);
}

} // namespace
