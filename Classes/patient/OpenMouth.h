#pragma once

#include <engine/Layer.h>
#include <engine/Node.h>
#include <engine/Point.h>
#include <engine/Sprite.h>

#include <layout/Mouth.h>

#include <string>

// The wide-open mouth laid over the patient's face, built piece by piece because scenes slip
// their own sprites in between (and some keep the upper lip out of a mouth layer). Positions are
// canvas units; the defaults are the treatment scenes'.
class OpenMouth {
public:
    static constexpr engine::Point kInside = layout::mouth::kInside;
    static constexpr float kUpperLipY = layout::mouth::kUpperLip.y;

    // The teeth of phase one and of most later phases: white once whitened, else brushed once
    // brushed, else bad.
    static std::string teethFromProgress();

    // Bottom of the stack.
    void addMouthPart5(engine::Node& parent, engine::Point canvas = kInside);
    void addTeethOverlay(engine::Node& parent, const std::string& image, engine::Point canvas = kInside);
    // The pieces over the teeth, the lips of patient `patient` last.
    void addMouthPart3And2(engine::Node& parent, int patient);
    // A full-window layer in the scene's coordinates, for the upper lip and what moves with it.
    void addMouthLayer(engine::Node& parent);
    // The breathing upper lip, hung from its top edge: its centre sits at `canvasY`.
    void addMouthPart1(engine::Node& parent, float canvasY = kUpperLipY);

    engine::Sprite* mouthPart5 = nullptr;
    engine::Sprite* teethOverlay = nullptr;
    engine::Sprite* mouthPart3 = nullptr;
    engine::Sprite* mouthPart2 = nullptr;
    engine::Layer* mouthLayer = nullptr;
    engine::Sprite* mouthPart1 = nullptr;
};
