/*
 * Renders single frames of small node trees and compares the texture names left in the director's
 * render queue with an expected list. Trees are built under the fixture's scene, then a helper
 * advances one frame and reads the queue back, so changes to a node show up at the next call to
 * it. The cases cover sorting among siblings and around a parent, hidden subtrees, the geometry
 * stored in a quad, and culling at the window's edges.
 */
#include "RunningScene.h"

#include <engine/Sprite.h>

#include <string>
#include <vector>

namespace {

using engine::Sprite;

struct DrawOrderTest : RunningScene {
    std::shared_ptr<Sprite> sprite(const std::string& name) {
        images.add(name, 8, 8);
        return Sprite::create(name);
    }
    // Texture names of the quads the last frame drew, in drawing order.
    std::vector<std::string> drawn() {
        // The queue is filled by drawing, so a frame has to run before it is read; calling this
        // twice draws two frames.
        h.advanceFrames(1);
        std::vector<std::string> names;
        for (const auto& quad : h.director().renderQueue().quads())
            names.push_back(quad.texture ? quad.texture->name() : "");
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(DrawOrderTest, SiblingsDrawByZOrderAndTiesInOrderOfAddition) {
    auto a = sprite("a.png");
    scene->addChild(a, 0);
    scene->addChild(sprite("b.png"), -1);
    scene->addChild(sprite("c.png"), 0);
    auto d = sprite("d.png");
    scene->addChild(d, 2);
    scene->addChild(sprite("e.png"), -1);
    EXPECT_EQ(drawn(), (Names{"b.png", "e.png", "a.png", "c.png", "d.png"}));

    // A re-ordered node joins its new tie group by when it was added, not when it was moved.
    d->setZOrder(0);
    EXPECT_EQ(drawn(), (Names{"b.png", "e.png", "a.png", "c.png", "d.png"}));
    // This move tells the two possible tie rules apart: a was added before b and e, so it leads
    // the -1 group, whereas sorting by time of the move would put it last.
    a->setZOrder(-1);
    EXPECT_EQ(drawn(), (Names{"a.png", "b.png", "e.png", "c.png", "d.png"}));
}

TEST_F(DrawOrderTest, ChildrenBelowZeroDrawUnderTheirParentAndTheRestOverIt) {
    auto parent = sprite("parent.png");
    parent->addChild(sprite("over.png"), 1);
    parent->addChild(sprite("level.png"), 0);
    // Added in the reverse of the expected drawing order, so a list in order of addition would
    // fail. A child at exactly 0 counts as over the parent.
    parent->addChild(sprite("under.png"), -1);
    parent->setPosition(160, 240);
    scene->addChild(parent);
    EXPECT_EQ(drawn(), (Names{"under.png", "parent.png", "level.png", "over.png"}));
}

TEST_F(DrawOrderTest, AnInvisibleNodeDrawsNothingOfItsSubtree) {
    auto hidden = sprite("hidden.png");
    auto child = sprite("child.png");
    child->addChild(sprite("grandchild.png"));
    hidden->addChild(child);
    scene->addChild(hidden);
    scene->addChild(sprite("sibling.png"));

    hidden->setVisible(false);
    EXPECT_EQ(drawn(), (Names{"sibling.png"}));
    hidden->setVisible(true);
    // With the outer node shown again, hiding the middle one still takes the grandchild with it,
    // though the grandchild's own flag was not touched.
    child->setVisible(false);
    EXPECT_EQ(drawn(), (Names{"hidden.png", "sibling.png"}));
    scene->setVisible(false);
    EXPECT_EQ(drawn(), Names{});
}

TEST_F(DrawOrderTest, QuadsCarryTheWorldCornersOpacityAndFlip) {
    images.add("wide.png", 40, 20);
    auto parent = engine::Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2, 1);
    auto wide = Sprite::create("wide.png");
    wide->setOpacity(128);
    parent->addChild(wide);
    scene->addChild(parent);
    drawn();

    const auto& quads = h.director().renderQueue().quads();
    ASSERT_EQ(quads.size(), 1u);
    const auto& c = quads[0].corners;
    // The sprite is centred on its parent's origin, and the parent doubles x: 100 - 20 * 2 = 60 to
    // 140 across, 100 - 10 = 90 to 110 up. Corners run anticlockwise from the bottom left.
    EXPECT_EQ(c[0].position, (engine::Point{60, 90}));
    EXPECT_EQ(c[1].position, (engine::Point{140, 90}));
    EXPECT_EQ(c[2].position, (engine::Point{140, 110}));
    EXPECT_EQ(c[3].position, (engine::Point{60, 110}));
    EXPECT_EQ(quads[0].color.a, 128);
    EXPECT_EQ(c[0].u, 0);
    EXPECT_EQ(c[1].u, 1);

    wide->setFlipX(true);
    drawn();
    // Read from the queue again, because c was bound to a quad of the earlier frame. Flipping
    // swaps u between the corners and leaves the texture name alone.
    EXPECT_EQ(h.director().renderQueue().quads()[0].corners[0].u, 1);
    EXPECT_EQ(h.director().renderQueue().quads()[0].corners[1].u, 0);
}

struct CullCase {
    const char* name;
    engine::Point position; // of an 8 x 8 sprite anchored at its centre; the window shows 320 x 480
    float rotation;
    bool drawn;
};

// The sprite reaches 4 from its centre, so at x = -4 it spans -8 to 0 and shares just an edge with
// the window, which counts as outside. Turned by 45 degrees it reaches 4 * 1.414 = 5.66, so from x
// = -5 a corner gets to 0.66.
const CullCase kCullCases[] = {
    {"inside", {160, 240}, 0, true},
    {"wholly left of the window", {-5, 240}, 0, false},
    {"wholly above the window", {160, 485}, 0, false},
    {"wholly right and below", {325, -5}, 0, false},
    {"touching the left edge from outside", {-4, 240}, 0, false},
    {"straddling the left edge", {-3, 240}, 0, true},
    {"straddling the top right corner", {322, 482}, 0, true},
    {"outside until turned, its corner then reaching in", {-5, 240}, 45, true},
};

TEST_F(DrawOrderTest, QuadsWhollyOutsideTheWindowAreNotSentToTheRenderer) {
    // The qualified name is needed because the local variable already hides the member function
    // inside its own initializer.
    auto sprite = DrawOrderTest::sprite("s.png");
    scene->addChild(sprite);
    for (const CullCase& c : kCullCases) {
        SCOPED_TRACE(c.name);
        sprite->setPosition(c.position);
        sprite->setRotation(c.rotation);
        EXPECT_EQ(drawn(), c.drawn ? Names{"s.png"} : Names{});
    }
}

TEST_F(DrawOrderTest, AChildInsideTheWindowDrawsWhenItsParentIsCulled) {
    auto parent = sprite("parent.png");
    parent->setPosition(-100, 240);
    auto child = sprite("child.png");
    // Child positions count from the parent's bottom-left corner, here (-104, 236), so the child
    // lands at (60, 240), well inside the window.
    child->setPosition(164, 4);
    parent->addChild(child);
    scene->addChild(parent);
    EXPECT_EQ(drawn(), Names{"child.png"});
}

} // namespace
