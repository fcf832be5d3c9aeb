#pragma once

#include <engine/Node.h>
#include <engine/RenderQueue.h>
#include <engine/Texture.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// An image on screen; its content size is the image's size.
class Sprite : public Node {
public:
    Sprite();
    static std::shared_ptr<Sprite> create(const std::string& fileName);

    // Swaps the image by file name; the content size follows the new image. An image already
    // held is only looked up.
    void setTexture(std::string_view fileName);
    const Texture* texture() const { return texture_.get(); }
    // The file name of the shown image, empty when none.
    const std::string& textureName() const;

    bool isFlipX() const { return flipX_; }
    void setFlipX(bool flipped) { flipX_ = flipped; }

    const char* kind() const override { return "Sprite"; }

protected:
    void draw(RenderQueue& queue, const AffineTransform& toWorld) override;

private:
    std::shared_ptr<Texture> texture_;
    bool flipX_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace engine
