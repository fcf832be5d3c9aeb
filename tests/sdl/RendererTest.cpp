#include "SdlEngine.h"
#include "TestImages.h"

#include <engine/Layer.h>
#include <engine/ParticleSystem.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>
#include <engine/sdl/SdlRenderer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using engine::Point;
using engine::Sprite;

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};

// Red, green and blue count even where alpha is 0, so a transparent pixel must also be black to
// match {0, 0, 0, 0}.
bool sameColour(SDL_Color a, SDL_Color b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

std::string describe(SDL_Color c) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d, %d, %d)", c.r, c.g, c.b, c.a);
    return text;
}

// A 640 x 960 window: two pixels to a point.
struct RendererTest : ::testing::Test {
    // Declaration order matters: the folder must exist before the engine that reads it and outlive
    // it, and this handle on the scene is released before the engine goes.
    sdltest::Folder assets;
    sdltest::SdlEngine sdl{assets};
    engine::ScenePtr scene = engine::Scene::create();
    std::filesystem::path shot = assets.path() / "shot.png";

    RendererTest() {
        assets.solidPng("red.png", 20, 20, kRed);
        sdl.director().runWithScene(scene);
    }
    std::shared_ptr<Sprite> add(const std::string& image, Point at, engine::Node* parent = nullptr) {
        auto sprite = Sprite::create(image);
        sprite->setPosition(at);
        (parent ? *parent : *scene).addChild(sprite);
        return sprite;
    }
    // ASSERT_TRUE ends only save(), not the test, so after a failure the pixel checks still run
    // against whatever file is there.
    void save() { ASSERT_TRUE(sdl.director().saveScreenshot(shot)); }
    // The saved pixel under a world point.
    SDL_Color at(Point world) {
        // World (100, 200) becomes view (200, 960 - 400) = (200, 560). Rounding down rather than
        // towards zero puts a point just off the left or top at -1, which pixel() refuses, instead
        // of moving it onto the edge.
        const Point view = sdl.director().convertToView(world);
        return sdltest::SdlEngine::pixel(shot, static_cast<int>(std::floor(view.x)), static_cast<int>(std::floor(view.y)));
    }
    void expectColour(Point world, SDL_Color expected) {
        const SDL_Color got = at(world);
        EXPECT_TRUE(sameColour(got, expected)) << "at (" << world.x << ", " << world.y << "): " << describe(got)
                                               << " instead of " << describe(expected);
    }
};

TEST_F(RendererTest, ASpriteLandsOnItsPixelsAndEverythingElseStaysTransparent) {
    // The 20 x 20 image covers x 90..110 and y 190..210, and the points checked lie one point
    // either side of those edges. Reading pixel (639, 959) also proves the file's size, as pixel()
    // throws outside the image.
    add("red.png", {100, 200});
    save();
    EXPECT_EQ(sdltest::SdlEngine::pixel(shot, 639, 959).a, 0);
    for (Point inside : {Point{91, 191}, Point{100, 200}, Point{109, 209}}) expectColour(inside, kRed);
    for (Point outside : {Point{89, 200}, Point{111, 200}, Point{100, 189}, Point{100, 211}, Point{1, 1}})
        expectColour(outside, {0, 0, 0, 0});
}

TEST_F(RendererTest, ARotatedChildOfANonUniformlyScaledParentIsShearedAsItsTransformSays) {
    auto parent = engine::Node::create();
    parent->setPosition(160, 240);
    parent->setScale(3, 1);
    scene->addChild(parent);
    auto child = add("red.png", {0, 0}, parent.get());
    // Turned by 45 degrees, the square has its corners 14.1 points from its centre, and the
    // parent's stretch puts the side ones 42.4 from x = 160, so 38 is still inside. A 60 x 20
    // rectangle turned by 45 degrees would reach only 14.1 along that line.
    child->setRotation(45);
    save();
    // Through the child's own transform: points of its image, and points just beyond it.
    for (Point local : {Point{2, 2}, Point{18, 2}, Point{2, 18}, Point{18, 18}, Point{10, 10}})
        expectColour(child->convertToWorldSpace(local), kRed);
    for (Point local : {Point{-2, 10}, Point{22, 10}, Point{10, -2}, Point{10, 22}})
        expectColour(child->convertToWorldSpace(local), {0, 0, 0, 0});
    // A rectangle rotated after scaling (what a plain rotated blit draws) would miss this tip.
    expectColour({160 + 38, 240}, kRed);
}

TEST_F(RendererTest, OpacityIsSavedAsStraightAlpha) {
    add("red.png", {100, 200})->setOpacity(128);
    save();
    const SDL_Color c = at({100, 200});
    EXPECT_NEAR(c.a, 128, 2);
    // Straight alpha keeps the full red; colour multiplied by alpha would read about 128.
    EXPECT_NEAR(c.r, 255, 3);
    EXPECT_EQ(c.g, 0);
}

