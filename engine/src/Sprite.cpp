/*
 * Draws a whole image as one quad the size of the node. setTexture takes the image from the
 * engine's texture cache and resizes the content to match, so a later change of image also changes
 * the node's size. Until a texture is set, draw pushes nothing and textureName returns an empty
 * string.
 */
#include <engine/Sprite.h>

#include <engine/Engine.h>
#include <engine/RenderQueue.h>

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<Sprite> Sprite::create(const std::string& fileName) {
    auto sprite = make<Sprite>();
    sprite->setTexture(fileName);
    return sprite;
}

void Sprite::setTexture(std::string_view fileName) {
    texture_ = Engine::current().textureCache().texture(fileName);
    setContentSize(texture_->size());
}

const std::string& Sprite::textureName() const {
    static const std::string none;
    return texture_ ? texture_->name() : none;
}

void Sprite::draw(RenderQueue& queue, const AffineTransform& toWorld) {
    if (!texture_ || opacity() == 0) return;
    const Size size = contentSize();
    const Texture& image = *texture_;
    // Flipping swaps only the u coordinates; the corners keep their places, so the node's bounds
    // don't change.
    const float left = image.sourceU(flipX_ ? 1.0f : 0.0f);
    const float right = image.sourceU(flipX_ ? 0.0f : 1.0f);
    const float top = image.sourceV(0), bottom = image.sourceV(1);
    Quad quad;
    quad.texture = &image.pixelSource();
    quad.corners = {Vertex{toWorld.apply(Point{0, 0}), left, bottom},
                    Vertex{toWorld.apply(Point{size.width, 0}), right, bottom},
                    Vertex{toWorld.apply(Point{size.width, size.height}), right, top},
                    Vertex{toWorld.apply(Point{0, size.height}), left, top}};
    // Only alpha is written; the other channels keep what Quad starts with.
    quad.color.a = opacity();
    queue.push(quad);
}

} // namespace engine
