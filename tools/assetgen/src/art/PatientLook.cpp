#include "PatientLook.h"

#include <layout/Rig.h>

namespace assetgen {
namespace {

// The game's placement table, in screen units.
RigLayout rigOf(int patient) {
    const layout::RigPositions p = layout::seatedPositions(patient, layout::Seat::Treatment);
    return {fromDesign(p.body),     fromDesign(p.hair2),     fromDesign(p.earL),      fromDesign(p.earR),
            fromDesign(p.face),     fromDesign(p.beard),     fromDesign(p.eyeWhiteL), fromDesign(p.eyeWhiteR),
            fromDesign(p.eyeballL), fromDesign(p.eyeballR),  fromDesign(p.eyelidL),   fromDesign(p.eyelidR),
            fromDesign(p.eyebrowL), fromDesign(p.eyebrowR),  fromDesign(p.hair)};
}

std::vector<PatientLook> makeLooks() {
    PatientLook p1;
    p1.number = 1;
    p1.rig = rigOf(1);
    p1.skin = Colour::hex(0xffd3b0);
    p1.hair = Colour::hex(0xe0782f);
    p1.iris = Colour::hex(0x3f8fd8);
    p1.shirt = Colour::hex(0x4cb5f5);
    p1.lips = Colour::hex(0xe8727a);
    p1.faceHalfWidth = 204;
    p1.headTop = fromDesign(0, 880).y;
    p1.chin = fromDesign(0, 356).y;
    p1.eyeWidth = 100;
    p1.eyeHeight = 92;
    p1.style = HairStyle::Spiky;
    p1.pattern = ShirtPattern::Stripes;
    p1.freckles = true;

    PatientLook p2;
    p2.number = 2;
    p2.rig = rigOf(2);
    p2.skin = Colour::hex(0xf6c59c);
    p2.hair = Colour::hex(0x5b3420);
    p2.iris = Colour::hex(0x5fae4e);
    p2.shirt = Colour::hex(0xff7eb6);
    p2.lips = Colour::hex(0xf0607a);
    p2.faceHalfWidth = 210;
    p2.headTop = fromDesign(0, 872).y;
    p2.chin = fromDesign(0, 352).y;
    p2.eyeWidth = 104;
    p2.eyeHeight = 94;
    p2.style = HairStyle::LongWithBow;
    p2.pattern = ShirtPattern::Dots;
    p2.hasSecondHair = true;

    PatientLook p3;
    p3.number = 3;
    p3.rig = rigOf(3);
    p3.skin = Colour::hex(0xa8683f);
    p3.hair = Colour::hex(0x2b1a14);
    p3.iris = Colour::hex(0x6b3f22);
    p3.shirt = Colour::hex(0x8bd34a);
    p3.lips = Colour::hex(0xc4505a);
    p3.faceHalfWidth = 222;
    p3.headTop = fromDesign(0, 868).y;
    p3.chin = fromDesign(0, 352).y;
    p3.eyeWidth = 100;
    p3.eyeHeight = 90;
    p3.style = HairStyle::Curly;
    p3.pattern = ShirtPattern::Star;

    PatientLook p4;
    p4.number = 4;
    p4.rig = rigOf(4);
    p4.skin = Colour::hex(0xf2b98e);
    p4.hair = Colour::hex(0x7b4a2a);
    p4.iris = Colour::hex(0x4a6fa8);
    p4.shirt = Colour::hex(0xffb938);
    p4.lips = Colour::hex(0xd9666c);
    p4.faceHalfWidth = 208;
    p4.headTop = fromDesign(0, 900).y;
    p4.chin = fromDesign(0, 356).y;
    p4.eyeWidth = 100;
    p4.eyeHeight = 90;
    p4.style = HairStyle::Quiff;
    p4.pattern = ShirtPattern::Buttons;
    p4.hasBeard = true;

    return {p1, p2, p3, p4};
}

}  // namespace

const std::vector<PatientLook>& patientLooks() {
    static const std::vector<PatientLook> looks = makeLooks();
    return looks;
}

}  // namespace assetgen
