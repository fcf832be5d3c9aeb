/*
 * Checks how a node's position, anchor, scale and rotation, and those of its ancestors, turn into
 * boxes and points in parent and world space. Rotation is in degrees clockwise, y points up, and
 * scaling is applied before turning. Most tests compare one built tree with numbers worked out by
 * hand; the last one keeps changing a single tree and reads the world box between changes, so it
 * also covers a transform stored from an earlier read.
 */
#include "Harness.h"

#include <engine/Layer.h>
#include <engine/Node.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Size;

constexpr float kTolerance = 1e-3f;

// Compares the lower left corner and the size, which together fix the box; the tolerance absorbs
// the rounding of sines and cosines.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.minX(), expected.minX(), kTolerance);
    EXPECT_NEAR(actual.minY(), expected.minY(), kTolerance);
    EXPECT_NEAR(actual.size.width, expected.size.width, kTolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, kTolerance);
}

void expectPoint(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

struct BoxCase {
    const char* name;
    Size content;
    Point anchor;
    Point scale;
    float rotation;
    Rect expected;
};

// Every node sits at (200, 300).
const float kRoot2 = std::sqrt(2.0f);
// In the squashed square the scale comes first and gives 50 x 100. Turning that by 45 degrees
// makes a box (50 + 100) / 1.414 wide and high, reaching 75 / 1.414 from the anchor on either
// side. Turning first and scaling afterwards would give unequal sides.
const BoxCase kBoxCases[] = {
    {"anchor at the origin", {100, 50}, {0, 0}, {1, 1}, 0, {200, 300, 100, 50}},
    {"anchor at the centre", {100, 50}, {0.5f, 0.5f}, {1, 1}, 0, {150, 275, 100, 50}},
    {"anchor at the top right", {100, 50}, {1, 1}, {1, 1}, 0, {100, 250, 100, 50}},
    {"scaled about the anchor", {100, 50}, {0.5f, 0.5f}, {2, 0.5f}, 0, {100, 287.5f, 200, 25}},
    {"scaled about a corner anchor", {100, 50}, {0, 0}, {3, 2}, 0, {200, 300, 300, 100}},
    {"mirrored by a negative scale", {100, 50}, {0, 0}, {-1, 1}, 0, {100, 300, 100, 50}},
    {"quarter turn about the centre", {100, 50}, {0.5f, 0.5f}, {1, 1}, 90, {175, 250, 50, 100}},
    {"quarter turn clockwise about a corner", {100, 50}, {0, 0}, {1, 1}, 90, {200, 200, 50, 100}},
    {"eighth turn of a squashed square", {100, 100}, {0.5f, 0.5f}, {0.5f, 1}, 45,
     {200 - 75 / kRoot2, 300 - 75 / kRoot2, 150 / kRoot2, 150 / kRoot2}},
};

TEST(NodeGeometryTest, BoundingBoxIsTheContentThroughAnchorScaleAndRotation) {
    for (const BoxCase& c : kBoxCases) {
        SCOPED_TRACE(c.name);
        auto node = Node::create();
        node->setContentSize(c.content);
        node->setPosition(200, 300);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scale.x, c.scale.y);
        node->setRotation(c.rotation);
        expectRect(node->boundingBox(), c.expected);
    }
}

// The first box stops at the parent, so the scales of 2 and 3 leave it at 10 x 10. No anchor is
// set, and a plain node's default puts its lower left corner on its position.
TEST(NodeGeometryTest, BoundingBoxStaysInTheParentsSpaceWhileTheWorldBoxFollowsEveryAncestor) {
    auto grandparent = Node::create();
    grandparent->setPosition(10, 20);
    grandparent->setScale(2);
    auto parent = Node::create();
    parent->setPosition(5, 5);
    parent->setScale(1, 3);
    auto child = Node::create();
    child->setContentSize({10, 10});
    child->setPosition(1, 2);
    parent->addChild(child);
    grandparent->addChild(parent);

    expectRect(child->boundingBox(), {1, 2, 10, 10});
    // x: 10 + 2 * (5 + 1 * 1) .. + 2 * 10; y: 20 + 2 * (5 + 3 * 2) .. + 2 * 3 * 10.
    expectRect(child->worldBoundingBox(), {22, 42, 20, 60});
}

TEST(NodeGeometryTest, RotatedChildInsideANonUniformlyScaledParentShears) {
    auto parent = Node::create();
    parent->setScale(2, 1);
    auto child = Node::create();
    child->setContentSize({10, 10});
    child->setRotation(45);
    parent->addChild(child);

    // The child's top-left corner (0, 10) turns clockwise to (7.07, 7.07); the parent doubles x.
    const float r = 10 / std::sqrt(2.0f);
    expectPoint(child->convertToWorldSpace({0, 10}), {2 * r, r});
    expectPoint(child->convertToWorldSpace({10, 0}), {2 * r, -r});
    // The far corner (10, 10) turns to (14.14, 0) and is doubled to (28.28, 0), which is 4 * r.
    // The result is a rhombus, not a rectangle, so it cannot be had from one combined angle and
    // scale.
    expectRect(child->worldBoundingBox(), {0, -r, 4 * r, 2 * r});
}

