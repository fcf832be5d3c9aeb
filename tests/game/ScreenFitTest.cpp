// Every scene's menu items at rest, at the window shapes children play on: each lies wholly in
// the picture the window shows and takes touches over at least the minimum touch size.
#include "closeups/CloseUpFixture.h"
#include "phase2/Phase2Fixture.h"

#include "flow/GameApplication.h"
#include "front/HelloWorld.h"
#include "front/SplashActivity.h"
#include "phase4/PlayArea4.h"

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

// The opaque part of an item's image in world points; the whole item where it has no image.
Rect drawnBox(const engine::MenuItem& item) {
    const Size size = item.contentSize();
    Rect share{0, 0, 1, 1};
    if (auto* image = dynamic_cast<const engine::MenuItemImage*>(&item); image && image->shownImage())
        share = harness::opaqueShare(harness::Harness::defaultAssets(), image->shownImage()->textureName())
                    .value_or(share);
    const Rect local{share.minX() * size.width, share.minY() * size.height, share.size.width * size.width,
                     share.size.height * size.height};
    return item.nodeToWorldTransform().apply(local);
}

// The visible menu items of the running scene that stand on the stage, parked ones left out,
// and a sheet over the whole design area too: that is a screen that holds touches back (the
// language overlay's dim), not a button.
void collect(const engine::Node& node, Size design, std::vector<Seen>& seen) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(const_cast<engine::Node*>(&node))) {
        const auto* menu = dynamic_cast<const engine::Menu*>(node.parent());
        const Rect drawn = drawnBox(*item);
        const bool onStage = std::abs(drawn.midX()) < 10 * design.width && std::abs(drawn.midY()) < 10 * design.height;
        const bool sheet = drawn.size.width >= design.width - kSlack && drawn.size.height >= design.height - kSlack;
        if (menu && shownInTree(node) && drawn.size.width > 0 && drawn.size.height > 0 && onStage && !sheet)
            seen.push_back({menu, item, drawn});
    }
    for (const auto& child : node.children()) collect(*child, design, seen);
}

std::string describe(const Seen& s) {
    std::string name = s.item->kind();
    if (auto* image = dynamic_cast<engine::MenuItemImage*>(s.item); image && image->normalImage())
        name = image->normalImage()->textureName();
    return name + " (tag " + std::to_string(s.item->tag()) + ")";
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

// Where a touch-down at a world point goes among the seen items, as the dispatcher and the
// menus settle it: the item under the finger, else the nearest whose touch area holds it.
const engine::MenuItem* takenAt(const std::vector<Seen>& seen, Point world) {
    const engine::MenuItem* best = nullptr;
    float nearest = 0;
    for (const Seen& s : seen) {
        const auto reach = s.menu->reach(world);
        if (reach && (!best || *reach < nearest)) {
            best = s.menu->itemAt(world);
            nearest = *reach;
        }
    }
    return best;
}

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
    // Checks the running scene at every shape. Only the splash has no buttons.
    void check(const std::string& sceneName, bool buttons = true) {
        engine::Director& director = game.director();
        std::vector<Seen> seen;
        collect(*game.runningScene(), director.winSize(), seen);
        EXPECT_EQ(seen.empty(), !buttons) << sceneName;
        const float minimum = game.engine().settings().minimumTouchSize;
        for (const Shape& shape : kShapes) {
            director.setFrameSize(shape.pixels, shape.density);
            const Rect picture = visiblePicture(director);
            // Just inside the corners and edges of a square of the smallest target about a centre.
            const float half = (kTouchTarget / 2 - 0.1f) * director.pointsPerWindowPoint();
            for (const Seen& s : seen) {
                SCOPED_TRACE(sceneName + ", " + shape.name + ": " + describe(s));
                EXPECT_TRUE(within(s.drawn, picture)) << "drawn x " << s.drawn.minX() << ".." << s.drawn.maxX() << " y "
                                                      << s.drawn.minY() << ".." << s.drawn.maxY();
                const Rect box = s.item->worldBoundingBox();
                for (float dx : {-half, 0.0f, half}) {
                    for (float dy : {-half, 0.0f, half}) {
                        const Point probe{box.midX() + dx, box.midY() + dy};
                        EXPECT_TRUE(s.item->touchDistance(probe, minimum * director.pointsPerWindowPoint()));
                        if (!s.item->isEnabled()) continue;
                        // A neighbour may take the probe only where it is at least as near.
                        const engine::MenuItem* taker = takenAt(seen, probe);
                        ASSERT_NE(taker, nullptr) << dx << ", " << dy;
                        if (taker != s.item) {
                            EXPECT_LE(distance(taker->worldBoundingBox(), probe), distance(box, probe));
                        }
                    }
                }
            }
        }
        for (const Seen& s : seen) widest = std::max({widest, 160 - s.drawn.minX(), s.drawn.maxX() - 160});
        director.setFrameSize({640, 960}, 1);
    }
    float widest = 0;
};

TEST_F(ScreenFitTest, EveryMenuItemOfEverySceneIsWholeAndBigEnoughToTouchAtEveryShape) {
    launch();
    check("splash", false);
    HelloWorld& house = home();
    check("home");
    game.tapNode(*house.settingsGear);
    settle();
    check("home with its panel");
    home();
    game.tapNode(*game.findByTag(600));
    settle();
    check("language overlay");
    show(CharacterSelection::scene());
    check("chooser");
    SelectedCharacter = 1;
    show(Playarea1::scene());
    check("phase one");
    show(Playarea2::scene());
    check("phase two");
    show(PlayArea3::scene());
    check("phase three");
    flow::openCloseUp(flow::CloseUp::Joystick);
    game.advanceFrames(1);
    settle();
    check("joystick close-up");
    show(PlayArea3::scene());
    flow::openCloseUp(flow::CloseUp::OpenMouth);
    game.advanceFrames(1);
    settle();
    check("open-mouth close-up");
    show(PlayArea4::scene());
    check("phase four");
    enter();
    pick(Playarea2::kBandaidTag);
    game.touchMove({300, 300});
    game.touchMove(spot::kScar);
    settle(1);
    game.touchUp(spot::kScar);
    check("band-aid picker");
    // The safe width is what the widest of them needs, and not a good deal more.
    const float needed = 2 * widest / layout::kPointsPerCanvasX;
    EXPECT_LE(needed, layout::kSafeCanvasWidth);
    EXPECT_GT(needed, layout::kSafeCanvasWidth - 8);
}

} // namespace
