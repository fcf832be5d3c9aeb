/*
 * Checks the node tree that a treatment scene and the patient chooser build for a patient: which
 * images are drawn and in what order, where each part sits, how the open mouth stacks over the
 * face, how the upper lip moves and which teeth show. Each test starts a real scene through the
 * fixture and reads the sprites back, mostly before a frame has run. What a scene looks like
 * depends on SelectedCharacter and the saved flags, so both are set before the start. A rig or
 * mouth reference belongs to the scene it came from and is read before a later start replaces that
 * scene.
 */
#include "PatientFixture.h"

#include "app/Keys.h"

#include <engine/Engine.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Point;
using PatientRigTest = PatientFixture;

// The images of the parent's sprites whose names start with `prefix`, in drawing order.
std::vector<std::string> drawnImages(const engine::Node& parent, const std::string& prefix) {
    std::vector<std::string> images;
    // Only direct children are looked at, so a sprite hung from a nested layer, such as the upper
    // lip, is left out. Child order counts as drawing order because the rig's parts share one z
    // order.
    for (const auto& child : parent.children())
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()); sprite && sprite->textureName().starts_with(prefix))
            images.push_back(sprite->textureName());
    return images;
}

// The parts every patient has come first, then the second hair and the beard, whose pointers are
// null for patients without them. The order here is not the drawing order.
std::vector<const engine::Sprite*> rigParts(const PatientRig& rig) {
    std::vector<const engine::Sprite*> parts{rig.body, rig.earL, rig.earR, rig.face, rig.eyeWhiteL, rig.eyeWhiteR,
                                             rig.eyeballL, rig.eyeballR, rig.eyelidL, rig.eyelidR, rig.eyebrowL,
                                             rig.eyebrowR, rig.hair};
    if (rig.hair2) parts.push_back(rig.hair2);
    if (rig.beard) parts.push_back(rig.beard);
    return parts;
}

// Builds the expected names from the patient's row, back to front: 13 for a row with neither
// extra, and one more for each extra it has. A fresh rig shows eyelid frame 1 and eyebrow frame 3.
std::vector<std::string> rigImages(const layout::Patient& row) {
    auto name = [&row](const char* part) { return "char" + std::to_string(row.number) + part; };
    std::vector<std::string> images{name("_body.png")};
    if (row.hasSecondHair) images.push_back(name("_hair2.png"));
    images.push_back(name("_ear_L.png"));
    images.push_back(name("_ear_R.png"));
    images.push_back(name("_face.png"));
    if (row.hasBeard) images.push_back(name("_hair_dadhi.png"));
    for (const char* part : {"_white_part_L.png", "_white_part_R.png", "_eyeball_L.png", "_eyeball_R.png",
                             "_eye_ani_L_1.png", "_eye_ani_R_1.png", "_eyebrow_L_3.png", "_eyebrow_R_3.png", "_hair.png"})
        images.push_back(name(part));
    return images;
}

TEST_F(PatientRigTest, PartsDrawInOrderWithTheExtrasOfPatientsTwoAndFour) {
    for (const layout::Patient& row : layout::kPatients) {
        const int patient = row.number;
        SCOPED_TRACE(patient);
        TreatmentScene& scene = startTreatment(patient);
        // A second hair piece sits behind the ears and face, a beard between the face and the
        // eye whites; patient 2 has the one, patient 4 the other.
        EXPECT_EQ(drawnImages(scene, "char"), rigImages(row));
        // The expected list above follows the row's own flags, so these two lines pin which
        // patients carry the extras; moving a flag to another row fails here.
        EXPECT_EQ(scene.rig.hair2 != nullptr, patient == 2);
        EXPECT_EQ(scene.rig.beard != nullptr, patient == 4);
        for (const engine::Sprite* child : rigParts(scene.rig)) {
            EXPECT_EQ(child->parent(), &scene);
            // The 768 x 1024 canvas is squeezed into a 320 x 480 point window, so the scales
            // differ: about 0.417 across and 0.469 up.
            EXPECT_FLOAT_EQ(child->scaleX(), 320.0f / 768);
            EXPECT_FLOAT_EQ(child->scaleY(), 480.0f / 1024);
            EXPECT_EQ(child->anchorPoint(), (Point{0.5f, 0.5f}));
            // Equal z orders leave the child order alone to decide what covers what.
            EXPECT_EQ(child->zOrder(), 0);
            EXPECT_EQ(child->tag(), engine::kNoTag);
        }
    }
}

