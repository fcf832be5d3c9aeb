#pragma once

#include <engine/Layer.h>
#include <engine/Point.h>

#include <memory>

// What sets one screen's shell apart from the others.
struct SceneRow {
    // The class name, for logs, traces and dumps.
    const char* className;
    // Reported once per build; none for the splash screen.
    const char* analyticsScreen;
};

// The common frame of every screen: one layer inside its own scene, built once in init(),
// taking touch sets and the back key.
class GameScene : public engine::Layer {
public:
    explicit GameScene(SceneRow row) : row_(row) {}
    bool init() final;
    const char* kind() const override { return row_.className; }

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    void keyBackClicked() override {}

    // The latest touch, in world coordinates.
    engine::Point lastTouch;

protected:
    // The screen's own build; false fails the creation.
    virtual bool build() = 0;
    // Stores the touch of the set in lastTouch; screens override to do more and call this first.
    void rememberTouch(const engine::TouchSet& touches);

private:
    SceneRow row_;
};

// A screen class `Self` derives from SceneBase<Self> for the static constructors every screen
// has: create() builds the layer (nullptr when its build fails), scene() wraps it in a new
// engine scene as its only child.
template <class Self>
class SceneBase : public GameScene {
public:
    using GameScene::GameScene;
    static std::shared_ptr<Self> create() { return engine::Node::make<Self>(); }
    static engine::ScenePtr scene() {
        auto scene = engine::Scene::create();
        if (auto layer = create()) scene->addChild(layer);
        return scene;
    }
};