TEST_F(RendererTest, FlipSwapsTheImagesSides) {
    assets.png("halves.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; });
    add("halves.png", {50, 100});
    add("halves.png", {150, 100})->setFlipX(true);
    save();
    expectColour({45, 100}, kRed);
    expectColour({55, 100}, kBlue);
    expectColour({145, 100}, kBlue);
    expectColour({155, 100}, kRed);
}

// redSide follows from the centre of the left half, (-5, 0) on a 20 x 10 image: flip and scale
// apply first, then the rotation, clockwise when positive. Stretched by 2 it is (-10, 0), which a
// quarter turn takes to (0, 10). Flipped it is (5, 0), which the same turn takes to (0, -5).
struct TurnCase {
    const char* name;
    float rotation;
    engine::Point scale;
    bool flipX;
    // Where the image's left (red) half lands, as an offset from the sprite's centre.
    engine::Point redSide;
};

// Turned and mirrored sprites, which the software renderer copies rather than triangulates.
const TurnCase kTurnCases[] = {
    {"a quarter turn puts the left side on top", 90, {1, 1}, false, {0, 5}},
    {"a half turn puts it on the right", 180, {1, 1}, false, {5, 0}},
    {"a quarter turn back puts it below", -90, {1, 1}, false, {0, -5}},
    {"flipped and turned a quarter", 90, {1, 1}, true, {0, -5}},
    {"mirrored upside down keeps the left side left", 0, {1, -1}, false, {-5, 0}},
    {"mirrored sideways and turned a quarter", 90, {-1, 1}, false, {0, -5}},
    {"stretched and turned a quarter", 90, {2, 1}, false, {0, 10}},
};

TEST_F(RendererTest, TurnedAndMirroredSpritesLandOnTheirPixels) {
    assets.png("halves.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; });
    for (const TurnCase& c : kTurnCases) {
        SCOPED_TRACE(c.name);
        auto sprite = add("halves.png", {160, 240});
        sprite->setRotation(c.rotation);
        sprite->setScale(c.scale.x, c.scale.y);
        sprite->setFlipX(c.flipX);
        save();
        expectColour(Point{160, 240} + c.redSide, kRed);
        expectColour(Point{160, 240} - c.redSide, kBlue);
        // The next case uses the same spot, where a sprite left behind could supply the colour
        // being looked for.
        sprite->removeFromParent();
    }
}

TEST_F(RendererTest, QuadsDrawInQueueOrderAcrossTextures) {
    assets.solidPng("blue.png", 20, 20, kBlue);
    // The squares are 60, 40 and 20 points wide on one centre, so x = 115 meets blue (80..120) and
    // x = 125 the large red (70..130). Drawing both reds together to save texture changes would
    // hide either the blue or the small red.
    add("red.png", {100, 100})->setScale(3);
    add("blue.png", {100, 100})->setScale(2);
    add("red.png", {100, 100});
    save();
    expectColour({100, 100}, kRed);
    expectColour({115, 100}, kBlue);
    expectColour({125, 100}, kRed);
}

TEST_F(RendererTest, UntexturedQuadsAreSolidAndMissingImagesACheckerboard) {
    engine::ParticleDescription solid;
    solid.totalParticles = 1;
    // At this rate the single particle is due within the first 1/60 s, so one frame() before
    // save() is enough.
    solid.emissionRate = 100000;
    solid.startSize = 10;
    solid.startColor = {0, 1, 0, 1};
    auto particles = engine::ParticleSystem::create(solid);
    particles->setPosition(200, 300);
    scene->addChild(particles);
    add("no-such-image.png", {60, 60});
    sdl.frame();
    save();
    expectColour({200, 300}, {0, 255, 0, 255});
    // The placeholder's first cell, at its top-left, is magenta; the next one white.
    expectColour({60 - 48 + 4, 60 + 48 - 4}, {255, 0, 255, 255});
    // 48 is half the placeholder's side, so its top-left corner is at (12, 108); 4 and 20 points
    // in from the left fall in neighbouring cells.
    expectColour({60 - 48 + 20, 60 + 48 - 4}, {255, 255, 255, 255});
    EXPECT_TRUE(sdl.log().contains("no-such-image.png"));
}

TEST_F(RendererTest, AnImageWhoseHeaderClaimsTooMuchIsRefusedBeforeAnyPixelIsMade) {
    // 20 x 8193 has only 163,860 pixels, so a limit on area alone could let it through; its height
    // has to get it refused.
    for (const auto& [width, height] : {std::pair{100000, 100000}, std::pair{16384, 16384}, std::pair{20, 8193}}) {
        const std::string name = "liar-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
        harness::writePngCutAfterHeader(assets.path() / name, width, height);
        auto sprite = add(name, {60, 60});
        EXPECT_TRUE(sprite->texture()->isPlaceholder()) << name;
        EXPECT_EQ(sprite->contentSize(), engine::TextureCache::kPlaceholderSize) << name;
        EXPECT_TRUE(sdl.log().contains(name + "\" (")) << name;
    }
    sdl.frame();
    save();
    expectColour({60 - 48 + 4, 60 + 48 - 4}, {255, 0, 255, 255});
}

TEST_F(RendererTest, AnImageInAnotherFormatUnderAPngNameIsNotDecoded) {
    // Other formats' headers are never read for their size, so none of them is decoded.
    SDL_Surface* bitmap = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(SDL_SaveBMP(bitmap, (assets.path() / "bitmap.png").c_str()), 0);
    SDL_FreeSurface(bitmap);
    // SDL_image tells a BMP by its content, not by the file name, so a loader that relied on it
    // alone would decode this file.
    auto sprite = add("bitmap.png", {60, 60});
    EXPECT_TRUE(sprite->texture()->isPlaceholder());
    EXPECT_TRUE(sdl.log().contains("image \"bitmap.png\"")) << "the refusal has its log line";
}

TEST_F(RendererTest, AProgressBarShowsOnlyItsFilledPart) {
    assets.solidPng("bar.png", 40, 10, kBlue);
    auto bar = engine::ProgressTimer::create("bar.png");
    bar->setPosition(100, 100); // spans x 80..120
    // The bar grows from its left edge and only along x, so 50% of 40 points fills 80..100: x = 98
    // is inside and 102 is not.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    scene->addChild(bar);
    save();
    expectColour({85, 100}, kBlue);
    expectColour({98, 100}, kBlue);
    expectColour({102, 100}, {0, 0, 0, 0});
}

TEST_F(RendererTest, AScreenshotThatCannotBeWrittenFailsWithALogLine) {
    add("red.png", {100, 200});
    EXPECT_FALSE(sdl.director().saveScreenshot(assets.path() / "no-folder" / "shot.png"));
    EXPECT_TRUE(sdl.log().contains("could not be written"));
}

} // namespace

namespace {

engine::Quad solidQuad(Point at, float side, engine::Color colour) {
    engine::Quad quad;
    quad.corners = {engine::Vertex{at}, engine::Vertex{at + Point{side, 0}}, engine::Vertex{at + Point{side, side}},
                    engine::Vertex{at + Point{0, side}}};
    quad.color = colour;
    return quad;
}

std::vector<Uint32> windowPixels(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4), 0);
    return pixels;
}

} // namespace

