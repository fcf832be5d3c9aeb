#pragma once

#include "../patient/PatientFixture.h"

#include "app/Keys.h"
#include "phase2/Phase2Rows.h"
#include "phase2/Playarea2.h"

#include <engine/headless/RecordingAudio.h>

#include <algorithm>
#include <initializer_list>
#include <string>

// Phase two running, headless, with the means to play it by finger.
class Phase2Fixture : public PatientFixture {
public:
    using Audio = engine::headless::RecordingAudio;

    // Enters phase two with the "PlayArea2_%d_Injury" keys of these numbers true, the others false,
    // and waits out the opening line.
    Playarea2& enter(std::initializer_list<int> treated = {}, bool brushed = false, int patient = 1) {
        for (int n = 0; n < 12; ++n) game.userDefaults().setBool(keys::playArea2Injury(n), false);
        for (int n : treated) game.userDefaults().setBool(keys::playArea2Injury(n), true);
        game.userDefaults().setBool(keys::IsDoneBrush, brushed);
        Playarea2& entered = startTreatment<Playarea2>(patient);
        game.advanceSeconds(0.35);
        scene = &entered;
        return entered;
    }

    bool key(int n) { return game.userDefaults().getBool(keys::playArea2Injury(n)); }

    // A finger lands on the shelf button of the tool and stays down.
    void pick(int tag) { game.touchDown(game.canvasCentreOf(*scene->tools.item(tag))); }
    // The finger moves back and forth between two canvas points, `moves` times in all.
    void wiggle(engine::Point a, engine::Point b, int moves) {
        for (int i = 0; i < moves; ++i) game.touchMove(i % 2 ? b : a);
    }

    int timesPlayed(const std::string& name) {
        const auto played = game.audio().playedEffects();
        return static_cast<int>(std::count(played.begin(), played.end(), name));
    }
    // The state of the effect of that name started last.
    Audio::State lastStateOf(const std::string& name) {
        Audio::State state = Audio::State::Stopped;
        for (const auto& [id, effect] : game.audio().effects())
            if (effect.name == name) state = effect.state;
        return state;
    }
    // The lines started since the scene was entered, in order (ids grow with time).
    std::vector<std::string> linesSaid() {
        const auto lines = phase2Lines();
        std::vector<std::string> said;
        for (const std::string& name : game.audio().playedEffects())
            if (std::find(lines.begin(), lines.end(), name) != lines.end()) said.push_back(name);
        return said;
    }

    Playarea2* scene = nullptr;
};

// Finger spots on the canvas that the rules of phase two meet with today's art.
namespace spot {
// The drill's tip over the first chocolate only.
inline constexpr engine::Point kDrillOnCandy0{260, 410};
// The scar's zone.
inline constexpr engine::Point kScar{443, 425};
// Over the swelling: two spots 50 units apart, a fast move from one to the other.
inline constexpr engine::Point kIceA{300, 480};
inline constexpr engine::Point kIceB{350, 480};
// The whitener's ring over the brushing band.
inline constexpr engine::Point kWhitenA{400, 470};
inline constexpr engine::Point kWhitenB{410, 470};
// Glass pick-up zones and the plate.
inline constexpr engine::Point kGlass4{520, 420};
inline constexpr engine::Point kGlass6{342, 347};
inline constexpr engine::Point kGlass5{305, 380};
inline constexpr engine::Point kPlate{328, 238};
// Nothing of phase two lies here.
inline constexpr engine::Point kClear{740, 700};
} // namespace spot
