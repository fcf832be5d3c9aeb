// Every scene at rest, at the window shapes children play on: each menu item lies wholly in the
// picture the window shows; every control a child touches (menu items, shelf tools, knobs)
// takes a real touch-down over at least the minimum touch size about its centre; and what a
// child uses or reads stands a finger's breadth inside the window's edges.
#include "closeups/CloseUpFixture.h"
#include "phase2/Phase2Fixture.h"

#include "flow/GameApplication.h"
#include "front/HelloWorld.h"
#include "front/LanguageSelection.h"
#include "front/SplashActivity.h"
#include "phase4/PlayArea4.h"
#include "toolkit/VekBeganMenu.h"

#include "RealPixels.h"

#include <engine/Menu.h>

#include <layout/Canvas.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Point;
using engine::Rect;
using engine::Size;

struct Shape {
    const char* name;
    Size pixels;
    float density; // pixels per window point
};

const Shape kShapes[] = {
    {"9:19.5 phone", {1080, 2340}, 3},
    {"9:16 phone", {1080, 1920}, 3},
    {"10:16 tablet", {1600, 2560}, 2},
    {"2:3 phone", {640, 960}, 2},
    {"3:4 tablet", {1536, 2048}, 2},
    {"4:5 window", {800, 1000}, 1},
    {"1:1 window", {1000, 1000}, 1},
    {"16:9 landscape", {1920, 1080}, 1},
    {"844x390 landscape phone", {2532, 1170}, 3},
    {"360x800 phone", {1080, 2400}, 3},
    {"390x844 phone", {1170, 2532}, 3},
    {"820x1180 tablet", {1640, 2360}, 2},
};

// The smallest touch target the phone platforms publish, in window points.
constexpr float kTouchTarget = 44;
// How far inside the window's edges what a child uses or reads stands, in window points.
constexpr float kInset = 16;
// Half a point of rounding.
constexpr float kSlack = 0.5f;

struct Seen {
    const engine::Menu* menu;
    engine::MenuItem* item;
    // What the child sees of it: the opaque part of its image, in world points.
    Rect drawn;
};

bool shownInTree(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->parent())
        if (!n->isVisible() || n->opacity() == 0) return false;
    return true;
}

// The opaque part of a node's image in world points; the whole node where it has no image.
Rect drawnBox(const engine::Node& node) {
    const Size size = node.contentSize();
    const engine::Sprite* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (auto* image = dynamic_cast<const engine::MenuItemImage*>(&node)) sprite = image->shownImage();
    Rect share{0, 0, 1, 1};
    if (sprite) share = harness::opaqueShare(harness::Harness::defaultAssets(), sprite->textureName()).value_or(share);
    const Rect local{share.minX() * size.width, share.minY() * size.height, share.size.width * size.width,
                     share.size.height * size.height};
    return node.nodeToWorldTransform().apply(local);
}

std::string describe(const Seen& s) {
    std::string name = s.item->kind();
    if (auto* image = dynamic_cast<engine::MenuItemImage*>(s.item); image && image->normalImage())
        name = image->normalImage()->textureName();
    return name + " (tag " + std::to_string(s.item->tag()) + ")";
}

// The visible menu items under a node that stand on the stage, parked ones left out, and
// backdrops too: they hold touches back, they are no buttons.
void collect(const engine::Node& node, Size design, std::vector<Seen>& seen) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(const_cast<engine::Node*>(&node))) {
        const auto* menu = dynamic_cast<const engine::Menu*>(node.parent());
        const Rect drawn = drawnBox(*item);
        const bool onStage = std::abs(drawn.midX()) < 10 * design.width && std::abs(drawn.midY()) < 10 * design.height;
        if (menu && shownInTree(node) && drawn.size.width > 0 && drawn.size.height > 0 && onStage && !item->isBackdrop())
            seen.push_back({menu, item, drawn});
    }
    for (const auto& child : node.children()) collect(*child, design, seen);
}

// A control a child touches: its node, whether a touch-down took it, and whether the finger
// lifts where it landed (a shelf tool or a knob) or is cancelled (a button, which must not fire).
struct Control {
    std::string name;
    const engine::Node* node;
    std::function<bool()> took;
    bool lifts = true;
};

Control controlOf(const Seen& s) {
    const engine::MenuItem* item = s.item;
    return {describe(s), item, [item] { return item->isSelected(); }, dynamic_cast<const VekBeganMenu*>(s.menu) != nullptr};
}