TEST(NodeGeometryTest, WorldAndNodeSpaceConversionsAreInverse) {
    auto parent = Node::create();
    parent->setPosition(40, 60);
    parent->setScale(1.5f, 0.75f);
    parent->setRotation(30);
    auto child = Node::create();
    child->setContentSize({20, 30});
    child->setAnchorPoint({0.25f, 0.5f});
    child->setPosition(7, -3);
    child->setRotation(-110);
    child->setScale(2);
    parent->addChild(child);

    // The points are two opposite corners and one outside the content, since conversion is not
    // limited to the node's own area.
    for (Point local : {Point{0, 0}, Point{20, 30}, Point{-5, 12.5f}}) {
        expectPoint(child->convertToNodeSpace(child->convertToWorldSpace(local)), local);
    }
    // The anchor lands on the child's position in the parent.
    expectPoint(child->convertToWorldSpace({5, 15}), parent->convertToWorldSpace({7, -3}));
}

TEST(NodeGeometryTest, LayersAndScenesArePlacedByTheirOriginButScaleAndTurnAboutTheirCentre) {
    // Needed before the nodes are made, because layers and scenes take their size from the window.
    harness::Harness h;
    const Size win = h.director().winSize();
    std::shared_ptr<Node> nodes[] = {engine::Layer::create(), engine::Scene::create()};
    for (const auto& node : nodes) {
        SCOPED_TRACE(node->kind());
        EXPECT_EQ(node->contentSize(), win);
        node->setPosition(10, 20);
        expectPoint(node->convertToWorldSpace({0, 0}), {10, 20});
        // Moving the anchor does not move the node.
        node->setAnchorPoint({1, 1});
        expectPoint(node->convertToWorldSpace({0, 0}), {10, 20});
        // Back to the centre before scaling and turning, since the anchor is still the pivot even
        // though it no longer affects placement.
        node->setAnchorPoint({0.5f, 0.5f});

        node->setScale(2);
        expectPoint(node->convertToWorldSpace({160, 240}), {170, 260});
        // The centre stays at (170, 260) while the distance to the origin doubles to (320, 480),
        // giving (-150, -220).
        expectPoint(node->convertToWorldSpace({0, 0}), {10 - 160, 20 - 240});
        node->setScale(1);
        node->setRotation(180);
        expectPoint(node->convertToWorldSpace({160, 240}), {170, 260});
        // Half a turn carries the origin to the opposite side of the centre: 170 + 160 = 330 and
        // 260 + 240 = 500.
        expectPoint(node->convertToWorldSpace({0, 0}), {330, 500});
    }
}

struct ChangeStep {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get the three nodes
    // as arguments.
    void (*change)(Node& node, Node& left, Node& right);
    Rect expectedWorld;
};

// One 10 x 10 node anchored at its centre, first at (5, 5) in `left` (at the world origin);
// `right` sits at (100, 0) scaled by 2. Each step builds on the one before, and the node's
// transform has been read before every step, so a kept transform that is stale shows.
const ChangeStep kChangeSteps[] = {
    {"moved", [](Node& n, Node&, Node&) { n.setPosition(20, 30); }, {15, 25, 10, 10}},
    {"scaled", [](Node& n, Node&, Node&) { n.setScale(2, 1); }, {10, 25, 20, 10}},
    {"turned a quarter", [](Node& n, Node&, Node&) { n.setRotation(90); }, {15, 20, 10, 20}},
    {"turned back to zero", [](Node& n, Node&, Node&) { n.setRotation(0); }, {10, 25, 20, 10}},
    {"anchored at its corner", [](Node& n, Node&, Node&) { n.setAnchorPoint({0, 0}); }, {20, 30, 20, 10}},
    {"resized", [](Node& n, Node&, Node&) { n.setContentSize({4, 6}); }, {20, 30, 8, 6}},
    {"its parent moved", [](Node&, Node& left, Node&) { left.setPosition(-20, 0); }, {0, 30, 8, 6}},
    {"reparented", [](Node& n, Node& left, Node& right) {
         // Leaves the old parent before joining the new one; the pointer held by the test keeps
         // the node alive in between. The new place is 100 + 2 * 20 = 140 and 2 * 30 = 60, with a
         // size of 4 * 2 * 2 = 16 by 6 * 2 = 12.
         left.removeChild(&n);
         right.addChild(n.shared_from_this());
     }, {140, 60, 16, 12}},
    {"placed by its origin", [](Node& n, Node&, Node&) {
         // The unscaled corner now sits at (20, 30), with the pivot 2 further right. Doubling x
         // about that pivot moves the left edge to 22 - 4 = 18, and the parent makes it 100 + 2 *
         // 18 = 136.
         n.setAnchorPoint({0.5f, 0.5f});
         n.setIgnoreAnchorForPosition(true);
     }, {136, 60, 16, 12}},
};

TEST(NodeGeometryTest, AKeptTransformFollowsEveryChangeOfTheNodeAndItsAncestors) {
    harness::Harness h; // removing a child stops its timers
    auto left = Node::create();
    auto right = Node::create();
    right->setPosition(100, 0);
    right->setScale(2);
    auto node = Node::create();
    node->setContentSize({10, 10});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(5, 5);
    left->addChild(node);
    // This first read matters beyond its own check: it gives the node a transform to keep before
    // the first change is made.
    expectRect(node->worldBoundingBox(), {0, 0, 10, 10});
    for (const ChangeStep& step : kChangeSteps) {
        SCOPED_TRACE(step.name);
        step.change(*node, *left, *right);
        // The steps depend on one another, so a wrong result early in the table can make the later
        // ones fail as well.
        expectRect(node->worldBoundingBox(), step.expectedWorld);
    }
}

} // namespace
