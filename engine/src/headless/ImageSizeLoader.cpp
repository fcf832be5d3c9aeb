/*
 * Makes textures that carry a name and a size but no decoded pixels, the size coming from
 * readPngSize. A name that does not resolve or a size that cannot be read gives null, while an
 * oversized image gives a logged placeholder.
 */
#include <engine/headless/ImageSizeLoader.h>

#include <engine/Log.h>
#include <engine/TextureCache.h>

namespace engine::headless {

std::shared_ptr<Texture> ImageSizeLoader::load(const std::string& name) {
    auto path = catalog_.resolve(name);
    if (!path) return nullptr;
    auto size = readPngSize(*path);
    if (!size) return nullptr;
    // A side of exactly kLargestTextureSide still passes; one pixel more on either side does not.
    if (size->width > kLargestTextureSide || size->height > kLargestTextureSide) {
        log("image \"%s\" (%s) claims %d x %d pixels, beyond %d on a side; drawing a placeholder", name.c_str(),
            path->c_str(), size->width, size->height, kLargestTextureSide);
        return placeholder(name, TextureCache::kPlaceholderSize);
    }
    return std::make_shared<Texture>(name, Size(static_cast<float>(size->width), static_cast<float>(size->height)), false);
}

std::shared_ptr<Texture> ImageSizeLoader::placeholder(const std::string& name, Size size) {
    return std::make_shared<Texture>(name, size, true);
}

} // namespace engine::headless
