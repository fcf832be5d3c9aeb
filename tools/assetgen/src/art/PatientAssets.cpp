/*
 * Renders each patient's separate sprites, chooser portrait and preview sheets, then the mouth
 * pieces all patients share. The drawing calls work in one figure's coordinates, so a piece is cut
 * out by centring its image on the matching rig or layout point. File names are assembled from
 * patient number, side letter and frame number. Preview pictures go through sheetOnly and the
 * others through image, both on the one AssetWriter passed down.
 */
#include "PatientAssets.h"

#include <string>

#include "../core/Paint.h"
#include "../core/Placement.h"
#include "PatientFigure.h"
#include "PatientParts.h"

#include <layout/Mouth.h>

namespace assetgen {
namespace {

std::string sideLetter(Side side) { return side == Side::Left ? "L" : "R"; }

// The second hair layer and the beard are written only for looks that have them, so the set of
// files differs between patients. The lips are here rather than with the shared mouth pieces
// because their colour comes from the look.
void buildRig(AssetWriter& out, const PatientLook& look) {
    const std::string prefix = "char" + std::to_string(look.number) + "_";
    const std::string family = "patient" + std::to_string(look.number);
    const RigLayout& rig = look.rig;
    auto part = [&](const std::string& name, Point at, const Drawing& draw, std::optional<Size> size = std::nullopt) {
        out.image(family, prefix + name, renderCentredOn(at, draw, size));
    };
    part("body.png", rig.body, [&](cairo_t* cr) { drawBody(cr, look); });
    if (look.hasSecondHair) part("hair2.png", rig.hair2, [&](cairo_t* cr) { drawSecondHair(cr, look); });
    part("ear_L.png", rig.earL, [&](cairo_t* cr) { drawEar(cr, look, Side::Left); });
    part("ear_R.png", rig.earR, [&](cairo_t* cr) { drawEar(cr, look, Side::Right); });
    part("face.png", rig.face, [&](cairo_t* cr) { drawFace(cr, look); });
    if (look.hasBeard) part("hair_dadhi.png", rig.beard, [&](cairo_t* cr) { drawBeard(cr, look); });
    for (Side side : {Side::Left, Side::Right}) {
        const bool left = side == Side::Left;
        part("white_part_" + sideLetter(side) + ".png", left ? rig.whiteL : rig.whiteR,
             [&](cairo_t* cr) { drawEyeWhite(cr, look, side); });
        part("eyeball_" + sideLetter(side) + ".png", left ? rig.ballL : rig.ballR,
             [&](cairo_t* cr) { drawEyeball(cr, look, side); });
        for (const EyelidFrame& frame : eyelidFrames(side)) {
            // The image is centred on the lid point while the lids are drawn around the eye white,
            // so eyelidSize adds twice the distance between the two: a white 10 to the side of the
            // lid point widens the image by 20. Names take frame.number, not the position in the
            // list, since the numbers jump from 10 to 13.
            out.image("eyelids" + std::to_string(look.number),
                      prefix + "eye_ani_" + sideLetter(side) + "_" + std::to_string(frame.number) + ".png",
                      renderCentredOn(left ? rig.lidL : rig.lidR,
                                      [&](cairo_t* cr) { drawEyelid(cr, look, side, frame.pose); },
                                      eyelidSize(look, side)));
        }
        // Variant 5 is the lifted brow and 3 the resting one; both use browSize, so they stay
        // interchangeable.
        for (int variant : {3, 5}) {
            part("eyebrow_" + sideLetter(side) + "_" + std::to_string(variant) + ".png", left ? rig.browL : rig.browR,
                 [&](cairo_t* cr) { drawBrow(cr, look, side, variant == 5); }, browSize());
        }
    }
    part("hair.png", rig.hair, [&](cairo_t* cr) { drawHair(cr, look); });
    // The 0 is fixed text, so patient 4 gives "char04"; this holds for single-digit numbers.
    out.image("mouth", "OpenMouth_part02-char0" + std::to_string(look.number) + ".png",
              renderCentredOn(fromDesign(layout::mouth::kLips), [&](cairo_t* cr) { drawLips(cr, look.lips); }));
}

// The eyes of one frame in place on the face, so the review sheet reads as the animation does.
void sheetEyelidFrames(AssetWriter& out, const PatientLook& look) {
    const std::string family = "eyelids" + std::to_string(look.number);
    for (const EyelidFrame& frame : eyelidFrames(Side::Left)) {
        LidPose right = frame.pose;
        // Frames are paired by number, not by index. The two sides differ only in frame 16, where
        // the left eye is narrowed and the right one wide open.
        for (const EyelidFrame& r : eyelidFrames(Side::Right)) {
            if (r.number == frame.number) right = r.pose;
        }
        const Point mid{look.rig.face.x, look.rig.whiteL.y - 30};
        Canvas canvas = renderCentredOn(mid, [&](cairo_t* cr) {
            drawFace(cr, look);
            for (Side side : {Side::Left, Side::Right}) {
                drawEyeWhite(cr, look, side);
                drawEyeball(cr, look, side);
                drawEyelid(cr, look, side, side == Side::Left ? frame.pose : right);
                drawBrow(cr, look, side, false);
            }
        }, Size{360, 220});
        out.sheetOnly(family, "frame " + std::to_string(frame.number), std::move(canvas));
    }
}

void buildThumbnail(AssetWriter& out, const PatientLook& look) {
    constexpr int kSize = 200;
    Canvas canvas = renderLocal({kSize, kSize}, [&](cairo_t* cr) {
        ellipsePath(cr, {kSize / 2.0, kSize / 2.0}, kSize / 2.0 - 6, kSize / 2.0 - 6);
        paintSoft(cr, look.shirt.lighter(0.55));
        {
            SavedState s(cr);
            ellipsePath(cr, {kSize / 2.0, kSize / 2.0}, kSize / 2.0 - 8, kSize / 2.0 - 8);
            cairo_clip(cr);
            // The whole head down to the chin, so patient 4's beard reads as a beard.
            const double scale = 0.3;
            const double chin = look.hasBeard ? look.chin + 42 : look.chin;
            // Cairo applies these to the figure in reverse: the middle of the head moves to the
            // origin, shrinks to 0.3, then lands at (100, 100). With headTop 100 and chin 400 the
            // middle is 250, so the head spans 55 to 145 in the picture. A beard's extra 42 lowers
            // that middle by 21.
            cairo_translate(cr, kSize / 2.0, kSize * 0.5);
            cairo_scale(cr, scale, scale);
            cairo_translate(cr, -look.rig.face.x, -(look.headTop + chin) / 2);
            FigurePose pose;
            pose.openMouth = false;
            drawPatientFigure(cr, look, pose);
        }
        // Drawn after the clip and scale are undone, so widths are in picture pixels. The white
        // ring covers radii 89 to 99 and hides the clip's edge at 92; the darker ring then covers
        // 94 to 98.
        ellipsePath(cr, {kSize / 2.0, kSize / 2.0}, kSize / 2.0 - 6, kSize / 2.0 - 6);
        strokeLine(cr, Colour::hex(0xffffff), 10);
        ellipsePath(cr, {kSize / 2.0, kSize / 2.0}, kSize / 2.0 - 4, kSize / 2.0 - 4);
        strokeLine(cr, look.shirt.darker(0.4), 4);
    });
    out.image("chooser", "CharacterSelection_Char" + std::to_string(look.number) + ".png", std::move(canvas));
}

}  // namespace

void buildPatients(AssetWriter& out) {
    for (const PatientLook& look : patientLooks()) {
        buildRig(out, look);
        buildThumbnail(out, look);
        sheetEyelidFrames(out, look);
        out.sheetOnly("figures", "patient " + std::to_string(look.number),
                      renderLocal({768, 1024}, [&](cairo_t* cr) {
                          cairo_set_source_rgb(cr, 0.85, 0.93, 0.98);
                          cairo_paint(cr);
                          drawPatientFigure(cr, look, FigurePose{});
                      }));
    }
    const Point stack = fromDesign(layout::mouth::kInside);
    out.image("mouth", "OpenMouth_part05.png", renderCentredOn(stack, drawMouthCavity));
    const std::pair<const char*, TeethState> teeth[] = {{"OpenMouth_part04-bad-teeth.png", TeethState::Bad},
                                                        {"OpenMouth_part04-brush-teeth.png", TeethState::Brushed},
                                                        {"OpenMouth_part04-white-teeth.png", TeethState::White}};
    // The three teeth pictures replace each other on one sprite, so they share one size.
    const Size teethSize = renderCentredOn(stack, [](cairo_t* cr) { drawTeeth(cr, TeethState::White); }).size();
    // The init-capture copies state because C++17 lambdas cannot capture a structured binding
    // directly; look is a TeethState here, not a patient's look.
    for (const auto& [name, state] : teeth) {
        out.image("mouth", name, renderCentredOn(stack, [look = state](cairo_t* cr) { drawTeeth(cr, look); }, teethSize));
    }
    out.image("mouth", "OpenMouth_part03.png", renderCentredOn(fromDesign(layout::mouth::kGums), drawGums));
    out.image("mouth", "OpenMouth_part01.png", renderCentredOn(fromDesign(layout::mouth::kUpperLip), drawTongue));
}

}  // namespace assetgen
