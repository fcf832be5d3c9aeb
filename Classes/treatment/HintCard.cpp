/*
 * Slides a picture card into the scene and moves registered nodes out of its way, then puts both
 * back. build loads the images and makes the single sprite and its slide, so it has to run before
 * show or hide. clears only records a node; show and hide walk that same list with matching cases,
 * so a new way of clearing needs a branch in both.
 */
#include "treatment/HintCard.h"

#include "app/Layout.h"
#include "toolkit/VekMoveTo.h"
#include "toolkit/VekString.h"

#include <engine/Ease.h>
#include <engine/Engine.h>
#include <engine/Log.h>
#include <engine/Menu.h>

namespace {

// A whole menu, or a single item of one.
void setEnabled(engine::Node& node, bool enabled) {
    // A node that is neither a menu nor a menu item is left as it is.
    if (auto* menu = dynamic_cast<engine::Menu*>(&node)) menu->setEnabled(enabled);
    if (auto* item = dynamic_cast<engine::MenuItem*>(&node)) item->setEnabled(enabled);
}

} // namespace

void HintCard::build(engine::Node& scene, HintSettings settings) {
    settings_ = settings;
    cards_.clear();
    for (int image : settings_.cardImages) {
        std::string name = VekString::stringWithFormat(settings_.imagePattern, image).fetchstring();
        auto texture = engine::Engine::current().textureCache().texture(name);
        cards_.push_back({std::move(name), std::move(texture)});
    }
    auto card = engine::Sprite::create(cards_.empty() ? std::string() : cards_.front().image);
    card->setScale(layout::plainScaleX(), layout::plainScaleY());
    card->setPosition(layout::toPoints(settings_.builtAt));
    if (settings_.hidesByVisibility) card->setVisible(false);
    const engine::Point to = layout::toPoints(settings_.to);
    auto slide = VekMoveTo::applyMove(settings_.slideSeconds, to.x, to.y);
    if (settings_.easeBackIn)
        slide_ = engine::EaseAction::create(engine::EaseAction::Curve::BackIn, std::move(slide));
    else
        slide_ = std::move(slide);
    sprite = card.get();
    scene.addChild(std::move(card));
    // A touch on the card reaches none of the buttons it lies over.
    engine::Engine::current().touchDispatcher().addCover(*sprite, engine::CoverArea::Drawing);
}

// Numbers run from 1: with three cards, 1 to 3 pass while 0 and 4 fail. Testing the lower end
// first keeps a negative number from wrapping to a huge size.
bool HintCard::hasCard(int card) const { return card >= 1 && static_cast<std::size_t>(card) <= cards_.size(); }

void HintCard::clears(engine::Node& node, HintClears how, engine::Point restAt) {
    // Only the pointer is kept, so the node must live as long as cards are shown and hidden.
    cleared_.push_back({&node, how, restAt});
}

void HintCard::show(int card) {
    if (!hasCard(card)) {
        engine::log("No hint card %d in this scene", card);
        return;
    }
    // A slide still running from an earlier show must stop before the card goes back to its start.
    sprite->stopAllActions();
    sprite->setVisible(true);
    sprite->setOpacity(255);
    sprite->setPosition(layout::toPoints(settings_.from));
    sprite->setTexture(cards_[static_cast<std::size_t>(card - 1)].image);
    sprite->runKeptAction(slide_);
    for (const Cleared& c : cleared_) {
        switch (c.how) {
        case HintClears::FadeAndDisable:
            c.node->setOpacity(0);
            setEnabled(*c.node, false);
            break;
        case HintClears::Park: c.node->setPosition(layout::kParkingPoint); break;
        case HintClears::Fade: c.node->setOpacity(0); break;
        }
    }
}

void HintCard::hide() {
    for (const Cleared& c : cleared_) {
        switch (c.how) {
        case HintClears::FadeAndDisable:
            // Fixed values come back, not remembered ones: a node that was half clear or disabled
            // before the card showed ends up opaque and enabled.
            c.node->setOpacity(255);
            setEnabled(*c.node, true);
            break;
        case HintClears::Park: c.node->setPosition(layout::toPoints(c.restAt)); break;
        case HintClears::Fade: c.node->setOpacity(255); break;
        }
    }
    sprite->stopAllActions();
    if (settings_.hidesByVisibility) {
        sprite->setVisible(false);
        sprite->setOpacity(0);
    } else {
        sprite->setPosition(layout::toPoints(settings_.from));
    }
}
