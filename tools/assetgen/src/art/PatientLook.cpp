#include "PatientLook.h"

namespace assetgen {
namespace {

// The default layout is patient 4's; patients 1 to 3 move some parts.
RigLayout defaultLayout() {
    return {fromDesign(384.004211, 109.733223), fromDesign(409, 712),
            fromDesign(196.349518, 627.842957), fromDesign(590.669495, 628.707458),
            fromDesign(386.107208, 676.687195), fromDesign(393.023224, 659.829468),
            fromDesign(293.173492, 650.803711), fromDesign(482.931183, 650.74884),
            fromDesign(296.199249, 642.752197), fromDesign(479.905457, 642.832825),
            fromDesign(293.173492, 656.803711), fromDesign(482.931183, 658.74884),
            fromDesign(288.202606, 751.682556), fromDesign(483.903748, 747.576172),
            fromDesign(391.078094, 660.69397)};
}

struct Moves {
    Point body, hair, face, browL, browR, whiteL, whiteR, ballL, ballR, lidL, lidR, earL, earR;
};

RigLayout movedLayout(const Moves& m) {
    RigLayout r = defaultLayout();
    r.body = m.body;
    r.hair = m.hair;
    r.face = m.face;
    r.browL = m.browL;
    r.browR = m.browR;
    r.whiteL = m.whiteL;
    r.whiteR = m.whiteR;
    r.ballL = m.ballL;
    r.ballR = m.ballR;
    r.lidL = m.lidL;
    r.lidR = m.lidR;
    r.earL = m.earL;
    r.earR = m.earR;
    return r;
}

std::vector<PatientLook> makeLooks() {
    PatientLook p1;
    p1.number = 1;
    p1.rig = movedLayout({fromDesign(389, 132), fromDesign(391, 777), fromDesign(390, 618), fromDesign(318, 739),
                          fromDesign(453, 741), fromDesign(315, 657), fromDesign(457, 657), fromDesign(316, 646),
                          fromDesign(458, 646), fromDesign(314, 660), fromDesign(459, 658), fromDesign(198, 595),
                          fromDesign(584, 595)});
    p1.skin = Colour::hex(0xffd3b0);
    p1.hair = Colour::hex(0xe0782f);
    p1.iris = Colour::hex(0x3f8fd8);
    p1.shirt = Colour::hex(0x4cb5f5);
    p1.lips = Colour::hex(0xe8727a);
    p1.faceHalfWidth = 188;
    p1.headTop = fromDesign(0, 880).y;
    p1.chin = fromDesign(0, 392).y;
    p1.eyeWidth = 80;
    p1.eyeHeight = 70;
    p1.style = HairStyle::Spiky;
    p1.freckles = true;

    PatientLook p2;
    p2.number = 2;
    p2.rig = movedLayout({fromDesign(383, 136), fromDesign(395, 697), fromDesign(393, 613), fromDesign(298, 728),
                          fromDesign(471, 728), fromDesign(293, 654), fromDesign(481, 651), fromDesign(297, 646),
                          fromDesign(477, 646), fromDesign(294, 659), fromDesign(483, 656), fromDesign(186, 622),
                          fromDesign(590, 620)});
    p2.skin = Colour::hex(0xf6c59c);
    p2.hair = Colour::hex(0x5b3420);
    p2.iris = Colour::hex(0x5fae4e);
    p2.shirt = Colour::hex(0xff7eb6);
    p2.lips = Colour::hex(0xf0607a);
    p2.faceHalfWidth = 198;
    p2.headTop = fromDesign(0, 872).y;
    p2.chin = fromDesign(0, 388).y;
    p2.eyeWidth = 88;
    p2.eyeHeight = 76;
    p2.style = HairStyle::LongWithBow;
    p2.hasSecondHair = true;

    PatientLook p3;
    p3.number = 3;
    p3.rig = movedLayout({fromDesign(385, 112), fromDesign(396, 760), fromDesign(390, 618), fromDesign(299, 723),
                          fromDesign(466, 724), fromDesign(300, 647), fromDesign(477, 647), fromDesign(298, 646),
                          fromDesign(480, 646), fromDesign(301, 652), fromDesign(479, 652), fromDesign(168, 601),
                          fromDesign(608, 598)});
    p3.skin = Colour::hex(0xa8683f);
    p3.hair = Colour::hex(0x2b1a14);
    p3.iris = Colour::hex(0x6b3f22);
    p3.shirt = Colour::hex(0x8bd34a);
    p3.lips = Colour::hex(0xc4505a);
    p3.faceHalfWidth = 216;
    p3.headTop = fromDesign(0, 868).y;
    p3.chin = fromDesign(0, 386).y;
    p3.eyeWidth = 86;
    p3.eyeHeight = 74;
    p3.style = HairStyle::Curly;

    PatientLook p4;
    p4.number = 4;
    p4.rig = defaultLayout();
    p4.skin = Colour::hex(0xf2b98e);
    p4.hair = Colour::hex(0x7b4a2a);
    p4.iris = Colour::hex(0x4a6fa8);
    p4.shirt = Colour::hex(0xffb938);
    p4.lips = Colour::hex(0xd9666c);
    p4.faceHalfWidth = 194;
    p4.headTop = fromDesign(0, 900).y;
    p4.chin = fromDesign(0, 388).y;
    p4.eyeWidth = 90;
    p4.eyeHeight = 76;
    p4.style = HairStyle::Quiff;
    p4.hasBeard = true;

    return {p1, p2, p3, p4};
}

}  // namespace

const std::vector<PatientLook>& patientLooks() {
    static const std::vector<PatientLook> looks = makeLooks();
    return looks;
}

}  // namespace assetgen
