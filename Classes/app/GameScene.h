#pragma once

#include "app/SceneFlow.h"

#include <engine/Layer.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/Point.h>
#include <engine/Sprite.h>

#include <layout/Shell.h>

#include <memory>
#include <optional>
#include <string>

// What follows closing the language overlay with the back key.
enum class AfterOverlay { Nothing, HomeAgain, ShowMore };

// What sets one screen's shell apart from the others.
struct SceneRow {
    // The class name, for logs, traces and dumps.
    const char* className;
    // Reported once per build; none for the splash screen.
    const char* analyticsScreen = nullptr;
    // Where the screen remembers the language overlay it opened; none without a language button.
    std::weak_ptr<engine::Node>* overlay = nullptr;
    // The language button's offset from the window centre, in design units.
    std::optional<engine::Point> languageButtonOffset;
    AfterOverlay afterOverlay = AfterOverlay::Nothing;
    // What the back key (and its host twin, the message ChangeLabelSelector) does when no
    // language overlay is open: a scene change of the flow, or a host call.
    void (*back)() = &flow::toCharacterSelection;
    // The joystick close-up's back key reports "Tested OK" like the host message does.
    bool backKeyLogsTestedOk = false;
};

// The common frame of every screen: one layer inside its own scene, built once in init(),
// taking touch sets and the back key. The shell's steps are operations each screen calls at the
// point of its build where they belong.
class GameScene : public engine::Layer {
public:
    static constexpr int kLanguageButtonTag = 600;
    static constexpr int kMenuButtonTag = 1001;
    // Where the menu button's menu rests, on the canvas.
    static constexpr engine::Point kMenuButtonAt = layout::shell::kMenuButton;
    static constexpr const char* kHostMessageGroup = "HelloWorldSelectors";

    explicit GameScene(SceneRow row) : row_(row) {}
    bool init() final;
    const char* kind() const override { return row_.className; }

    // A screen that answers the host's back message takes it again whenever it runs again, as
    // when a close-up that took it is popped off this screen.
    void onEnter() override;

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    // Closes this screen's language overlay if one is open, else the row's back action.
    void keyBackClicked() override;
    // The host's back key: the same as keyBackClicked, then "Tested OK".
    void ChangeLabelSelector(engine::Node* node, const std::string& data);
    // The language button: opens the language overlay over this screen.
    void onmulticlick(engine::MenuItem* sender);
    // The host's more-games button; showMore is also a scheduled step.
    void showMore(float dt = 0);
    void hideMore();
    // The menu button of the treatment scenes: straight back to the patient chooser.
    void method_level(engine::MenuItem* sender);

    // The latest touch, in world coordinates.
    engine::Point lastTouch;
    engine::MenuItem* languageButton = nullptr;
    engine::MenuItem* menuButton = nullptr;
    // The menu button's own menu, which a hint card parks out of reach.
    engine::Menu* menuButtonMenu = nullptr;

protected:
    // The screen's own build; false fails the creation.
    virtual bool build() = 0;
    // Stores the touch of the set in lastTouch; screens override to do more and call this first.
    void rememberTouch(const engine::TouchSet& touches);

    // A sprite at a canvas position with the plain scale, added to this screen.
    engine::Sprite* addPlainSprite(const char* image, engine::Point canvas, engine::Point anchor = {0.5f, 0.5f});

    // Shell steps.
    void enableInput(bool stopEffects);
    void addLanguageButton();
    // Puts the language button back where addLanguageButton placed it.
    void placeLanguageButton();
    void registerHostMessage();
    void showHomePopup(bool onHomeScreen);
    void scheduleShowMore();
    void addMenuButton();
private:
    // Closes the overlay if open, else the row's back action.
    void handleBack();

    void addHostMessageHandler();

    SceneRow row_;
    bool answersHostMessage_ = false;
};

// The class name of what a scene shows: its game layer (the first child), or the scene's own
// kind when it has none, as a transition.
std::string screenClassName(const engine::Node& scene);

// A screen class `Self` derives from SceneBase<Self> (or SceneBase<Self, PhaseScene> for a
// treatment phase) for the static constructors every screen has: create() builds the layer
// (nullptr when its build fails), scene() wraps it in a new engine scene as its only child.
template <class Self, class Shell = GameScene>
class SceneBase : public Shell {
public:
    using Shell::Shell;
    static std::shared_ptr<Self> create() { return engine::Node::make<Self>(); }
    static engine::ScenePtr scene() {
        auto scene = engine::Scene::create();
        if (auto layer = create()) scene->addChild(layer);
        return scene;
    }
};
