/*
 * Posts named messages and checks which handlers run, and on which frame. Posting reports how many
 * handlers matched and leaves the call itself to the target's next update, so the tests post, look
 * at the count, then advance frames and look at what was heard. Handlers are tied to a target node
 * and a group, and either one going away must silence them.
 */
#include "RunningScene.h"

#include <engine/MessageCenter.h>

#include <string>
#include <vector>

namespace {

struct MessageCenterTest : RunningScene {
    // Bound from the harness in the base class, which is constructed before this member.
    engine::MessageCenter& messages = h.engine().messageCenter();
    std::vector<std::string> heard;

    std::shared_ptr<engine::Node> listener(const std::string& name, const std::string& group) {
        auto node = add();
        // The name is captured by value because the handler runs long after the parameter's
        // reference has gone. An entry in heard reads like ChangeLabel:first.
        messages.addHandler(name, group, *node, [this, name](engine::Node&, const std::string& parameters) {
            heard.push_back(name + ":" + parameters);
        });
        return node;
    }
};

TEST_F(MessageCenterTest, AHandlerRunsOnceOnItsTargetsNextUpdate) {
    engine::Node* given = nullptr;
    auto target = add();
    messages.addHandler("ChangeLabel", "Selectors", *target,
                        [&](engine::Node& node, const std::string&) { given = &node; });
    // Listens under another name, and must stay silent when its neighbour's message is posted.
    listener("Other", "Selectors");
    EXPECT_EQ(messages.post("ChangeLabel", "{}"), 1u);
    EXPECT_EQ(given, nullptr) << "never inside the post";
    h.advanceFrames(1);
    EXPECT_EQ(given, target.get());
    given = nullptr;
    h.advanceFrames(3);
    EXPECT_EQ(given, nullptr);
    EXPECT_TRUE(heard.empty());
}

TEST_F(MessageCenterTest, TwoPostsInOneFrameDeliverOnce) {
    listener("ChangeLabel", "Selectors");
    messages.post("ChangeLabel", "first");
    messages.post("ChangeLabel", "second");
    // Two frames, so that a second delivery held over to the next one would be noticed too.
    h.advanceFrames(2);
    EXPECT_EQ(heard.size(), 1u);
    // Shows that merging applies to what is still pending: once delivered, the same handler can be
    // called again.
    messages.post("ChangeLabel", "third");
    h.advanceFrames(1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(MessageCenterTest, EveryHandlerOfAMessageRunsEvenWithTwoOnOneTarget) {
    auto target = add();
    int first = 0, second = 0;
    messages.addHandler("ChangeLabel", "One", *target, [&](engine::Node&, const std::string&) { ++first; });
    messages.addHandler("ChangeLabel", "Two", *target, [&](engine::Node&, const std::string&) { ++second; });
    EXPECT_EQ(messages.post("ChangeLabel", "x"), 2u);
    h.advanceFrames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(MessageCenterTest, RemovingAGroupDropsOnlyItsHandlers) {
    listener("ChangeLabel", "Old");
    listener("ChangeLabel", "Kept");
    // The two handlers share a message name and differ just in their group, so removal by name
    // would lose both.
    messages.removeGroup("Old");
    EXPECT_EQ(messages.handlerCount(), 1u);
    EXPECT_EQ(messages.post("ChangeLabel", "x"), 1u);
    h.advanceFrames(1);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(MessageCenterTest, AMessageForADestroyedTargetGoesNowhere) {
    auto before = listener("ChangeLabel", "Selectors");
    before->removeFromParent();
    // The scene and this pointer both own the node, so both must release it before it is
    // destroyed.
    before.reset();
    EXPECT_EQ(messages.post("ChangeLabel", "x"), 0u);
    EXPECT_EQ(messages.handlerCount(), 0u);

    // Destroyed between the post and the update.
    auto after = listener("ChangeLabel", "Selectors");
    // The target is still alive at this point and is counted, but that count does not promise a
    // delivery.
    EXPECT_EQ(messages.post("ChangeLabel", "y"), 1u);
    after->removeFromParent();
    after.reset();
    h.advanceFrames(2);
    EXPECT_TRUE(heard.empty());
}

} // namespace
