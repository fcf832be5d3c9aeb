/*
 * Places a packed image on its page as fractions of the page size: x 64, width 32 on a 256-wide
 * page gives origin 0.25, extent 0.125.
 */
#include <engine/Texture.h>

namespace engine {

Texture::Texture(std::string name, std::shared_ptr<const Texture> page, const Rect& pixels)
    : name_(std::move(name)), size_(pixels.size), placeholder_(false), page_(std::move(page)) {
    // Read through page_, since the page parameter has already been moved from.
    const Size pageSize = page_->size();
    uOrigin_ = pixels.minX() / pageSize.width;
    vOrigin_ = pixels.minY() / pageSize.height;
    uExtent_ = pixels.size.width / pageSize.width;
    vExtent_ = pixels.size.height / pageSize.height;
}

} // namespace engine
