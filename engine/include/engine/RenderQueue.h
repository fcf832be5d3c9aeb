#pragma once

#include <engine/Point.h>
#include <engine/Rect.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Texture;

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

struct Vertex {
    Point position; // world points
    float u = 0, v = 0; // texture coordinates, v downwards from the image's top row
    bool operator==(const Vertex&) const = default;
};

// One textured (or, without a texture, solid) quad: corners bottom-left, bottom-right,
// top-right, top-left; drawn as two triangles.
struct Quad {
    const Texture* texture = nullptr;
    std::array<Vertex, 4> corners;
    Color color;
    bool operator==(const Quad&) const = default;
};

// What a frame draws, in drawing order. Reused from frame to frame. A quad wholly outside the
// visible area (world points) is dropped on the way in: the renderer never sees it; the rest
// are drawn clipped to that area, all but the quads put in front (the bands beyond it).
class RenderQueue {
public:
    // Room for the busiest scene's quads from the start: a frame that draws more than any before
    // would otherwise allocate.
    static constexpr std::size_t kQuadRoom = 1024;

    RenderQueue() { quads_.reserve(kQuadRoom); }
    void clear() {
        quads_.clear();
        front_ = 0;
    }
    // Until set, everything is kept and nothing clipped.
    void setVisibleArea(const Rect& area) { area_ = area; culling_ = true; }
    std::optional<Rect> clip() const { return culling_ ? std::optional<Rect>(area_) : std::nullopt; }
    void push(const Quad& quad) {
        if (!culling_ || overlapsArea(quad)) quads_.push_back(quad);
    }
    // Puts quads behind everything pushed so far, drawn without the clip.
    void pushFront(std::span<const Quad> quads) {
        quads_.insert(quads_.begin(), quads.begin(), quads.end());
        front_ += quads.size();
    }
    const std::vector<Quad>& quads() const { return quads_; }
    // How many of the first quads were put in front.
    std::size_t unclipped() const { return front_; }

private:
    bool overlapsArea(const Quad& quad) const;

    std::vector<Quad> quads_;
    std::size_t front_ = 0;
    Rect area_;
    bool culling_ = false;
};

} // namespace engine
