/*
 * Feeds made-up SDL events through SdlInput into a running scene and checks which touches, back
 * presses and lifecycle calls come out. A test calls open() to build the engine, the input and a
 * scene with one Recorder, then deliver(), which queues events, pumps them and runs a frame. sdl,
 * input and recorder are empty until open() has run. The Recorder's list grows across deliver()
 * calls, so later checks count on from earlier ones.
 */
#include "SdlEngine.h"

#include <engine/Layer.h>
#include <engine/sdl/SdlInput.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Point;
using engine::TouchPhase;
using engine::sdl::SdlInput;

// Every touch set and back key the scene is given.
class Recorder : public engine::Layer {
public:
    struct Seen {
        TouchPhase phase;
        std::vector<int> ids;
        std::vector<Point> locations;
    };
    bool init() override {
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }
    void touchesBegan(const engine::TouchSet& t) override { record(TouchPhase::Began, t); }
    void touchesMoved(const engine::TouchSet& t) override { record(TouchPhase::Moved, t); }
    void touchesEnded(const engine::TouchSet& t) override { record(TouchPhase::Ended, t); }
    void keyBackClicked() override { ++backs; }

    std::vector<Seen> seen;
    int backs = 0;

private:
    // Adds one entry per callback, however many touches it brings. Ids and locations are copied
    // out, so an entry doesn't depend on the Touch objects after the callback.
    void record(TouchPhase phase, const engine::TouchSet& touches) {
        Seen s{phase, {}, {}};
        for (const engine::Touch* t : touches) {
            s.ids.push_back(t->id());
            s.locations.push_back(t->location());
        }
        seen.push_back(s);
    }
};

struct InputTest : ::testing::Test {
    sdltest::Folder assets;
    std::optional<sdltest::SdlEngine> sdl;
    std::optional<SdlInput> input;
    std::shared_ptr<Recorder> recorder;
    int backgrounds = 0;
    int foregrounds = 0;

    // Replaces any engine from an earlier call, so one test can try several window sizes, each
    // with an empty Recorder. The two counters are not reset here.
    void open(int width, int height) {
        close();
        engine::sdl::VideoOptions options;
        options.width = width;
        options.height = height;
        sdl.emplace(assets, options);
        input.emplace(sdl->video(), sdl->director(),
                      engine::sdl::LifecycleHandlers{[this] { ++backgrounds; }, [this] { ++foregrounds; }});
        auto scene = engine::Scene::create();
        recorder = engine::Node::make<Recorder>();
        scene->addChild(recorder);
        sdl->director().runWithScene(scene);
    }
    ~InputTest() override { close(); }
    // Nodes and input go before the engine and window they belong to.
    void close() {
        // Resetting an empty optional or pointer does nothing, so close() may run before the first
        // open() and again in the destructor.
        recorder.reset();
        input.reset();
        sdl.reset();
    }
    // Pushes the events as the window system would, then pumps them into one frame.
    void deliver(const std::vector<SDL_Event>& events) {
        // Each event is a copy because the window ID is filled in here: window() can't know it,
        // and each open() makes a new window.
        for (SDL_Event e : events) {
            if (e.type == SDL_WINDOWEVENT) e.window.windowID = SDL_GetWindowID(sdl->video().window());
            SDL_PushEvent(&e);
        }
        input->pumpEvents();
        sdl->frame();
    }
    // `which` is the mouse button. The event's own `which` field, the mouse's ID, stays 0 and so
    // differs from SDL_TOUCH_MOUSEID, with which SDL marks mouse events it makes from touches.
    static SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // x and y are fractions of the window from its top-left, as SDL reports fingers, not pixels as
    // in button() and motion().
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(SDL_Keycode sym, SDL_Scancode scancode) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = scancode;
        return e;
    }
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
};

TEST_F(InputTest, AClickBecomesFingerZeroAtTheWorldPointUnderIt) {
    struct Case {
        int width, height;
        int x, y;
        Point world;
    };
    // 640 x 960: two pixels a point. 1000 x 1000: 1000 / 480 pixels a point, bands of 500 / 3
    // pixels left and right.
    const Case cases[] = {{640, 960, 100, 900, {50, 30}}, {1000, 1000, 400, 900, {112, 48}}};
    // Window y runs down and world y up. At 640 x 960, (100, 900) gives x = 100 / 2 = 50 and y =
    // (960 - 900) / 2 = 30. At 1000 x 1000, x = (400 - 166.67) / 2.0833 = 112 and y = (1000 - 900)
    // / 2.0833 = 48.
    for (const Case& c : cases) {
        open(c.width, c.height);
        EXPECT_EQ(sdl->director().frameSize(), engine::Size(static_cast<float>(c.width), static_cast<float>(c.height)));
        deliver({button(SDL_MOUSEBUTTONDOWN, c.x, c.y)});
        ASSERT_EQ(recorder->seen.size(), 1u) << c.width;
        EXPECT_EQ(recorder->seen[0].phase, TouchPhase::Began);
        EXPECT_EQ(recorder->seen[0].ids, std::vector<int>{0});
        EXPECT_NEAR(recorder->seen[0].locations[0].x, c.world.x, 1e-3) << c.width;
        EXPECT_NEAR(recorder->seen[0].locations[0].y, c.world.y, 1e-3) << c.width;
    }
}