// An unchanged frame is not drawn again, and frames in which one quad moved (drawn again only
// where it was and is, over the picture kept from the frame before) leave the window as a whole
// new drawing of them would.
TEST_F(RendererTest, OnlyChangedFramesAreDrawnAndOnlyWhereTheyChanged) {
    SDL_Renderer* window = sdl.video().renderer();
    const engine::Viewport viewport{{640, 960}, 2, {0, 0}};
    // Clipped to the picture, as the director's frames are: the partial redraw keeps to its area.
    const engine::Rect picture{0, 0, 320, 480};
    const auto frameWithBlueAt = [&](Point at) {
        engine::RenderQueue queue;
        queue.setVisibleArea(picture);
        queue.push(solidQuad({10, 10}, 100, {255, 0, 0, 255}));
        queue.push(solidQuad(at, 40, {0, 0, 255, 200}));
        queue.push(solidQuad({170, 100}, 30, {0, 255, 0, 100}));
        return queue;
    };
    engine::sdl::SdlRenderer changes(window, engine::sdl::SdlRenderer::Presenting::WhenChanged);
    changes.render(frameWithBlueAt({150, 300}), viewport);
    changes.render(frameWithBlueAt({150, 300}), viewport);
    EXPECT_EQ(changes.presentedFrames(), 1u);

    engine::sdl::SdlRenderer whole(window);
    const engine::RenderQueue moved = frameWithBlueAt({60, 40});
    for (const engine::RenderQueue& frame : {moved, frameWithBlueAt({80, 60}), moved}) {
        changes.render(frame, viewport);
        const auto partly = windowPixels(window);
        whole.render(frame, viewport);
        EXPECT_TRUE(partly == windowPixels(window)) << "the partial redraw left other pixels than a whole one";
    }
    EXPECT_EQ(changes.presentedFrames(), 4u);

    for (int frame = 0; frame < engine::sdl::SdlRenderer::kRedrawFrames; ++frame) changes.render(moved, viewport);
    EXPECT_EQ(changes.presentedFrames(), 5u) << "a still picture is drawn again now and then";
}

