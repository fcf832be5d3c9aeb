#pragma once

#include <engine/Node.h>
#include <engine/Rect.h>
#include <engine/Texture.h>

#include <memory>
#include <string>

namespace engine {

// A bar that shows part of an image. The shown part grows from the midpoint (a fraction of the
// image, origin bottom-left) along the axes whose change rate is 1 and spans the whole image
// along axes whose rate is 0, pushed back inside the image where it would stick out: midpoint
// (0, 0.5) with rate (1, 0) fills from the left, (0.5, 1) with (0, 1) from the top down.
class ProgressTimer : public Node {
public:
    ProgressTimer();
    static std::shared_ptr<ProgressTimer> create(const std::string& fileName);

    Point midpoint() const { return midpoint_; }
    void setMidpoint(Point midpoint);
    Point barChangeRate() const { return changeRate_; }
    void setBarChangeRate(Point rate);
    float percentage() const { return percentage_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);

    const Texture* texture() const { return texture_.get(); }
    const std::string& textureName() const;
    // The shown part of the image, in fractions of its size.
    Rect shownFraction() const;

    const char* kind() const override { return "ProgressTimer"; }

protected:
    void draw(RenderQueue& queue, const AffineTransform& toWorld) override;

private:
    std::shared_ptr<Texture> texture_;
    Point midpoint_{0.5f, 0.5f};
    Point changeRate_{1, 1};
    float percentage_ = 0;
};

using ProgressTimerPtr = std::shared_ptr<ProgressTimer>;

} // namespace engine
