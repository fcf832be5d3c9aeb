#include <engine/RenderQueue.h>

#include <algorithm>

namespace engine {

bool RenderQueue::overlapsArea(const Quad& quad) const {
    float minX = quad.corners[0].position.x, maxX = minX;
    float minY = quad.corners[0].position.y, maxY = minY;
    for (const Vertex& corner : quad.corners) {
        minX = std::min(minX, corner.position.x);
        maxX = std::max(maxX, corner.position.x);
        minY = std::min(minY, corner.position.y);
        maxY = std::max(maxY, corner.position.y);
    }
    // A quad that only touches the edge covers no pixel inside.
    return maxX > area_.minX() && minX < area_.maxX() && maxY > area_.minY() && minY < area_.maxY();
}

} // namespace engine
