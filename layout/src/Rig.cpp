/*
 * Works out where a patient's parts sit by starting from one shared set of default points and
 * overwriting those that differ for the patient's number. The seat changes the result for patient
 * 1's eyeballs alone. The positions go back by value, so a caller may alter them freely.
 */
#include <layout/Rig.h>

namespace layout {

const RigPositions& defaultPositions() {
    // Built on the first call and then shared. Designated initializers must keep the struct's
    // declaration order, so hair comes last, away from hair2.
    static const RigPositions defaults{
        .body = {384.004211f, 109.733223f},
        .hair2 = {409, 712},
        .earL = {196.349518f, 627.842957f},
        .earR = {590.669495f, 628.707458f},
        .face = {386.107208f, 676.687195f},
        .beard = {393.023224f, 659.829468f},
        .eyeWhiteL = {293.173492f, 650.803711f},
        .eyeWhiteR = {482.931183f, 650.74884f},
        .eyeballL = {296.199249f, 642.752197f},
        .eyeballR = {479.905457f, 642.832825f},
        .eyelidL = {293.173492f, 656.803711f},
        .eyelidR = {482.931183f, 658.74884f},
        .eyebrowL = {288.202606f, 751.682556f},
        .eyebrowR = {483.903748f, 747.576172f},
        .hair = {391.078094f, 660.69397f},
    };
    return defaults;
}

RigPositions seatedPositions(int patient, Seat seat) {
    // A copy, as the shared defaults are const. No case sets beard or hair2, so those two keep
    // their default points for every patient.
    RigPositions p = defaultPositions();
    // A number outside 1 to 3 matches no case and gets the plain defaults, whichever the seat.
    switch (patient) {
    case 1:
        p.body = {389, 132};
        p.hair = {391, 777};
        p.face = {390, 618};
        p.eyebrowL = {318, 739};
        p.eyebrowR = {453, 741};
        p.eyeWhiteL = {315, 657};
        p.eyeWhiteR = {457, 657};
        // The chooser's chair shows patient 1 looking a little higher.
        p.eyeballL = seat == Seat::Chooser ? Spot{316, 656} : Spot{316, 646};
        // Both eyes rise by the same 10 units, 646 to 656, which keeps the gaze level.
        p.eyeballR = seat == Seat::Chooser ? Spot{458, 656} : Spot{458, 646};
        p.eyelidL = {314, 660};
        p.eyelidR = {459, 658};
        p.earL = {198, 595};
        p.earR = {584, 595};
        break;
    case 2:
        p.body = {383, 136};
        p.hair = {395, 697};
        p.face = {393, 613};
        p.eyebrowL = {298, 728};
        p.eyebrowR = {471, 728};
        p.eyeWhiteL = {293, 654};
        p.eyeWhiteR = {481, 651};
        p.eyeballL = {297, 646};
        p.eyeballR = {477, 646};
        p.eyelidL = {294, 659};
        p.eyelidR = {483, 656};
        p.earL = {186, 622};
        p.earR = {590, 620};
        break;
    case 3:
        p.body = {385, 112};
        p.hair = {396, 760};
        p.face = {390, 618};
        p.eyebrowL = {299, 723};
        p.eyebrowR = {466, 724};
        p.eyeWhiteL = {300, 647};
        p.eyeWhiteR = {477, 647};
        p.eyeballL = {298, 646};
        p.eyeballR = {480, 646};
        p.eyelidL = {301, 652};
        p.eyelidR = {479, 652};
        p.earL = {168, 601};
        p.earR = {608, 598};
        break;
    }
    return p;
}

} // namespace layout
