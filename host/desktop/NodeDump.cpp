/*
 * Turns the live scene graph into one JSON value: the class names on the scene stack, then the
 * running scene, walked recursively from its root down through the children.
 */
#include "NodeDump.h"

#include "app/GameScene.h"

#include <engine/Sprite.h>

#include <layout/Canvas.h>

namespace {

nlohmann::json canvas(engine::Point points) {
    const layout::Spot at = layout::pointsToCanvas({points.x, points.y});
    return {at.x, at.y};
}

nlohmann::json dumpNode(const engine::Node& node) {
    nlohmann::json out{{"kind", node.kind()}, {"tag", node.tag()}};
    // Only a sprite that has a texture gets this key, so readers must expect it to be absent.
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->texture())
        out["texture"] = sprite->textureName();
    out["position"] = canvas(node.position());
    // A position is relative to the parent, so the parent converts it; a root's own position
    // already serves as its world position.
    const engine::Point world = node.parent() ? node.parent()->convertToWorldSpace(node.position()) : node.position();
    out["world"] = canvas(world);
    out["anchor"] = {node.anchorPoint().x, node.anchorPoint().y};
    out["scaleX"] = node.scaleX();
    out["scaleY"] = node.scaleY();
    out["rotation"] = node.rotation();
    out["opacity"] = node.opacity();
    out["visible"] = node.isVisible();
    out["zOrder"] = node.zOrder();
    nlohmann::json children = nlohmann::json::array();
    for (const auto& child : node.children()) children.push_back(dumpNode(*child));
    out["children"] = std::move(children);
    return out;
}

} // namespace

nlohmann::json dumpDirector(const engine::Director& director) {
    nlohmann::json stack = nlohmann::json::array();
    for (const auto& scene : director.sceneStack()) stack.push_back(screenClassName(*scene));
    nlohmann::json out{{"scenes", std::move(stack)}};
    // With no running scene the key is still written, holding JSON null.
    out["tree"] = director.runningScene() ? dumpNode(*director.runningScene()) : nlohmann::json();
    return out;
}
