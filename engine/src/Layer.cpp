/*
 * Makes layers and scenes the size of the window, and keeps a layer's touch and keypad
 * registrations in step with its running state. The setters record a flag and reach the dispatcher
 * only while the layer runs; onEnter() registers from the flags and onExit() withdraws.
 */
#include <engine/Layer.h>

#include <engine/Engine.h>

namespace engine {

namespace {
void makeFullWindow(Node& node) {
    // The position then places the origin corner, while scale and rotation still work about the
    // centre.
    node.setIgnoreAnchorForPosition(true);
    node.setAnchorPoint({0.5f, 0.5f});
    node.setContentSize(Engine::current().director().winSize());
}
} // namespace

Layer::Layer() { makeFullWindow(*this); }

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    auto& dispatcher = Engine::current().touchDispatcher();
    if (enabled)
        dispatcher.addSetReceiver(*this, *this);
    else
        dispatcher.remove(*this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    auto& dispatcher = Engine::current().keypadDispatcher();
    if (enabled)
        dispatcher.add(*this, *this);
    else
        dispatcher.remove(*this);
}

void Layer::onEnter() {
    // Registers before Node::onEnter(), which enters the children, so the layer comes ahead of
    // them in the keypad order.
    if (touchEnabled_) Engine::current().touchDispatcher().addSetReceiver(*this, *this);
    if (keypadEnabled_) Engine::current().keypadDispatcher().add(*this, *this);
    Node::onEnter();
}

void Layer::onExit() {
    Engine::current().touchDispatcher().remove(*this);
    Engine::current().keypadDispatcher().remove(*this);
    Node::onExit();
}

Scene::Scene() { makeFullWindow(*this); }

} // namespace engine
