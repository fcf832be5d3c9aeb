#pragma once

#include <engine/AssetCatalog.h>
#include <engine/Rect.h>
#include <engine/Size.h>

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// An image by file name. Backends derive from it to hold their pixels; `size` is in pixels,
// which are points on the 768 x 1024 art canvas. An image packed into an atlas page is a
// texture of its own name and size that draws from a rectangle of the page's pixels.
class Texture {
public:
    Texture(std::string name, Size size, bool placeholder) : name_(std::move(name)), size_(size), placeholder_(placeholder) {}
    // `pixels`: the rectangle of the page, in the page's pixels from its top-left.
    Texture(std::string name, std::shared_ptr<const Texture> page, const Rect& pixels);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    // Stands in for an image that could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    // What its own pixels take decoded, as RGBA; nothing for a part of a page.
    std::size_t pixelBytes() const {
        if (page_) return 0;
        return 4 * static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height);
    }
    // The texture whose pixels are drawn: the page, or this one.
    const Texture& pixelSource() const { return page_ ? *page_ : *this; }
    // Texture coordinates (0..1, v downwards from the top row) of a point of this image in its
    // pixel source.
    float sourceU(float u) const { return uOrigin_ + u * uExtent_; }
    float sourceV(float v) const { return vOrigin_ + v * vExtent_; }

    // A backdrop's bleed and tile (BackdropBleed.h), held as long as the backdrop is; null where
    // the asset build drew none.
    struct Surround {
        std::shared_ptr<const Texture> bleed, tile;
    };
    const Surround& surround() const { return surround_; }
    void setSurround(Surround surround) { surround_ = std::move(surround); }

private:
    std::string name_;
    Size size_;
    bool placeholder_;
    std::shared_ptr<const Texture> page_;
    float uOrigin_ = 0, vOrigin_ = 0, uExtent_ = 1, vExtent_ = 1;
    Surround surround_;
};

// The longest side of an image any renderer here can hold; an image whose header claims more
// is refused (it would only cost memory on the way to failing) and drawn as a placeholder.
inline constexpr int kLargestTextureSide = 8192;

// Turns a file name into a texture; the platform decides where the file lives and what a
// texture holds.
class TextureLoader {
public:
    virtual ~TextureLoader() = default;
    // nullptr when the image is missing or unreadable.
    virtual std::shared_ptr<Texture> load(const std::string& name) = 0;
    // Whether the asset build wrote an image of that name (a file or a packed one); asking is
    // no miss.
    virtual bool lists(const std::string& name) const = 0;
    // Where the asset build packed the named image; nullptr if it did not.
    virtual const AtlasRegion* region(const std::string& name) const = 0;
    // A visible stand-in of the given size for a missing image.
    virtual std::shared_ptr<Texture> placeholder(const std::string& name, Size size) = 0;

    // A loader may decode ahead, off this thread: `load` then gives a texture of the image's
    // size whose pixels come later (drawing nothing meanwhile), when `finishDecoding` (on this
    // thread, within about `budgetMs` of work beyond the first image) hands over what has been
    // decoded. Nothing waits for them.
    virtual bool decodesAhead() const { return false; }
    virtual std::size_t decodesPending() const { return 0; }
    virtual void finishDecoding(double /*budgetMs*/) {}
};

} // namespace engine
