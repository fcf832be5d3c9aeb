/*
 * Decides whether a world point hits a node, and keeps a menu item's picture in step with its
 * state. A hit is looked for on the node's own content first, then in its world box widened to a
 * minimum size. The image item makes up to three child sprites in init(), and showState() leaves
 * one of them visible after a change of state.
 */
#include <engine/MenuItem.h>

#include <engine/Engine.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Squashed to nothing (a scale of 0 here or above) a node covers no point; the inverse of such
// a transform would send every point to the origin, which lies on the content.
bool squashed(const AffineTransform& toWorld) { return toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0; }

// Tested in the node's own space, so a rotated node is hit on its real shape and not on its
// bounding box. The edges count as inside.
bool onContent(const Node& node, Point world) {
    const AffineTransform toWorld = node.nodeToWorldTransform();
    if (squashed(toWorld)) return false;
    const Point local = toWorld.inverted().apply(world);
    const Size size = node.contentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

} // namespace

// Grows about the centre, each side on its own: a 20 by 60 box with a minimum of 44 becomes 44 by
// 60, 12 wider at the left and at the right.
Rect touchArea(const Node& node, float minimumSize) {
    const Rect box = node.worldBoundingBox();
    const float width = std::max(box.size.width, minimumSize), height = std::max(box.size.height, minimumSize);
    return {box.midX() - width / 2, box.midY() - height / 2, width, height};
}

std::optional<float> touchDistance(const Node& node, Point world, float minimumSize) {
    if (squashed(node.nodeToWorldTransform())) return std::nullopt;
    if (onContent(node, world)) return 0.0f;
    if (!touchArea(node, minimumSize).containsPoint(world)) return std::nullopt;
    const Rect box = node.worldBoundingBox();
    // Zero while the point lies between the two edges. With a box from 0 to 20 and the point at 26
    // this is max(-26, 0, 6) = 6.
    const float dx = std::max({box.minX() - world.x, 0.0f, world.x - box.maxX()});
    const float dy = std::max({box.minY() - world.y, 0.0f, world.y - box.maxY()});
    return std::hypot(dx, dy);
}

float minimumTouchPoints() {
    Engine& engine = Engine::current();
    return engine.settings().minimumTouchSize * engine.director().pointsPerWindowPoint();
}

bool inTouchArea(const Node& node, Point world) { return touchDistance(node, world, minimumTouchPoints()).has_value(); }

void MenuItem::activate() {
    if (enabled_ && callback_) callback_(this);
}

bool MenuItem::containsWorldPoint(Point world) const { return onContent(*this, world); }

MenuItemImage::MenuItemImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                             MenuCallback callback)
    : MenuItem(std::move(callback)), normalName_(normal), selectedName_(selected), disabledName_(disabled) {
    setAnchorPoint({0.5f, 0.5f});
}

// Only an empty normal name fails. The other two pictures may stay null, and shownImage() then
// falls back.
bool MenuItemImage::init() {
    auto addImage = [this](const std::string& name) -> SpritePtr {
        if (name.empty()) return nullptr;
        auto sprite = Sprite::create(name);
        sprite->setAnchorPoint({0, 0});
        addChild(sprite);
        return sprite;
    };
    normal_ = addImage(normalName_);
    if (!normal_) return false;
    selected_ = addImage(selectedName_);
    disabled_ = addImage(disabledName_);
    setContentSize(normal_->contentSize());
    showState();
    return true;
}

void MenuItemImage::setImages(const std::string& normal, const std::string& selected) {
    normal_->setTexture(normal);
    if (selected_) selected_->setTexture(selected);
    setContentSize(normal_->contentSize());
}

// Disabled wins over selected, but without a disabled picture a disabled item that is selected
// still shows the selected one.
Sprite* MenuItemImage::shownImage() const {
    if (!isEnabled() && disabled_) return disabled_.get();
    if (isSelected() && selected_) return selected_.get();
    return normal_.get();
}

void MenuItemImage::showState() {
    const Sprite* shown = shownImage();
    for (Sprite* image : {normal_.get(), selected_.get(), disabled_.get()})
        if (image) image->setVisible(image == shown);
}

void MenuItemImage::setEnabled(bool enabled) {
    // The base goes first, because showState() reads the state it stores.
    MenuItem::setEnabled(enabled);
    showState();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    showState();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showState();
}

void MenuItemImage::setOpacity(int opacity) {
    MenuItem::setOpacity(opacity);
    // Hidden pictures get the opacity too, so a later change of state shows the right one.
    for (Sprite* image : {normal_.get(), selected_.get(), disabled_.get()})
        if (image) image->setOpacity(opacity);
}

} // namespace engine