TEST_F(PatientRigTest, PatientFourKeepsTheDefaultsButForItsEyesAndTheyAreItsHomes) {
    const PatientRig& rig = startTreatment(4).rig;
    const RigPositions& at = kDefaultPositions;
    const std::pair<const engine::Sprite*, Point> parts[] = {
        {rig.body, at.body}, {rig.earL, at.earL}, {rig.earR, at.earR}, {rig.face, at.face},
        {rig.beard, at.beard}, {rig.hair, at.hair},
    };
    for (const auto& [part, canvas] : parts) EXPECT_TRUE(near(part->position(), layout::toPoints(canvas))) << part->textureName();
    // The loop compares the parts with kDefaultPositions itself, so a changed default would still
    // pass there. These written-out numbers catch such a change.
    EXPECT_TRUE(near(layout::toPoints(393.023224f, 659.829468f), rig.beard->position()));
    EXPECT_TRUE(near(rig.home.earR, layout::toPoints(590.669495f, 628.707458f)));
    EXPECT_TRUE(near(rig.home.hair, layout::toPoints(391.078094f, 660.69397f)));
    // The eyes and brows sit higher than the defaults, clear of the open mouth.
    EXPECT_TRUE(near(rig.home.eyeballL, layout::toPoints(296, 695)));
    EXPECT_TRUE(near(rig.home.eyelidR, layout::toPoints(483, 698)));
    EXPECT_TRUE(near(rig.home.eyebrowL, layout::toPoints(290, 762)));
    EXPECT_TRUE(near(rig.eyeWhiteR->position(), layout::toPoints(483, 690)));
}

TEST_F(PatientRigTest, PatientsOneToThreeSitAtTheirOwnPlaces) {
    struct Case {
        int patient;
        Point body, hair, eyeballR, earL;
    };
    for (const Case& c : {Case{1, {389, 132}, {391, 777}, {458, 700}, {198, 595}},
                          Case{2, {383, 136}, {395, 697}, {477, 693}, {186, 622}},
                          Case{3, {385, 112}, {396, 760}, {480, 692}, {168, 601}}}) {
        SCOPED_TRACE(c.patient);
        const PatientRig& rig = startTreatment(c.patient).rig;
        EXPECT_TRUE(near(rig.body->position(), layout::toPoints(c.body)));
        EXPECT_TRUE(near(rig.hair->position(), layout::toPoints(c.hair)));
        EXPECT_TRUE(near(rig.home.hair, layout::toPoints(c.hair)));
        EXPECT_TRUE(near(rig.home.eyeballR, layout::toPoints(c.eyeballR)));
        EXPECT_TRUE(near(rig.home.earL, layout::toPoints(c.earL)));
    }
    // Patient 2's second hair piece keeps the rig's own place.
    const PatientRig& two = startTreatment(2).rig;
    // An assert rather than an expect, because the next lines dereference the pointer.
    ASSERT_NE(two.hair2, nullptr);
    EXPECT_TRUE(near(two.hair2->position(), layout::toPoints(409, 712)));
    EXPECT_TRUE(near(two.home.hair2, layout::toPoints(409, 712)));
}

TEST_F(PatientRigTest, ANumberNoPatientHasDrawsPatientOne) {
    // One number just below the range, one just above it and one negative.
    for (int number : {0, kPatientCount + 1, -3}) {
        SCOPED_TRACE(number);
        const PatientRig& rig = startTreatment(number).rig;
        EXPECT_EQ(rig.patient, 1);
        EXPECT_EQ(rig.body->textureName(), "char1_body.png");
        EXPECT_TRUE(near(rig.home.earL, layout::toPoints(198, 595)));
        // The mouth picks its image by patient number too, so its fallback is checked apart from
        // the rig's. This starts a second scene, so the first scene's rig is not read after it.
        EXPECT_EQ(startTreatment(number).mouth.mouthPart2->textureName(), "OpenMouth_part02-char01.png");
        EXPECT_TRUE(game.log().contains("No patient " + std::to_string(number) + ": drawing patient 1"));
    }
}