namespace {

struct ChangeCase {
    const char* name;
    void (*change)(engine::Quad&);
    bool shows;
};

engine::Texture otherImage("other.png", {20, 20}, false);

// Two pixels to a point: a quarter point is half a pixel.
const ChangeCase kChangeCases[] = {
    {"a move just short of half a pixel", [](engine::Quad& q) { for (auto& c : q.corners) c.position.x += 0.24f; }, false},
    {"a move of half a pixel", [](engine::Quad& q) { for (auto& c : q.corners) c.position.x += 0.25f; }, true},
    {"one corner down by half a pixel", [](engine::Quad& q) { q.corners[2].position.y -= 0.25f; }, true},
    {"the colour by one step", [](engine::Quad& q) { q.color.g = 1; }, true},
    {"the opacity by one step", [](engine::Quad& q) { q.color.a = 199; }, true},
    {"another image", [](engine::Quad& q) { q.texture = &otherImage; }, true},
    {"another part of the image", [](engine::Quad& q) { q.corners[1].u = 0.5f; }, true},
};

} // namespace

// A frame is presented when it would show a child something new: half a pixel of movement,
// or any change of image, opacity or colour.
TEST_F(RendererTest, AFrameIsPresentedOnlyWhenSomethingVisiblyChanged) {
    const engine::Viewport viewport{{640, 960}, 2, {0, 0}};
    const engine::Quad shown = solidQuad({10, 10}, 100, {255, 0, 0, 200});
    for (const ChangeCase& c : kChangeCases) {
        SCOPED_TRACE(c.name);
        engine::sdl::SdlRenderer changes(sdl.video().renderer(), engine::sdl::SdlRenderer::Presenting::WhenChanged);
        engine::RenderQueue queue;
        queue.push(shown);
        changes.render(queue, viewport);
        engine::Quad changed = shown;
        c.change(changed);
        queue.clear();
        queue.push(changed);
        changes.render(queue, viewport);
        EXPECT_EQ(changes.presentedFrames(), c.shows ? 2u : 1u);
    }
}

// A drift of a fifth of a pixel a frame is held against the picture presented, not the frame
// before: it is drawn every third frame, when it has gone more than half a pixel.
TEST_F(RendererTest, ASlowDriftIsDrawnOnceItHasGoneHalfAPixel) {
    const engine::Viewport viewport{{640, 960}, 2, {0, 0}};
    engine::sdl::SdlRenderer changes(sdl.video().renderer(), engine::sdl::SdlRenderer::Presenting::WhenChanged);
    std::vector<std::uint64_t> presented;
    for (int frame = 0; frame <= 9; ++frame) {
        engine::RenderQueue queue;
        queue.push(solidQuad({10 + 0.1f * static_cast<float>(frame), 10}, 100, {255, 0, 0, 255}));
        changes.render(queue, viewport);
        presented.push_back(changes.presentedFrames());
    }
    EXPECT_EQ(presented, (std::vector<std::uint64_t>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4}));
}

// A backdrop's edge row stretched out into a band, as the bands beyond the picture draw it: the
// quad reads half a texel inside the image's last row and no deeper. Rows where the software
// renderer's rounding of that source to whole texels once came to nothing (481 of 870, which it
// filled with the quad's colour, white) among rows where it came out right.
TEST_F(RendererTest, AStretchedEdgeRowDrawsThatRowWhereverItLies) {
    constexpr int kRows = 870;
    assets.png("rows.png", 20, kRows, [](int, int y) { return SDL_Color{static_cast<Uint8>(y % 251), 0, 255, 255}; });
    const auto image = sdl.engine().textureCache().texture("rows.png");
    const engine::Viewport viewport{{640, 960}, 2, {0, 0}};
    for (int row : {2, 481, 600, kRows - 1}) {
        SCOPED_TRACE(row);
        engine::Quad band = solidQuad({10, 10}, 100, {255, 255, 255, 255});
        band.texture = image.get();
        const float v = (static_cast<float>(row) + 0.5f) / kRows;
        for (engine::Vertex& corner : band.corners) corner.v = v;
        band.corners[1].u = band.corners[2].u = 1;
        engine::RenderQueue queue;
        queue.push(band);
        engine::sdl::SdlRenderer renderer(sdl.video().renderer());
        ASSERT_TRUE(renderer.savePng(queue, viewport, shot));
        const SDL_Color expected{static_cast<Uint8>(row % 251), 0, 255, 255};
        // Two pixels to a point, from the window's top-left.
        for (int pixel : {22, 120, 218}) {
            const SDL_Color got = sdltest::SdlEngine::pixel(shot, pixel, 960 - pixel);
            EXPECT_TRUE(sameColour(got, expected)) << "at pixel " << pixel << ": " << describe(got) << " instead of " << describe(expected);
        }
    }
}
