/*
 * Turns the rows of the layout table into PatientLook values in screen units, with fromDesign
 * converting the positions. The list is built on the first call to patientLooks and shared by
 * later ones.
 */
#include "PatientLook.h"

namespace assetgen {
namespace {

// The game's treatment-chair placement, in screen units.
RigLayout rigOf(const layout::Patient& patient) {
    const layout::RigPositions p = layout::seatedPositions(patient, layout::Seat::Treatment);
    // These values fill RigLayout by position, so their order must match the order of its fields;
    // a swap would still compile, as they are all points.
    return {fromDesign(p.body),     fromDesign(p.hair2),     fromDesign(p.earL),      fromDesign(p.earR),
            fromDesign(p.face),     fromDesign(p.beard),     fromDesign(p.eyeWhiteL), fromDesign(p.eyeWhiteR),
            fromDesign(p.eyeballL), fromDesign(p.eyeballR),  fromDesign(p.eyelidL),   fromDesign(p.eyelidR),
            fromDesign(p.eyebrowL), fromDesign(p.eyebrowR),  fromDesign(p.hair)};
}

PatientLook lookOf(const layout::Patient& patient) {
    const layout::PatientLook& l = patient.look;
    PatientLook look;
    look.number = patient.number;
    look.rig = rigOf(patient);
    look.skin = Colour::hex(l.skin);
    look.hair = Colour::hex(l.hair);
    look.iris = Colour::hex(l.iris);
    look.shirt = Colour::hex(l.shirt);
    look.lips = Colour::hex(l.lips);
    look.faceHalfWidth = l.faceHalfWidth;
    // Only a height is wanted here, so the x passed in is a dummy and just y is kept.
    look.headTop = fromDesign(0, l.headTop).y;
    look.chin = fromDesign(0, l.chin).y;
    look.eyeWidth = l.eyeWidth;
    look.eyeHeight = l.eyeHeight;
    look.style = l.style;
    look.pattern = l.pattern;
    look.hasSecondHair = patient.hasSecondHair;
    look.hasBeard = patient.hasBeard;
    look.freckles = l.freckles;
    return look;
}

}  // namespace

const std::vector<PatientLook>& patientLooks() {
    // A function-local static is initialised once, so later calls return the same vector.
    static const std::vector<PatientLook> looks = [] {
        std::vector<PatientLook> all;
        for (const layout::Patient& patient : layout::kPatients) all.push_back(lookOf(patient));
        return all;
    }();
    return looks;
}

}  // namespace assetgen