TEST_F(PatientRigTest, OpenMouthStacksOverTheFaceWithTheUpperLipHungFromItsTop) {
    TreatmentScene& scene = startTreatment(3);
    const OpenMouth& mouth = scene.mouth;
    EXPECT_EQ(drawnImages(scene, "OpenMouth_"),
              (std::vector<std::string>{"OpenMouth_part05.png", "OpenMouth_part04-bad-teeth.png", "OpenMouth_part03.png",
                                        "OpenMouth_part02-char03.png"}));
    // The mouth lies over the face, and the mouth layer with the upper lip over the mouth.
    const auto& children = scene.children();
    // Gives a node's place among the scene's children; a higher place is drawn later, so on top.
    auto indexOf = [&](const engine::Node* node) {
        return std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == node; }) - children.begin();
    };
    // The hair is the last rig part drawn and mouthPart5 the first mouth image, so this one
    // comparison puts the whole mouth over the whole rig.
    EXPECT_LT(indexOf(scene.rig.hair), indexOf(mouth.mouthPart5));
    EXPECT_LT(indexOf(mouth.mouthPart2), indexOf(mouth.mouthLayer));
    EXPECT_TRUE(near(mouth.mouthPart5->position(), layout::toPoints(378, 533)));
    EXPECT_TRUE(near(mouth.teethOverlay->position(), layout::toPoints(378, 533)));
    EXPECT_TRUE(near(mouth.mouthPart3->position(), layout::toPoints(385, 535)));
    EXPECT_TRUE(near(mouth.mouthPart2->position(), layout::toPoints(386, 536)));

    // The layer keeps the scene's coordinates and reaches half a window below it.
    EXPECT_EQ(mouth.mouthLayer->position(), (Point{0, 0}));
    EXPECT_EQ(mouth.mouthLayer->anchorPoint(), (Point{0.5f, 1}));
    // 720 is the window's 480 points plus half of that again.
    EXPECT_EQ(mouth.mouthLayer->contentSize(), (engine::Size{320, 720}));
    EXPECT_EQ(mouth.mouthPart1->parent(), mouth.mouthLayer);
    EXPECT_EQ(mouth.mouthPart1->anchorPoint(), (Point{0.5f, 1}));
    // The lip is anchored at its top edge, so its position is the wanted centre plus half its
    // drawn height. An image 100 high would be 46.875 points tall and hang from about 23.4 points
    // above the centre.
    const float lipHeight = mouth.mouthPart1->contentSize().height * 480.0f / 1024;
    EXPECT_TRUE(near(mouth.mouthPart1->position(), layout::toPoints(393, 454) + Point{0, lipHeight / 2}));
    EXPECT_NEAR(mouth.mouthPart1->boundingBox().midY(), layout::toPoints(393, 454).y, 1e-3f);
}

TEST_F(PatientRigTest, UpperLipBreathesEveryEightTenthsOverASecond) {
    const engine::Sprite& lip = *startTreatment(1).mouth.mouthPart1;
    const float sy = 480.0f / 1024;
    struct Moment {
        double at;
        float scaleY;
    };
    // Rest 1 s, squash to 97 % by 1.5 s, back by 1.8 s; then again.
    double now = 0;
    // The moments are absolute times and the clock advances by the difference: 1.0, 0.5 and 0.3 s,
    // then the same again. The second round shows that the movement repeats.
    for (const Moment m : {Moment{1.0, sy}, Moment{1.5, sy * 0.97f}, Moment{1.8, sy}, Moment{2.8, sy},
                           Moment{3.3, sy * 0.97f}, Moment{3.6, sy}}) {
        game.advanceSeconds(m.at - now);
        now = m.at;
        // The squash takes the scale from 0.46875 to about 0.4547, a drop of 0.014, so the
        // tolerance is far too small to hide a missing one.
        EXPECT_NEAR(lip.scaleY(), m.scaleY, 2e-4f) << "at " << m.at << " s";
        EXPECT_FLOAT_EQ(lip.scaleX(), 320.0f / 768);
    }
}

