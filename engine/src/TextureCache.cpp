#include <engine/TextureCache.h>

#include <engine/Log.h>

namespace engine {

std::shared_ptr<Texture> TextureCache::texture(const std::string& name) {
    if (auto found = textures_.find(name); found != textures_.end()) return found->second;
    std::shared_ptr<Texture> loaded = loader_.load(name);
    if (!loaded) {
        if (reportedMissing_.insert(name).second) log("missing image \"%s\": drawing a placeholder", name.c_str());
        loaded = loader_.placeholder(name, kPlaceholderSize);
    }
    textures_.emplace(name, loaded);
    return loaded;
}

} // namespace engine
