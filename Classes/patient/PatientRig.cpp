/*
 * Assembles a patient from separate sprites and records where the movable ones rest. buildParts
 * chooses the table row and creates the sprites, then SetCharacterPosition moves them to that
 * patient's seat positions and stores the results as homes. The row chosen first is reused for
 * later seats, so buildParts has to run before any placing.
 */
#include "patient/PatientRig.h"

#include "app/Layout.h"
#include "toolkit/VekImage.h"
#include "toolkit/VekString.h"

#include <engine/Log.h>

#include <utility>

namespace {

// One part: the patient's image, plain scale, default anchor, added without a z-order so the
// order of the calls is the drawing order.
engine::Sprite* addPart(engine::Node& parent, const VekString& image, engine::Point canvas) {
    const engine::Point at = layout::toPoints(canvas);
    VekImage* part = VekImage::imageAdd(&parent, image.fetchstring(), at.x, at.y);
    // Set on each part separately, as the parts are siblings under the parent and share no scaled
    // node of their own.
    part->setScale(layout::plainScaleX(), layout::plainScaleY());
    return part;
}

} // namespace

void PatientRig::CharacterDesign(engine::Node& parent, int number) {
    buildParts(parent, number);
    SetCharacterPosition();
}

void PatientRig::buildParts(engine::Node& parent, int number) {
    row_ = layout::findPatient(number);
    if (!row_) {
        engine::log("No patient %d: drawing patient 1", number);
        row_ = &layout::kPatients[0];
    }
    // Read from the row and not from the argument, so after the fallback the image names and later
    // users of this field agree on patient 1.
    patient = row_->number;
    const RigPositions& at = kDefaultPositions;
    auto image = [this](const char* pattern) { return VekString::stringWithFormat(pattern, patient); };
    body = addPart(parent, image("char%d_body.png"), at.body);
    // Added right after the body so the ears, face and front hair cover it. Without the flag the
    // pointer stays null, which placeAt and recordHomes check.
    if (row_->hasSecondHair) hair2 = addPart(parent, image("char%d_hair2.png"), at.hair2);
    earL = addPart(parent, image("char%d_ear_L.png"), at.earL);
    earR = addPart(parent, image("char%d_ear_R.png"), at.earR);
    face = addPart(parent, image("char%d_face.png"), at.face);
    if (row_->hasBeard) beard = addPart(parent, image("char%d_hair_dadhi.png"), at.beard);
    eyeWhiteL = addPart(parent, image("char%d_white_part_L.png"), at.eyeWhiteL);
    eyeWhiteR = addPart(parent, image("char%d_white_part_R.png"), at.eyeWhiteR);
    eyeballL = addPart(parent, image("char%d_eyeball_L.png"), at.eyeballL);
    eyeballR = addPart(parent, image("char%d_eyeball_R.png"), at.eyeballR);
    eyelidL = addPart(parent, image("char%d_eye_ani_L_1.png"), at.eyelidL);
    eyelidR = addPart(parent, image("char%d_eye_ani_R_1.png"), at.eyelidR);
    eyebrowL = addPart(parent, image("char%d_eyebrow_L_3.png"), at.eyebrowL);
    eyebrowR = addPart(parent, image("char%d_eyebrow_R_3.png"), at.eyebrowR);
    hair = addPart(parent, image("char%d_hair.png"), at.hair);
}

// Needs the row set by buildParts. Homes are recorded straight after placing, so they match the
// new seat; a FaceAnimator picks them up only at its next setRig, which compares them with those
// its moves were built for.
void PatientRig::SetCharacterPosition(Seat seat) {
    placeAt(layout::seatedPositions(*row_, seat));
    recordHomes();
}

void PatientRig::placeAt(const RigPositions& positions) {
    const std::pair<engine::Sprite*, engine::Point> parts[] = {
        {body, positions.body},           {hair2, positions.hair2},         {earL, positions.earL},
        {earR, positions.earR},           {face, positions.face},           {beard, positions.beard},
        {eyeWhiteL, positions.eyeWhiteL}, {eyeWhiteR, positions.eyeWhiteR}, {eyeballL, positions.eyeballL},
        {eyeballR, positions.eyeballR},   {eyelidL, positions.eyelidL},     {eyelidR, positions.eyelidR},
        {eyebrowL, positions.eyebrowL},   {eyebrowR, positions.eyebrowR},   {hair, positions.hair},
    };
    // Parts the patient lacks, hair2 or beard, are null and skipped, so one list serves all
    // patients.
    for (const auto& [part, canvas] : parts)
        if (part) part->setPosition(layout::toPoints(canvas));
}

// Call it only while the parts are at rest: in the middle of an expression it would store shifted
// positions as homes. Body, face and beard have no home because expressions do not move them.
void PatientRig::recordHomes() {
    home.eyeballL = eyeballL->position();
    home.eyeballR = eyeballR->position();
    home.eyebrowL = eyebrowL->position();
    home.eyebrowR = eyebrowR->position();
    home.earL = earL->position();
    home.earR = earR->position();
    home.hair = hair->position();
    home.eyeWhiteL = eyeWhiteL->position();
    home.eyeWhiteR = eyeWhiteR->position();
    home.eyelidL = eyelidL->position();
    home.eyelidR = eyelidR->position();
    if (hair2) home.hair2 = hair2->position();
}
