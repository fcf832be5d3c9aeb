#pragma once

#include "Harness.h"
#include "PatientTestScenes.h"

#include "app/Globals.h"
#include "app/Layout.h"

#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

// A headless engine running a test scene with the patient in it.
class PatientFixture : public ::testing::Test {
protected:
    ~PatientFixture() override { SelectedCharacter = 1; }

    TreatmentTestScene& startTreatment(int patient, FaceSettings settings = kPlayarea1Face) {
        SelectedCharacter = patient;
        auto layer = engine::Node::make<TreatmentTestScene>(settings);
        TreatmentTestScene& scene = *layer;
        game.run(sceneOf(std::move(layer)));
        return scene;
    }

    ChooserTestScene& startChooser() {
        auto layer = engine::Node::make<ChooserTestScene>();
        ChooserTestScene& scene = *layer;
        game.run(sceneOf(std::move(layer)));
        return scene;
    }

    harness::Harness game;
};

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
