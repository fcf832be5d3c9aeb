#include <engine/TextureCache.h>

#include <engine/Log.h>

#include <algorithm>

namespace engine {

std::shared_ptr<Texture> TextureCache::texture(const std::string& name) {
    if (auto found = textures_.find(name); found != textures_.end()) return found->second;
    std::shared_ptr<Texture> loaded = loader_.load(name);
    if (!loaded) {
        if (reportedMissing_.insert(name).second) log("missing image \"%s\": drawing a placeholder", name.c_str());
        loaded = loader_.placeholder(name, kPlaceholderSize);
    }
    textures_.emplace(name, loaded);
    residentBytes_ += loaded->pixelBytes();
    peakBytes_ = std::max(peakBytes_, residentBytes_);
    return loaded;
}

void TextureCache::removeAllTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.use_count() > 1) {
            ++it;
            continue;
        }
        residentBytes_ -= it->second->pixelBytes();
        it = textures_.erase(it);
    }
}

} // namespace engine