TEST_F(PatientRigTest, TeethShowTheFurthestTreatment) {
    struct Case {
        bool whitened, brushed;
        const char* teeth;
    };
    // All four combinations of the flags: whitening wins whether or not the teeth were brushed,
    // and brushing shows only without it.
    for (const Case& c : {Case{false, false, "OpenMouth_part04-bad-teeth.png"},
                          Case{false, true, "OpenMouth_part04-brush-teeth.png"},
                          Case{true, false, "OpenMouth_part04-white-teeth.png"},
                          Case{true, true, "OpenMouth_part04-white-teeth.png"}}) {
        // Both flags are written for every case, since the saved values carry over from the one
        // before, and before the start, since the teeth are checked with no frame run in between.
        game.userDefaults().setBool(keys::playArea2Injury(9), c.whitened);
        game.userDefaults().setBool(keys::IsDoneBrush, c.brushed);
        EXPECT_EQ(startTreatment(2).mouth.teethOverlay->textureName(), c.teeth);
    }
}

TEST_F(PatientRigTest, ChooserSeatsEveryPatientWithWhiteTeethAndShowsTheFirst) {
    // In a treatment scene this flag alone would show the brushed teeth; here it must make no
    // difference. The selection of 3 likewise shows that the chooser goes back to patient 1.
    game.userDefaults().setBool(keys::IsDoneBrush, true);
    SelectedCharacter = 3;
    CharacterSelection& scene = startChooser();
    EXPECT_EQ(SelectedCharacter, 1);
    for (int patient = 1; patient <= kPatientCount; ++patient) {
        SCOPED_TRACE(patient);
        const engine::Layer& layer = *scene.patients.layer(patient);
        EXPECT_EQ(layer.parent(), &scene);
        EXPECT_FLOAT_EQ(layer.scale(), 0.7f);
        // All the patients exist at once. The one shown sits at the chair's offset and the others
        // are parked at OUTXY.
        EXPECT_EQ(layer.position(), patient == 1 ? layout::toPoints(-145, 0) : OUTXY);
        EXPECT_EQ(scene.patients.rig(patient).patient, patient);
        EXPECT_EQ(scene.patients.rig(patient).body->parent(), &layer);
        const OpenMouth& mouth = scene.patients.mouth(patient);
        EXPECT_EQ(mouth.teethOverlay->textureName(), "OpenMouth_part04-white-teeth.png");
        // The chooser has its own mouth places: 382 across where the treatment scene has 378, and
        // below, a lip centre at 464 rather than 454.
        EXPECT_TRUE(near(mouth.mouthPart5->position(), layout::toPoints(382, 533)));
        EXPECT_TRUE(near(mouth.teethOverlay->position(), layout::toPoints(382, 533)));
        EXPECT_EQ(mouth.mouthPart2->textureName(), "OpenMouth_part02-char0" + std::to_string(patient) + ".png");
        EXPECT_EQ(mouth.mouthPart1->parent(), mouth.mouthLayer);
        EXPECT_NEAR(mouth.mouthPart1->boundingBox().midY(), layout::toPoints(393, 464).y, 1e-3f);
    }
    // Patient 1 looks a little higher in the chooser's chair.
    EXPECT_TRUE(near(scene.patients.rig(1).home.eyeballL, layout::toPoints(316, 710)));
    EXPECT_TRUE(near(scene.patients.rig(1).home.eyeballR, layout::toPoints(458, 710)));
    EXPECT_TRUE(scene.isScheduled(&CharacterSelection::EyeBlinkingExpression));

    // The scene needs a frame to start running before it can take the tap. The thumbnails count
    // from zero, so index 2 is patient 3.
    game.advanceFrames(1);
    game.tapNode(*scene.thumbnails[2]);
    for (int patient = 1; patient <= kPatientCount; ++patient)
        EXPECT_EQ(scene.patients.layer(patient)->position(), patient == 3 ? layout::toPoints(-145, 0) : OUTXY);
    // The face follows the patient shown.
    scene.EyeBlinkingExpression(0);
    // The blink is called directly instead of waiting for its timer. One frame later patient 3's
    // lid has moved to frame 6, while patient 1's is still on frame 1, so the face animates only
    // the rig now shown.
    game.advanceFrames(1);
    EXPECT_EQ(scene.patients.rig(3).eyelidL->textureName(), "char3_eye_ani_L_6.png");
    EXPECT_EQ(scene.patients.rig(1).eyelidL->textureName(), "char1_eye_ani_L_1.png");
}

} // namespace
