/*
 * Sends touches through the dispatcher and compares the order of the calls that result. Every
 * receiver and layer writes its calls as text into one shared log, so a single list shows who
 * heard what and in which order. Single-touch receivers are asked first, by priority, and whatever
 * they do not swallow goes on to the touch-enabled layers. take() hands over the log and empties
 * it, so each expectation covers only what happened since the last one.
 */
#include "RunningScene.h"

#include <engine/TouchDispatcher.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Touch;
using engine::TouchPhase;
using engine::TouchSet;
using Log = std::vector<std::string>;

enum class Claims { Nothing, Everything, LeftHalf };

// A single-touch receiver that writes "<name> <phase> <finger>" for every call it gets.
class Receiver : public engine::Node, public engine::TouchReceiver {
public:
    Receiver(Log& log, std::string name, int priority, Claims claims, bool swallows)
        : log_(log), name_(std::move(name)), priority_(priority), claims_(claims), swallows_(swallows) {}

    // Registered only while in the running scene; onExit() undoes this, so the dispatcher does not
    // keep a node that has left.
    void onEnter() override {
        engine::Engine::current().touchDispatcher().addReceiver(*this, *this, priority_, swallows_);
        Node::onEnter();
    }
    void onExit() override {
        engine::Engine::current().touchDispatcher().remove(*this);
        Node::onExit();
    }
    bool touchBegan(Touch& touch) override {
        // Logged before the decision, so a touch that is offered and declined still leaves a
        // "began" line.
        note("began", touch);
        // The return value is the claim: only a receiver that answers true hears the later phases
        // of this touch. For LeftHalf, the fingers put down at canvas x 100 are claimed and those
        // at 600 are not.
        return claims_ == Claims::Everything || (claims_ == Claims::LeftHalf && touch.location().x < 160);
    }
    void touchMoved(Touch& touch) override { note("moved", touch); }
    void touchEnded(Touch& touch) override { note("ended", touch); }
    void touchCancelled(Touch& touch) override { note("cancelled", touch); }

private:
    void note(const char* phase, const Touch& touch) {
        log_.push_back(name_ + " " + phase + " " + std::to_string(touch.id()));
    }
    // A reference to the fixture's log, shared by all nodes, which is what keeps the order between
    // them.
    Log& log_;
    std::string name_;
    int priority_;
    Claims claims_;
    bool swallows_;
};

// A layer's touch-set handlers, logged the same way, one entry per touch.
class SetLayer : public engine::Layer {
public:
    SetLayer(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void touchesBegan(const TouchSet& touches) override { note("began", touches); }
    void touchesMoved(const TouchSet& touches) override { note("moved", touches); }
    void touchesEnded(const TouchSet& touches) override { note("ended", touches); }
    void touchesCancelled(const TouchSet& touches) override { note("cancelled", touches); }

private:
    void note(const char* phase, const TouchSet& touches) {
        for (const Touch* touch : touches) log_.push_back(name_ + " " + phase + " " + std::to_string(touch->id()));
    }
    Log& log_;
    std::string name_;
};

struct TouchDispatchTest : RunningScene {
    Log log;

