#pragma once

#include <engine/Texture.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

// Textures by file name. Emptying the cache drops its own references: textures that live
// sprites still hold stay with them, the rest are freed, and later requests load afresh.
class TextureCache {
public:
    explicit TextureCache(TextureLoader& loader) : loader_(loader) {}

    // Never null: a missing image gives a placeholder and one log line per name.
    std::shared_ptr<Texture> texture(const std::string& name);
    void removeAllTextures() { textures_.clear(); }
    std::size_t size() const { return textures_.size(); }
    bool contains(const std::string& name) const { return textures_.count(name) != 0; }

    static constexpr Size kPlaceholderSize{96, 96};

private:
    TextureLoader& loader_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::unordered_set<std::string> reportedMissing_;
};

} // namespace engine
