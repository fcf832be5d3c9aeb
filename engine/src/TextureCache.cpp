#include <engine/TextureCache.h>

#include <engine/BackdropBleed.h>
#include <engine/Log.h>

#include <algorithm>

namespace engine {

std::shared_ptr<Texture> TextureCache::texture(std::string_view view) {
    if (auto found = textures_.find(view); found != textures_.end()) return found->second;
    const std::string name(view);
    // A packed image is drawn from its page only: the asset build writes no file of its own.
    const AtlasRegion* region = loader_.region(name);
    std::shared_ptr<Texture> loaded = region ? fromPage(name) : loader_.load(name);
    if (!loaded) {
        if (reportedMissing_.insert(name).second) log("missing image \"%s\": drawing a placeholder", name.c_str());
        loaded = loader_.placeholder(name, region ? Size(static_cast<float>(region->width), static_cast<float>(region->height))
                                                  : kPlaceholderSize);
    }
    textures_.emplace(name, loaded);
    residentBytes_ += loaded->pixelBytes();
    peakBytes_ = std::max(peakBytes_, residentBytes_);
    // A backdrop's bleed and tile load with it, so they are there when its first frame is.
    if (!region && !loaded->isPlaceholder()) {
        Texture::Surround surround;
        if (const std::string bleed = bleedName(name); loader_.lists(bleed)) surround.bleed = texture(bleed);
        if (const std::string tile = tileName(name); loader_.lists(tile)) surround.tile = texture(tile);
        loaded->setSurround(std::move(surround));
    }
    return loaded;
}

std::shared_ptr<Texture> TextureCache::fromPage(const std::string& name) {
    const AtlasRegion* region = loader_.region(name);
    if (!region) return nullptr;
    std::shared_ptr<Texture> page = texture(region->page);
    // A page that failed to load (or is smaller than the catalog says) leaves a placeholder.
    if (page->isPlaceholder()) return nullptr;
    const Size pageSize = page->size();
    const bool fits = static_cast<long long>(region->x) + region->width <= static_cast<long long>(pageSize.width) &&
                      static_cast<long long>(region->y) + region->height <= static_cast<long long>(pageSize.height);
    if (!fits) {
        log("atlas: \"%s\" lies outside its page \"%s\"", name.c_str(), region->page.c_str());
        return nullptr;
    }
    return std::make_shared<Texture>(
        name, std::move(page),
        Rect{static_cast<float>(region->x), static_cast<float>(region->y), static_cast<float>(region->width),
             static_cast<float>(region->height)});
}

void TextureCache::removeAllTextures() {
    // A page goes once the last image drawn from it has gone, which may be later in the same pass.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (it->second.use_count() > 1) {
                ++it;
                continue;
            }
            residentBytes_ -= it->second->pixelBytes();
            it = textures_.erase(it);
            dropped = true;
        }
    }
}

} // namespace engine
