#pragma once

#include <engine/NameHash.h>
#include <engine/Texture.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace engine {

// Textures by file name, each decoded once: a name asked for again, by anyone, gets the texture
// already held. Emptying the cache lets go of the textures nothing else holds (no live sprite,
// bar, particle system or scene's kept frames); those still in use stay and are shared by later
// requests, so no image is ever held twice. The director empties it whenever a scene leaves.
class TextureCache {
public:
    explicit TextureCache(TextureLoader& loader) : loader_(loader) {}

    // Never null: a missing image gives a placeholder and one log line per name. A name the
    // atlas lists comes from its page only; a page that cannot hold it gives a placeholder of
    // the listed size.
    std::shared_ptr<Texture> texture(std::string_view name);
    void removeAllTextures();
    std::size_t size() const { return textures_.size(); }
    bool contains(std::string_view name) const { return textures_.find(name) != textures_.end(); }

    // Images still being decoded ahead, and handing over what is ready (TextureLoader).
    bool decodesAhead() const { return loader_.decodesAhead(); }
    std::size_t decodesPending() const { return loader_.decodesPending(); }
    void finishDecoding(double budgetMs) { loader_.finishDecoding(budgetMs); }

    // Decoded pixels of the textures held now, and the most held at once so far.
    std::size_t residentBytes() const { return residentBytes_; }
    std::size_t peakResidentBytes() const { return peakBytes_; }

    static constexpr Size kPlaceholderSize{96, 96};

private:
    // The named image drawn from its atlas page, or nullptr when it has none.
    std::shared_ptr<Texture> fromPage(const std::string& name);

    TextureLoader& loader_;
    std::unordered_map<std::string, std::shared_ptr<Texture>, NameHash, std::equal_to<>> textures_;
    std::unordered_set<std::string> reportedMissing_;
    std::size_t residentBytes_ = 0;
    std::size_t peakBytes_ = 0;
};

} // namespace engine