    void addReceiver(const std::string& name, int priority, Claims claims, bool swallows) {
        scene->addChild(engine::Node::make<Receiver>(log, name, priority, claims, swallows));
    }
    std::shared_ptr<SetLayer> addLayer(const std::string& name, bool touchEnabled = true) {
        auto layer = engine::Node::make<SetLayer>(log, name);
        layer->setTouchEnabled(touchEnabled);
        scene->addChild(layer);
        return layer;
    }
    Log take() { return std::exchange(log, {}); }
};

TEST_F(TouchDispatchTest, SingleTouchReceiversComeFirstByPriorityNewestFirstOnTiesThenTouchSetHandlers) {
    // Added before the receivers but heard last, because layers come after all single-touch
    // receivers whatever the order of adding.
    addLayer("layer");
    // Lower numbers go first, so 10 comes after both zeros. Between those two, the one added later
    // is asked first.
    addReceiver("late", 10, Claims::Nothing, false);
    addReceiver("menu", engine::TouchDispatcher::kMenuPriority, Claims::Nothing, false);
    addReceiver("first zero", 0, Claims::Nothing, false);
    addReceiver("second zero", 0, Claims::Nothing, false);
    h.touchDown({100, 100});
    EXPECT_EQ(take(),
              (Log{"menu began 0", "second zero began 0", "first zero began 0", "late began 0", "layer began 0"}));
}

TEST_F(TouchDispatchTest, AClaimAndSwallowKeepsTheTouchFromEveryoneAfterForAllItsPhases) {
    // Swallowing takes effect only together with a claim: this one declines, so the touch goes on
    // to the next receiver.
    addReceiver("before", -10, Claims::Nothing, true);
    addReceiver("swallower", 0, Claims::Everything, true);
    // It would claim the touch, but the swallower comes first and it is never asked.
    addReceiver("after", 10, Claims::Everything, false);
    addLayer("layer");
    h.touchDown({100, 100});
    h.touchMove({110, 100});
    h.touchUp({120, 100});
    EXPECT_EQ(take(), (Log{"before began 0", "swallower began 0", "swallower moved 0", "swallower ended 0"}));
}

TEST_F(TouchDispatchTest, AClaimWithoutSwallowLetsTheTouchGoOnAndOnlyClaimersHearLaterPhases) {
    addReceiver("claimer", 0, Claims::Everything, false);
    // Declining at "began" costs it the later phases. The layer hears all of them, since the claim
    // before it did not swallow.
    addReceiver("passer", 5, Claims::Nothing, false);
    addLayer("layer");
    h.touchDown({100, 100});
    h.touchMove({110, 100});
    h.touchUp({120, 100});
    EXPECT_EQ(take(), (Log{"claimer began 0", "passer began 0", "layer began 0", "claimer moved 0", "layer moved 0",
                           "claimer ended 0", "layer ended 0"}));
}

TEST_F(TouchDispatchTest, UnclaimedTouchesReachOnlyTouchEnabledLayers) {
    addLayer("enabled");
    auto later = addLayer("switched on later", false);
    addLayer("never", false);
    h.tap({100, 100});
    EXPECT_EQ(take(), (Log{"enabled began 0", "enabled ended 0"}));

    // Takes effect while the layer is already in the running scene, with no need to add it again.
    later->setTouchEnabled(true);
    h.tap({100, 100});
    EXPECT_EQ(take(), (Log{"enabled began 0", "switched on later began 0", "enabled ended 0",
                           "switched on later ended 0"}));
}

TEST_F(TouchDispatchTest, TheFirstFingerDownOwnsTheGestureUntilItLifts) {
    struct Step {
        TouchPhase phase;
        std::vector<std::pair<int, float>> fingers; // id and canvas x, at height 500
    };
    // In the first case finger 1 keeps the gesture even when finger 2 is listed first in a move.
    // In the second, finger 1 starts at 600, which "left" declines, so the layer gets it; finger 2
    // at 100 is ignored although "left" would claim it. Once finger 1 has lifted, finger 3 can
    // start a gesture, and another lift of finger 1 changes nothing. In the third, a repeated
    // "began" first cancels the open gesture and then starts a new one.
    const struct {
        const char* name;
        std::vector<Step> steps;
        Log seen;
    } cases[] = {
        {"two fingers down together: the first of the set",
         {{TouchPhase::Began, {{1, 100}, {2, 600}}}, {TouchPhase::Moved, {{2, 610}, {1, 110}}},
          {TouchPhase::Ended, {{1, 120}, {2, 620}}}},
         {"left began 1", "left moved 1", "left ended 1"}},
        {"a second finger during a drag, before and after the first lifts",
         {{TouchPhase::Began, {{1, 600}}}, {TouchPhase::Began, {{2, 100}}}, {TouchPhase::Moved, {{2, 110}}},
          {TouchPhase::Moved, {{1, 610}}}, {TouchPhase::Ended, {{2, 120}}}, {TouchPhase::Ended, {{1, 620}}},
          {TouchPhase::Began, {{3, 100}}}, {TouchPhase::Ended, {{1, 630}}}, {TouchPhase::Moved, {{3, 110}}},
          {TouchPhase::Ended, {{3, 120}}}},
         {"left began 1", "layer began 1", "layer moved 1", "layer ended 1", "left began 3", "left moved 3",
          "left ended 3"}},
        {"a finger down again without its up cancels its gesture first",
         {{TouchPhase::Began, {{1, 100}}}, {TouchPhase::Began, {{1, 110}}}, {TouchPhase::Ended, {{1, 120}}}},
         {"left began 1", "left cancelled 1", "left began 1", "left ended 1"}},
    };
    // It swallows what it claims, so each gesture appears in the log under either "left" or
    // "layer", never both.
    addReceiver("left", 0, Claims::LeftHalf, true);
    addLayer("layer");
    for (const auto& c : cases) {
        for (const Step& step : c.steps) {
            std::vector<engine::TouchInput> touches;
            // Queued touches are given in view coordinates, so the canvas positions of the table
            // are converted first.
            for (auto [id, x] : step.fingers) touches.push_back({id, h.canvasToView({x, 500})});
            h.director().queueTouches(step.phase, touches);
            // One frame per step, so that each phase is handed out before the next is queued.
            h.advanceFrames(1);
        }
        // The same nodes serve all the cases, so each case has to end with its fingers lifted, or
        // the next would start inside an open gesture.
        EXPECT_EQ(take(), c.seen) << c.name;
    }
}

} // namespace
