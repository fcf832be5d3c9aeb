#pragma once

#include "patient/PatientLayout.h"

#include <engine/Node.h>
#include <engine/Point.h>
#include <engine/Sprite.h>

// Where each movable part rests; expressions move parts relative to these and back.
struct RigHomes {
    engine::Point eyeballL, eyeballR, eyebrowL, eyebrowR, earL, earR, hair, eyeWhiteL, eyeWhiteR,
        eyelidL, eyelidR, hair2;
    bool operator==(const RigHomes&) const = default;
};

// The patient's head and shoulders as separate sprites, so the face can move. The parent's
// node tree owns the sprites; the fields only point at them.
class PatientRig {
public:
    // Builds patient `number` into `parent` and places it in the treatment chair.
    void CharacterDesign(engine::Node& parent, int number);
    // Adds the parts of patient `number` to `parent` at their default positions, in drawing
    // order, without placing them. A number the patients table lacks draws patient 1.
    void buildParts(engine::Node& parent, int number);
    // Moves the parts to the patient's own positions and records the homes.
    void SetCharacterPosition(Seat seat = Seat::Treatment);
    // Takes the parts' current positions as their homes.
    void recordHomes();

    // The patient drawn, 1..kPatientCount; fixed when the parts are built.
    int patient = 0;
    engine::Sprite* body = nullptr;
    // Only for a patient with a second hair piece: behind the ears and face.
    engine::Sprite* hair2 = nullptr;
    engine::Sprite* earL = nullptr;
    engine::Sprite* earR = nullptr;
    engine::Sprite* face = nullptr;
    // Only for a bearded patient: over the face, under the eyes.
    engine::Sprite* beard = nullptr;
    engine::Sprite* eyeWhiteL = nullptr;
    engine::Sprite* eyeWhiteR = nullptr;
    engine::Sprite* eyeballL = nullptr;
    engine::Sprite* eyeballR = nullptr;
    engine::Sprite* eyelidL = nullptr;
    engine::Sprite* eyelidR = nullptr;
    engine::Sprite* eyebrowL = nullptr;
    engine::Sprite* eyebrowR = nullptr;
    engine::Sprite* hair = nullptr;
    RigHomes home;

private:
    void placeAt(const RigPositions& positions);

    const layout::Patient* row_ = nullptr;
};
