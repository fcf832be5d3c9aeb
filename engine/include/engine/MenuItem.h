#pragma once

#include <engine/Node.h>
#include <engine/Rect.h>
#include <engine/Sprite.h>

#include <functional>
#include <optional>
#include <string>

namespace engine {

class MenuItem;
using MenuCallback = std::function<void(MenuItem* sender)>;

// The touch area of a control: the world box of its drawing grown about its centre to at least
// `minimumSize` points a side. Menu items take touches over it, and so do the controls a scene
// drags itself (a knob), through inTouchArea.
Rect touchArea(const Node& node, float minimumSize);
// How far a world point lies from a node's drawing, if it lies within the node's touch area: 0
// on the drawing itself; nothing when out of reach or squashed to nothing.
std::optional<float> touchDistance(const Node& node, Point world, float minimumSize);
// The platform's minimum touch size in world points at the present mapping of the window.
float minimumTouchPoints();
// Whether a world point lies within the node's touch area at the present mapping.
bool inTouchArea(const Node& node, Point world);

// Something a menu can select and activate.
class MenuItem : public Node {
public:
    MenuItem() = default;
    explicit MenuItem(MenuCallback callback) : callback_(std::move(callback)) {}

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    // Runs the callback with this item as the sender, if enabled.
    virtual void activate();
    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    // True when the world point lies on the item's content.
    bool containsWorldPoint(Point world) const;
    // engine::touchDistance of this item.
    std::optional<float> touchDistance(Point world, float minimumSize) const {
        return engine::touchDistance(*this, world, minimumSize);
    }
    // A backdrop (the sheet behind a dialog's buttons, there to keep touches from the scene
    // under it) takes only the touches that no other item's touch area holds: it never
    // swallows the area a button takes touches over beyond its drawing.
    bool isBackdrop() const { return backdrop_; }
    void setBackdrop(bool backdrop) { backdrop_ = backdrop; }

    const char* kind() const override { return "MenuItem"; }

private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
    bool backdrop_ = false;
};

// A menu item drawn with images for its normal, selected and disabled states.
class MenuItemImage : public MenuItem {
public:
    MenuItemImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                  MenuCallback callback);
    static std::shared_ptr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                                 MenuCallback callback) {
        return make<MenuItemImage>(normal, selected, std::string(), std::move(callback));
    }
    static std::shared_ptr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                                 const std::string& disabled, MenuCallback callback) {
        return make<MenuItemImage>(normal, selected, disabled, std::move(callback));
    }
    bool init() override;

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void setOpacity(int opacity) override;

    // Swaps the normal and selected images by file name.
    void setImages(const std::string& normal, const std::string& selected);

    Sprite* normalImage() const { return normal_.get(); }
    Sprite* selectedImage() const { return selected_.get(); }
    // The image currently shown.
    Sprite* shownImage() const;

    const char* kind() const override { return "MenuItemImage"; }

private:
    void showState();

    std::string normalName_, selectedName_, disabledName_;
    SpritePtr normal_, selected_, disabled_;
};

using MenuItemPtr = std::shared_ptr<MenuItem>;

} // namespace engine