TEST_F(InputTest, TheLeftButtonDragsAndReleasesAndNothingElseTouches) {
    open(640, 960);
    deliver({motion(10, 10), button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)});
    EXPECT_TRUE(recorder->seen.empty());
    // Four events make three entries, as the motion after the release is dropped. The drag's x is
    // 120 / 2 = 60 and the release's y is (960 - 860) / 2 = 50.
    deliver({button(SDL_MOUSEBUTTONDOWN, 100, 900), motion(120, 880), button(SDL_MOUSEBUTTONUP, 140, 860), motion(10, 10)});
    ASSERT_EQ(recorder->seen.size(), 3u);
    EXPECT_EQ(recorder->seen[1].phase, TouchPhase::Moved);
    EXPECT_NEAR(recorder->seen[1].locations[0].x, 60, 1e-3);
    EXPECT_EQ(recorder->seen[2].phase, TouchPhase::Ended);
    EXPECT_NEAR(recorder->seen[2].locations[0].y, 50, 1e-3);
}

TEST_F(InputTest, TheFirstFingerOrTheMouseOwnsTheGestureAndOthersReachNobodyMeanwhile) {
    open(640, 960);
    // Finger 71 becomes id 1, since 0 is the mouse's. It lands at x = 0.25 * 640 / 2 = 80 and y =
    // (1 - 0.5) * 960 / 2 = 240; finger 93 comes down second and yields no entry.
    deliver({finger(SDL_FINGERDOWN, 71, 0.25f, 0.5f), finger(SDL_FINGERDOWN, 93, 0.75f, 0.5f)});
    ASSERT_EQ(recorder->seen.size(), 1u);
    EXPECT_EQ(recorder->seen[0].ids, std::vector<int>{1});
    EXPECT_NEAR(recorder->seen[0].locations[0].x, 80, 1e-3);
    EXPECT_NEAR(recorder->seen[0].locations[0].y, 240, 1e-3);

    // Only finger 71's move and release get through, which takes the count from 1 to 3.
    deliver({finger(SDL_FINGERMOTION, 93, 0.75f, 0.25f), button(SDL_MOUSEBUTTONDOWN, 10, 10),
             finger(SDL_FINGERMOTION, 71, 0.25f, 0.25f), finger(SDL_FINGERUP, 71, 0.25f, 0.25f)});
    ASSERT_EQ(recorder->seen.size(), 3u);
    EXPECT_EQ(recorder->seen[1].phase, TouchPhase::Moved);
    EXPECT_EQ(recorder->seen[1].ids, std::vector<int>{1});
    EXPECT_EQ(recorder->seen[2].phase, TouchPhase::Ended);
    EXPECT_EQ(recorder->seen[2].ids, std::vector<int>{1});

    // What came down during that gesture stays out when it ends; a new down owns the next one.
    deliver({finger(SDL_FINGERMOTION, 93, 0.5f, 0.5f), motion(20, 20), button(SDL_MOUSEBUTTONUP, 20, 20),
             finger(SDL_FINGERUP, 93, 0.5f, 0.5f)});
    EXPECT_EQ(recorder->seen.size(), 3u);
    deliver({button(SDL_MOUSEBUTTONDOWN, 100, 900), finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f)});
    ASSERT_EQ(recorder->seen.size(), 4u);
    EXPECT_EQ(recorder->seen[3].ids, std::vector<int>{0});
    // The finger lifts first, yet the one new entry is the mouse's release, because the mouse
    // began this gesture.
    deliver({finger(SDL_FINGERUP, 12, 0.5f, 0.5f), button(SDL_MOUSEBUTTONUP, 100, 900)});
    ASSERT_EQ(recorder->seen.size(), 5u);
    EXPECT_EQ(recorder->seen[4].phase, TouchPhase::Ended);
    EXPECT_EQ(recorder->seen[4].ids, std::vector<int>{0});

    // A new finger takes the lowest free id; an unknown finger's move is ignored.
    deliver({finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 13, 0.5f, 0.5f)});
    // Finger 5 never came down, so the one new entry is finger 13's. Fingers 71, 93 and 12 have
    // lifted, which leaves id 1 free again.
    ASSERT_EQ(recorder->seen.size(), 6u);
    EXPECT_EQ(recorder->seen[5].ids, std::vector<int>{1});
}

TEST_F(InputTest, EscapeBackspaceAndTheAndroidBackKeyAreTheBackKeyAndF11TogglesFullscreen) {
    open(640, 960);
    deliver({key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE),
             key(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK), key(SDLK_a, SDL_SCANCODE_A)});
    EXPECT_EQ(recorder->backs, 3);
    deliver({key(SDLK_F11, SDL_SCANCODE_F11)});
    EXPECT_TRUE(sdl->video().isFullscreen());
    deliver({key(SDLK_F11, SDL_SCANCODE_F11)});
    EXPECT_FALSE(sdl->video().isFullscreen());
    EXPECT_EQ(recorder->backs, 3);
}

TEST_F(InputTest, LeavingAndComingBackCallTheHandlersOnceEach) {
    open(640, 960);
    // Both events say that the app has gone, so the second must not call the handler again; the
    // same holds for the pair that brings it back.
    deliver({window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(backgrounds, 1);
    EXPECT_TRUE(input->isInBackground());
    deliver({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(foregrounds, 1);
    EXPECT_FALSE(input->isInBackground());
    EXPECT_EQ(backgrounds, 1);
}

TEST_F(InputTest, TheDirectorFollowsTheWindowsSizeAndAQuitIsReported) {
    open(640, 960);
    // The event pushed next carries no size, since window() leaves data1 and data2 at zero; the
    // 1000 x 1000 comes from the window itself.
    SDL_SetWindowSize(sdl->video().window(), 1000, 1000);
    deliver({window(SDL_WINDOWEVENT_SIZE_CHANGED)});
    EXPECT_EQ(sdl->director().frameSize(), engine::Size(1000, 1000));
    // True means carry on: no quit has been queued yet. The pump that meets SDL_QUIT returns
    // false.
    EXPECT_TRUE(input->pumpEvents());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(input->pumpEvents());
    EXPECT_TRUE(input->quitRequested());
}

} // namespace
