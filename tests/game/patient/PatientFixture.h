#pragma once

#include "GameHarness.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "patient/CharacterSelection.h"
#include "phase1/Playarea1.h"
#include "treatment/TreatmentScene.h"

#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

// The whole game, headless, with a scene that shows the patient running.
class PatientFixture : public ::testing::Test {
public:
    // Backends swapped in before the engine starts: real pixels, say.
    explicit PatientFixture(const harness::PlatformAdjustment& adjust = {}) : game({640, 960}, nullptr, adjust) {}

    // A treatment scene (phase one unless named) with the given patient in the chair.
    template <class Scene = Playarea1>
    Scene& startTreatment(int patient) {
        SelectedCharacter = patient;
        return start<Scene>();
    }

    CharacterSelection& startChooser() { return start<CharacterSelection>(); }

    // Runs a fresh scene of the class (replacing the one running, if any, at the next frame).
    template <class Scene>
    Scene& start() {
        engine::ScenePtr scene = Scene::scene();
        auto& layer = dynamic_cast<Scene&>(*scene->children().front());
        game.run(std::move(scene));
        return layer;
    }

    harness::GameHarness game;
};

// Starts one kind of treatment scene, for tables of the scenes' differences.
using StartTreatment = std::function<TreatmentScene&(PatientFixture&, int patient)>;

// A canvas offset in points.
inline engine::Point units(float dx, float dy) { return layout::toPoints(dx, dy); }

// The frame number at the end of an eyelid or brow image name, "char1_eye_ani_L_7.png" -> 7.
inline int frameOf(const engine::Sprite& sprite) {
    const std::string& name = sprite.textureName();
    const auto end = name.rfind('.');
    const auto start = name.rfind('_', end) + 1;
    return std::stoi(name.substr(start, end - start));
}

// Points agree to a thousandth of a point, or the given tolerance.
inline ::testing::AssertionResult near(engine::Point actual, engine::Point expected, float tolerance = 1e-3f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}
