#pragma once

#include <vector>

#include "../core/Colour.h"
#include "../core/Geometry.h"

#include <layout/Patients.h>

namespace assetgen {

// A row of the patients table in screen units: where the game places each part of the patient
// and how the patient looks. The part images are drawn in place around these points, so parts
// line up when the game puts them back at the same points.
struct RigLayout {
    Point body, hair2, earL, earR, face, beard, whiteL, whiteR, ballL, ballR, lidL, lidR, browL, browR, hair;
};

using layout::HairStyle;
using layout::ShirtPattern;

struct PatientLook {
    int number = 1;
    RigLayout rig;
    Colour skin;
    Colour hair;
    Colour iris;
    Colour shirt;
    Colour lips;
    double faceHalfWidth = 190;  // from the face centre to the cheek edge
    double headTop = 0;          // screen y of the top of the skull (hidden under the hair)
    double chin = 0;             // screen y of the chin
    double eyeWidth = 84;
    double eyeHeight = 72;
    HairStyle style = HairStyle::Spiky;
    ShirtPattern pattern = ShirtPattern::Stripes;
    bool hasSecondHair = false;
    bool hasBeard = false;
    bool freckles = false;
};

const std::vector<PatientLook>& patientLooks();

}  // namespace assetgen
