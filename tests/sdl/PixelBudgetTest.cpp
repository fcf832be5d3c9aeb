// The decoded images a loader keeps alive stay within its budget: past it an image is a
// placeholder of its listed size, until the textures holding the room are let go.
#include "SdlEngine.h"

#include <engine/AssetCatalog.h>
#include <engine/sdl/SdlTextureLoader.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(PixelBudgetTest, AnImagePastTheBudgetIsAPlaceholderOfItsListedSizeUntilRoomIsMade) {
    sdltest::Folder assets;
    for (const char* page : {"page-a.png", "page-b.png", "page-c.png"}) assets.solidPng(page, 512, 512, {255, 0, 0, 255});
    sdltest::SdlEngine sdl(assets);
    // Room for two pages of 1 MiB, not three.
    engine::sdl::SdlTextureLoader loader(sdl.video().renderer(), engine::AssetCatalog(assets.path()), nullptr, 5u << 19);
    auto a = loader.load("page-a.png");
    const auto b = loader.load("page-b.png");
    const auto c = loader.load("page-c.png");
    ASSERT_TRUE(a && b && c);
    EXPECT_FALSE(a->isPlaceholder());
    EXPECT_FALSE(b->isPlaceholder());
    EXPECT_TRUE(c->isPlaceholder());
    EXPECT_EQ(c->size().width, 512);
    EXPECT_EQ(c->size().height, 512);
    EXPECT_TRUE(sdl.log().contains("past their budget")) << "the placeholder is logged";
    a.reset();
    EXPECT_FALSE(loader.load("page-c.png")->isPlaceholder()) << "a texture let go gives its room back";
}

} // namespace