// The part of the design area the window shows, in world points.
Rect visiblePicture(const engine::Director& director) {
    const Size frame = director.frameSize(), design = director.winSize();
    const Point topLeft = director.convertToGL({0, 0}), bottomRight = director.convertToGL({frame.width, frame.height});
    const float left = std::max(0.0f, topLeft.x), right = std::min(design.width, bottomRight.x);
    const float bottom = std::max(0.0f, bottomRight.y), top = std::min(design.height, topLeft.y);
    return {left, bottom, right - left, top - bottom};
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

float distance(const Rect& box, Point p) {
    return std::hypot(std::max({box.minX() - p.x, 0.0f, p.x - box.maxX()}), std::max({box.minY() - p.y, 0.0f, p.y - box.maxY()}));
}

// What a scene is checked for besides its menu items: the menu items under `root` (the
// running scene unless given), other controls, and what the child reads.
struct Check {
    std::vector<Control> controls;
    std::vector<const engine::Node*> read;
    const engine::Node* root = nullptr;
    bool buttons = true;
};

class ScreenFitTest : public Phase2Fixture {
public:
    void launch() {
        game.launch();
        game.advanceFrames(1);
    }
    void settle(double seconds = 3) { game.advanceSeconds(seconds); }
    void show(engine::ScenePtr scene) {
        game.director().replaceScene(std::move(scene));
        game.advanceFrames(1);
        settle();
    }
    HelloWorld& home() {
        show(HelloWorld::scene());
        return *game.screen<HelloWorld>();
    }
    // Checks a scene at every shape. Only the splash has no buttons.
    void check(const std::string& sceneName, Check c = {}) {
        engine::Director& director = game.director();
        std::vector<Seen> seen;
        collect(c.root ? *c.root : *game.runningScene(), director.winSize(), seen);
        EXPECT_EQ(seen.empty(), !c.buttons) << sceneName;
        for (const Seen& s : seen)
            if (s.item->isEnabled()) c.controls.push_back(controlOf(s));
        for (const Shape& shape : kShapes) {
            director.setFrameSize(shape.pixels, shape.density);
            const Rect picture = visiblePicture(director);
            const float points = director.pointsPerWindowPoint();
            for (const Seen& s : seen) {
                SCOPED_TRACE(sceneName + ", " + shape.name + ": " + describe(s));
                EXPECT_TRUE(within(s.drawn, picture)) << "drawn x " << s.drawn.minX() << ".." << s.drawn.maxX() << " y "
                                                      << s.drawn.minY() << ".." << s.drawn.maxY();
            }
            const float inset = kInset * points;
            const Rect inside{picture.minX() + inset, picture.minY() + inset, picture.size.width - 2 * inset,
                              picture.size.height - 2 * inset};
            for (const engine::Node* node : c.read) {
                const Rect drawn = drawnBox(*node);
                EXPECT_TRUE(within(drawn, inside)) << sceneName << ", " << shape.name << ": " << node->kind() << " drawn x "
                                                   << drawn.minX() / layout::kPointsPerCanvasX << ".."
                                                   << drawn.maxX() / layout::kPointsPerCanvasX << " y "
                                                   << drawn.minY() / layout::kPointsPerCanvasY << ".."
                                                   << drawn.maxY() / layout::kPointsPerCanvasY << " (canvas)";
            }
        }
        // Touches change what a scene shows (a shelf tool shows its hint card), so they come
        // once everything shown at rest has been looked at.
        for (const Shape& shape : kShapes) {
            director.setFrameSize(shape.pixels, shape.density);
            // Just inside the corners and edges of a square of the smallest target about a centre.
            const float half = (kTouchTarget / 2 - 0.1f) * director.pointsPerWindowPoint();
            for (const Control& control : c.controls) {
                SCOPED_TRACE(sceneName + ", " + shape.name + ": " + control.name);
                const Rect box = control.node->worldBoundingBox();
                for (float dx : {-half, 0.0f, half})
                    for (float dy : {-half, 0.0f, half}) probe(c.controls, control, {box.midX() + dx, box.midY() + dy});
            }
        }
        for (const Seen& s : seen) widest = std::max({widest, 160 - s.drawn.minX(), s.drawn.maxX() - 160});
        director.setFrameSize({640, 960}, 1);
    }
    // A real touch-down at a world point: the control takes it, or a neighbour at least as near.
    void probe(const std::vector<Control>& controls, const Control& control, Point world) {
        const Point canvas{world.x / layout::kPointsPerCanvasX, world.y / layout::kPointsPerCanvasY};
        game.touchDown(canvas);
        const auto taker = std::find_if(controls.begin(), controls.end(), [](const Control& c) { return c.took(); });
        if (taker == controls.end()) {
            ADD_FAILURE() << "nobody took the touch at " << world.x << ", " << world.y;
        } else if (taker->node != control.node) {
            EXPECT_LE(distance(taker->node->worldBoundingBox(), world), distance(control.node->worldBoundingBox(), world))
                << taker->name << " took it";
        }
        const bool lifts = taker == controls.end() ? control.lifts : taker->lifts;
        if (lifts)
            game.touchUp(canvas);
        else
            game.touchView(engine::TouchPhase::Cancelled, game.canvasToView(canvas));
    }
    float widest = 0;
};

TEST_F(ScreenFitTest, EveryControlIsWholeAndBigEnoughToTouchAndWhatAChildReadsClearOfTheEdgesAtEveryShape) {
    launch();
    check("splash", {.buttons = false});
    HelloWorld& house = home();
    // The stars around "Welcome to" are no reading: they may sweep nearer the edge.
    check("home", {.read = {house.characterA, house.characterB, house.injection, house.homeFigure, house.titleTo}});
    game.tapNode(*house.settingsGear);
    settle();
    check("home with its panel");
    home();
    game.tapNode(*game.findByTag(GameScene::kLanguageButtonTag));
    settle();
    check("language overlay", {.read = {game.findByTexture("PopUp_Box.png")},
                               .root = game.findNode([](engine::Node& n) { return dynamic_cast<LanguageSelection*>(&n); })});
    show(CharacterSelection::scene());
    check("chooser");
    SelectedCharacter = 1;
    show(Playarea1::scene());
    check("phase one");
    game.screen<Playarea1>()->ActionOnHint(1);
    settle(0.5);
    check("phase one, a hint card out", {.read = {game.screen<Playarea1>()->hint.sprite}});
    show(Playarea2::scene());
    check("phase two");
    game.screen<Playarea2>()->ActionOnHint(1);
    settle(0.5);
    check("phase two, a hint card out", {.read = {game.screen<Playarea2>()->hint.sprite}});

    show(PlayArea3::scene());
    PlayArea3& three = *game.screen<PlayArea3>();
    check("phase three", {.read = {three.laserLeft, three.laserRight}});
    game.drag(game.canvasCentreOf(*three.laserLeft), {355, 450}, 4);
    ASSERT_EQ(three.laserLeftState, PlayArea3::kDocked);
    check("phase three, a laser docked",
          {.controls = {{"zoom knob", three.zoomKnob, [&three] { return three.knobHeld; }}},
           .read = {three.laserLeft, three.laserRight, three.zoomPad, three.zoomKnob}});

    flow::openCloseUp(flow::CloseUp::Joystick);
    game.advanceFrames(1);
    settle();
    JoyStickView& joystick = *game.screen<JoyStickView>();
    check("joystick close-up", {.controls = {{"joystick", joystick.joystick.joystickKnob,
                                              [&joystick] { return joystick.joystick.joystickActive; }}}});
    joystick.hint.show(1);
    settle(0.5);
    check("joystick close-up, a hint card out", {.read = {joystick.hint.sprite}});
    show(PlayArea3::scene());
    flow::openCloseUp(flow::CloseUp::OpenMouth);
    game.advanceFrames(1);
    settle();
    check("open-mouth close-up");
    game.screen<OpenJoyStickView>()->hint.show(1);
    settle(0.5);
    check("open-mouth close-up, a hint card out", {.read = {game.screen<OpenJoyStickView>()->hint.sprite}});

    show(PlayArea4::scene());
    PlayArea4& four = *game.screen<PlayArea4>();
    check("phase four");
    game.tapNode(*four.emojiButton);
    settle(1);
    check("emoji sheet", {.read = {four.sheet.frame}, .root = four.emojiLayer});

    Playarea2& two = enter();
    pick(Playarea2::kBandaidTag);
    game.touchMove({300, 300});
    game.touchMove(spot::kScar);
    settle(1);
    game.touchUp(spot::kScar);
    check("band-aid picker", {.read = {two.picker.sheet.frame}, .root = two.picker.layer});
    // The safe width is what the widest of the buttons needs, and not a good deal more.
    const float needed = 2 * widest / layout::kPointsPerCanvasX;
    EXPECT_LE(needed, layout::kSafeCanvasWidth);
    EXPECT_GT(needed, layout::kSafeCanvasWidth - 8);
}

} // namespace
