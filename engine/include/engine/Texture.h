#pragma once

#include <engine/Size.h>

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// An image by file name. Backends derive from it to hold their pixels; `size` is in pixels,
// which are points on the 768 x 1024 art canvas.
class Texture {
public:
    Texture(std::string name, Size size, bool placeholder) : name_(std::move(name)), size_(size), placeholder_(placeholder) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    // Stands in for an image that could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    // What its pixels take decoded, as RGBA.
    std::size_t pixelBytes() const {
        return 4 * static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height);
    }

private:
    std::string name_;
    Size size_;
    bool placeholder_;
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
    // A visible stand-in of the given size for a missing image.
    virtual std::shared_ptr<Texture> placeholder(const std::string& name, Size size) = 0;
};

} // namespace engine
