#pragma once

#include <engine/AssetCatalog.h>
#include <engine/Texture.h>

namespace engine::headless {

// Textures that know only their size, read from the real images' headers, so that layout and
// hit tests behave as with the pixels loaded.
class ImageSizeLoader : public TextureLoader {
public:
    explicit ImageSizeLoader(AssetCatalog catalog) : catalog_(std::move(catalog)) {}
    std::shared_ptr<Texture> load(const std::string& name) override;
    bool lists(const std::string& name) const override { return catalog_.lists(name); }
    const AtlasRegion* region(const std::string& name) const override { return catalog_.region(name); }
    std::shared_ptr<Texture> placeholder(const std::string& name, Size size) override;

private:
    AssetCatalog catalog_;
};

} // namespace engine::headless
