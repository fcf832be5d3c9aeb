#pragma once

#include <layout/Rig.h>

#include <cstdint>
#include <optional>

// Every patient in one table: where the rig seats it, how the asset build draws it, where its
// thumbnail sits in the chooser. A patient is a row; everything that counts patients reads
// kPatientCount.
namespace layout {

enum class HairStyle { Spiky, LongWithBow, Curly, Quiff };
// What sets each shirt apart besides its colour: every one has a collar.
enum class ShirtPattern { Stripes, Dots, Star, Buttons };

// Colours are 0xRRGGBB; lengths are canvas units, heights canvas y.
struct PatientLook {
    std::uint32_t skin, hair, iris, shirt, lips;
    float faceHalfWidth; // from the face centre to the cheek edge
    float headTop;       // the top of the skull, hidden under the hair
    float chin;
    float eyeWidth, eyeHeight;
    HairStyle style;
    ShirtPattern pattern;
    bool freckles = false;
};

// The patient's button in the chooser's column. Tags follow the column's history, not the
// patients: the third thumbnail from the top shows patient 2.
struct Thumbnail {
    int tag;
    Spot at;
    // The angle it swings to when picked, in degrees.
    float tilt;
};

struct Patient {
    int number;
    // In the treatment chair.
    RigPositions seated;
    // Where the chooser's chair sets the eyeballs, when not where the treatment chair does.
    std::optional<Eyeballs> chooserEyeballs;
    // A second hair piece behind the ears and face ("char%d_hair2.png").
    bool hasSecondHair = false;
    // A beard over the face, under the eyes ("char%d_hair_dadhi.png").
    bool hasBeard = false;
    PatientLook look;
    Thumbnail thumbnail;
};

inline constexpr Patient kPatients[] = {
    {.number = 1,
     .seated = {.body = {389, 132}, .earL = {198, 595}, .earR = {584, 595}, .face = {390, 618},
                .eyeWhiteL = {315, 695}, .eyeWhiteR = {457, 695}, .eyeballL = {316, 700}, .eyeballR = {458, 700},
                .eyelidL = {314, 698}, .eyelidR = {459, 696}, .eyebrowL = {318, 767}, .eyebrowR = {453, 767},
                .hair = {391, 777}},
     // The chooser's chair shows patient 1 looking a little higher.
     .chooserEyeballs = Eyeballs{{316, 710}, {458, 710}},
     .look = {.skin = 0xffd3b0, .hair = 0xe0782f, .iris = 0x3f8fd8, .shirt = 0x4cb5f5, .lips = 0xe8727a,
              .faceHalfWidth = 204, .headTop = 880, .chin = 356, .eyeWidth = 100, .eyeHeight = 92,
              .style = HairStyle::Spiky, .pattern = ShirtPattern::Stripes, .freckles = true},
     .thumbnail = {1, {606.645813f, 860.393433f}, -10}},
    {.number = 2,
     .seated = {.body = {383, 136}, .earL = {186, 622}, .earR = {590, 620}, .face = {393, 613},
                .eyeWhiteL = {293, 690}, .eyeWhiteR = {481, 688}, .eyeballL = {297, 695}, .eyeballR = {477, 693},
                .eyelidL = {294, 695}, .eyelidR = {483, 693}, .eyebrowL = {298, 761}, .eyebrowR = {471, 760},
                .hair = {395, 697}},
     .hasSecondHair = true,
     .look = {.skin = 0xf6c59c, .hair = 0x5b3420, .iris = 0x5fae4e, .shirt = 0xff7eb6, .lips = 0xf0607a,
              .faceHalfWidth = 210, .headTop = 872, .chin = 352, .eyeWidth = 104, .eyeHeight = 94,
              .style = HairStyle::LongWithBow, .pattern = ShirtPattern::Dots},
     .thumbnail = {2, {607.618408f, 430.088654f}, 10}},
    {.number = 3,
     .seated = {.body = {385, 112}, .earL = {168, 601}, .earR = {608, 598}, .face = {390, 618},
                .eyeWhiteL = {300, 687}, .eyeWhiteR = {477, 687}, .eyeballL = {298, 692}, .eyeballR = {480, 692},
                .eyelidL = {301, 692}, .eyelidR = {479, 692}, .eyebrowL = {299, 758}, .eyebrowR = {466, 759},
                .hair = {396, 760}},
     .look = {.skin = 0xa8683f, .hair = 0x2b1a14, .iris = 0x6b3f22, .shirt = 0x8bd34a, .lips = 0xc4505a,
              .faceHalfWidth = 222, .headTop = 868, .chin = 352, .eyeWidth = 100, .eyeHeight = 90,
              .style = HairStyle::Curly, .pattern = ShirtPattern::Star},
     .thumbnail = {4, {607.618408f, 651.832825f}, -10}},
    // Patient 4 sits at the rig's own layout but for the eyes and brows, raised clear of the
    // open mouth.
    {.number = 4,
     .seated = {.eyeWhiteL = {293, 690}, .eyeWhiteR = {483, 690}, .eyeballL = {296, 695}, .eyeballR = {480, 695},
                .eyelidL = {293, 696}, .eyelidR = {483, 698}, .eyebrowL = {290, 762}, .eyebrowR = {484, 762}},
     .hasBeard = true,
     .look = {.skin = 0xf2b98e, .hair = 0x7b4a2a, .iris = 0x4a6fa8, .shirt = 0xffb938, .lips = 0xd9666c,
              .faceHalfWidth = 208, .headTop = 900, .chin = 356, .eyeWidth = 100, .eyeHeight = 90,
              .style = HairStyle::Quiff, .pattern = ShirtPattern::Buttons},
     .thumbnail = {3, {608.590942f, 207.47995f}, 10}},
};

// How far past the eye's rim its lids and lashes may draw: the eye's socket. Outside it no eyelid
// frame draws, so swapping frames changes nothing round the eye.
inline constexpr float kSocketMargin = 18;

// The radius of the iris, all the eyeball image holds, in an eye of that size.
constexpr float irisRadius(float eyeWidth, float eyeHeight) {
    return eyeWidth * 0.3f < eyeHeight * 0.29f ? eyeWidth * 0.3f : eyeHeight * 0.29f;
}

inline constexpr int kPatientCount = static_cast<int>(sizeof kPatients / sizeof kPatients[0]);

// Patient n is row n - 1, so the game may index its per-patient arrays by number.
constexpr bool numberedByRow() {
    for (int row = 0; row < kPatientCount; ++row)
        if (kPatients[row].number != row + 1) return false;
    return true;
}
static_assert(numberedByRow(), "patients are numbered 1, 2, 3 ... in table order");

// The row of patient `number` (1..kPatientCount), or nothing for any other number.
const Patient* findPatient(int number);
// Where the patient's parts sit on the seat.
RigPositions seatedPositions(const Patient& patient, Seat seat);

} // namespace layout
