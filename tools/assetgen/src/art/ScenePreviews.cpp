/*
 * Composes pictures of whole game screens from PNG files read back from the images folder, and
 * gives them to the writer as sheet pictures. Each screen builder makes a Screen, places sprites
 * on it from back to front and takes the finished canvas out at the end; patient, openMouth and
 * treatmentFrame hold the groups that more than one screen shares. The folder must be filled
 * before buildScenePreviews runs.
 */
#include "ScenePreviews.h"

#include <cmath>
#include <memory>
#include <string>

#include "../core/Canvas.h"
#include "PatientLook.h"

namespace assetgen {
namespace {

// The game's window is 320 x 480 points on the 768 x 1024 canvas: "mean scale" sprites come out
// 1.0625 wide and 0.944 high in canvas units.
constexpr double kMeanX = (320.0 / 768 + 480.0 / 1024) / 2 / (320.0 / 768);
// The window scales the canvas by 0.4167 across and 0.4688 up, 0.4427 on average. Dividing the
// average by each axis's own scale cancels the uneven stretch, so such a sprite keeps its
// proportions in the window.
constexpr double kMeanY = (320.0 / 768 + 480.0 / 1024) / 2 / (480.0 / 1024);

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

// Callers brace only the leading fields and the rest keep their defaults: {0.5, 1} moves the
// anchor to the top centre and leaves scale and opacity at 1.
struct Placement {
    double ax = 0.5, ay = 0.5;  // anchor, y from the bottom as in the game
    double sx = 1, sy = 1;
    double opacity = 1;
};

class Screen {
public:
    explicit Screen(std::filesystem::path images) : images_(std::move(images)), canvas_(768, 1024) {}

    // Places an image by the game's rules; returns its height in canvas units.
    double place(const std::string& name, double x, double y) { return place(name, x, y, Placement{}); }
    double place(const std::string& name, double x, double y, Placement p) {
        std::unique_ptr<cairo_surface_t, SurfaceDeleter> image(
            cairo_image_surface_create_from_png((images_ / name).c_str()));
        const double w = cairo_image_surface_get_width(image.get());
        const double h = cairo_image_surface_get_height(image.get());
        cairo_t* cr = canvas_.cr();
        SavedState s(cr);
        cairo_translate(cr, x, 1024 - y);
        cairo_scale(cr, p.sx, p.sy);
        // Comes after the scale, so the shift is in the image's own pixels. The anchor counts from
        // the bottom but cairo from the top, hence 1 - ay: with ay = 0.9 a 200 high image has 20
        // pixels above the anchor and 180 below.
        cairo_translate(cr, -p.ax * w, -(1 - p.ay) * h);
        cairo_set_source_surface(cr, image.get(), 0, 0);
        cairo_paint_with_alpha(cr, p.opacity);
        return h * p.sy;
    }
    // Centred on (x, y); a 100 x 100 image covers about 106 x 94 canvas units.
    double placeMean(const std::string& name, double x, double y) { return place(name, x, y, {0.5, 0.5, kMeanX, kMeanY}); }

    // Paints a full-screen layer scaled about the screen centre and then moved, as the game's
    // layers do.
    void placeLayer(const Canvas& layer, double scale, double dx, double dy) {
        cairo_t* cr = canvas_.cr();
        SavedState s(cr);
        // A positive dy moves the layer up. With scale 0.7 and dx = -145, a point at x = 484 lands
        // on 384 - 145 + 0.7 * 100 = 309.
        cairo_translate(cr, 384 + dx, 512 - dy);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -384, -512);
        cairo_set_source_surface(cr, layer.surface(), 0, 0);
        cairo_paint(cr);
    }

    // Moves the canvas out, so nothing may be placed on this Screen afterwards.
    Canvas take() { return std::move(canvas_); }

private:
    std::filesystem::path images_;
    Canvas canvas_;
};

// The order is the layering: eyeballs go over the whites and under the lids, and the front hair
// comes last, over the brows.
void patient(Screen& s, const PatientLook& look) {
    const RigLayout& r = look.rig;
    const std::string p = "char" + std::to_string(look.number) + "_";
    // Rig points count y from the top while place counts it from the bottom, so y is flipped here
    // and place flips it back.
    auto at = [&](const std::string& name, Point screenPoint) { s.place(p + name, screenPoint.x, 1024 - screenPoint.y); };
    at("body.png", r.body);
    if (look.hasSecondHair) at("hair2.png", r.hair2);
    at("ear_L.png", r.earL);
    at("ear_R.png", r.earR);
    at("face.png", r.face);
    if (look.hasBeard) at("hair_dadhi.png", r.beard);
    at("white_part_L.png", r.whiteL);
    at("white_part_R.png", r.whiteR);
    at("eyeball_L.png", r.ballL);
    at("eyeball_R.png", r.ballR);
    at("eye_ani_L_5.png", r.lidL);
    at("eye_ani_R_5.png", r.lidR);
    at("eyebrow_L_3.png", r.browL);
    at("eyebrow_R_3.png", r.browR);
    at("hair.png", r.hair);
}

void openMouth(Screen& s, int number, const std::string& teeth, double tongueY = 454) {
    s.place("OpenMouth_part05.png", 378, 533);
    s.place(teeth, 378, 533);
    s.place("OpenMouth_part03.png", 385, 535);
    s.place("OpenMouth_part02-char0" + std::to_string(number) + ".png", 386, 536);
    // Placed far off the 768 wide canvas just to learn the height. The next call hangs the image
    // by its top edge at tongueY + h / 2, which puts its middle on tongueY: with h = 100 and
    // tongueY = 454 it spans 504 down to 404.
    const double h = s.place("OpenMouth_part01.png", 10000, 0);
    s.place("OpenMouth_part01.png", 393, tongueY + h / 2, {0.5, 1});
}

void treatmentFrame(Screen& s) {
    s.place("neck-holder.png", 385, 278);
    // Stretched upwards only: a 190 high shelf becomes 228 and, centred on 110.6, reaches just
    // past the bottom of the screen.
    s.place("Phase1_self.png", 383.081482, 110.601097, {0.5, 0.5, 1, 1.2});
}

Canvas phaseOne(const std::filesystem::path& images, const PatientLook& look) {
    Screen s(images);
    s.place("Phase1_bg-ipad.png", 384, 512);
    patient(s, look);
    treatmentFrame(s);
    s.place("OpenMouth_part05.png", 378, 533);
    s.place("Phase1_btn_05.png", 396, 564);
    openMouth(s, look.number, "OpenMouth_part04-bad-teeth.png");
    const double sores[][2] = {{354, 461}, {466, 449}, {407, 507}};
    const double germs[][2] = {{302, 491}, {393, 425}, {466, 513}};
    for (int i = 0; i < 3; ++i) {
        s.place("Phase1_inj0" + std::to_string(i + 1) + ".png", sores[i][0], sores[i][1]);
        s.place("Phase1_germ0" + std::to_string(i + 1) + ".png", germs[i][0], germs[i][1]);
    }
    const double bubbles[][2] = {{520, 566}, {480, 593}, {504, 579}, {463, 597}, {440, 610}, {409, 610},
                                 {383, 614}, {354, 615}, {325, 608}, {305, 597}, {279, 585}};
    for (const auto& b : bubbles) s.place("Phase1_bubble.png", b[0], b[1], {0.5, 0.5, 1, 1, 0.8});
    const double items[][2] = {{105, 187}, {220, 188}, {377, 183}, {528, 187}, {665, 195}};
    for (int i = 0; i < 5; ++i) s.place("Phase1_Self_Item_" + std::to_string(i + 1) + ".png", items[i][0], items[i][1]);
    s.placeMean("Setting_previous.png", 650, 854);
    s.place("Setting_menu.png", 650, 954, {0.5, 0.5, 1, 0.8});
    // A tool in the hand over the mouth, with its hint card.
    s.place("Phase1_Used_Tool_1.png", 300, 300, {0.5, 0.9});
    s.place("Hint_Tool_1.png", 637, 830);
    return s.take();
}

Canvas phaseTwo(const std::filesystem::path& images, const PatientLook& look) {
    Screen s(images);
    s.place("Phase1_bg-ipad.png", 384, 512);
    patient(s, look);
    treatmentFrame(s);
    s.place("OpenMouth_part05.png", 378, 533);
    s.place("OpenMouth_part04-white-teeth.png", 378, 533);
    openMouth(s, look.number, "OpenMouth_part04-brush-teeth.png");
    const double candies[][2] = {{328, 610}, {389, 610}, {482, 592}, {452, 615}};
    for (int i = 0; i < 4; ++i) s.place("candy0" + std::to_string(i + 1) + ".png", candies[i][0], candies[i][1]);
    s.place("Bandaid Injury.png", 431, 434);
    s.place("swelling.png", 345, 509);
    s.place("glass01.png", 486, 494);
    s.place("glass02.png", 307, 490);
    s.place("glass02.png", 351, 457);
    const double buttons[][2] = {{116, 187}, {233, 168}, {377, 140}, {534, 187}, {670, 195}};
    for (int i = 0; i < 5; ++i) s.place("Self_Button_" + std::to_string(i + 6) + ".png", buttons[i][0], buttons[i][1]);
    // The drill held with its tip on the first chocolate.
    const Point finger{300, 450};
    // The anchor lies near the drill image's upper right corner, so the body hangs down and left
    // of the finger. The second sprite is centred on (310, 596), close to the first candy at (328,
    // 610).
    s.place("btn06-dent-dust-remover.png", finger.x, finger.y, {0.9, 0.9});
    s.place("btn06-dent-dust-remover-ani01.png", finger.x + 10, finger.y + 146);
    s.placeMean("Setting_previous.png", 650, 854);
    s.place("Setting_menu.png", 650, 954, {0.5, 0.5, 1, 0.8});
    return s.take();
}

// Uses two Screens: the patient is put together at full size on the first, then painted as one
// picture onto the second, so that all its parts shrink and move together. The mouth is placed by
// hand because its back and teeth stand at x = 382 here, not at openMouth's 378.
Canvas chooser(const std::filesystem::path& images) {
    Screen layer(images);
    patient(layer, patientLooks()[0]);
    layer.place("OpenMouth_part05.png", 382, 533);
    layer.place("OpenMouth_part04-white-teeth.png", 382, 533);
    layer.place("OpenMouth_part03.png", 385, 535);
    layer.place("OpenMouth_part02-char01.png", 386, 536);
    const double h = layer.place("OpenMouth_part01.png", 10000, 0);
    layer.place("OpenMouth_part01.png", 393, 464 + h / 2, {0.5, 1});
    const Canvas patientLayer = layer.take();

    Screen s(images);
    s.place("TG_Main_bg-ipad.png", 384, 512);
    s.place("Character_chair.png", 238.277756, 399.18277);
    // The chooser scales each patient's layer by 0.7 about the screen centre and moves it left.
    s.placeLayer(patientLayer, 0.7, -145, 0);
    s.place("character_shelf.png", 378.002533, 161.661453);
    s.place("Character_brush.png", 182.409454, 249.408188);
    s.place("character_ice.png", 352.067535, 251.353317);
    s.place("character_tool.png", 50.681301, 326.348663, {0.5, 1});
    s.placeMean("Character_back.png", 400, 920);
    const double thumbs[][2] = {{606.645813, 860.393433}, {607.618408, 651.832825}, {607.618408, 430.088654}, {608.590942, 207.47995}};
    // From the top slot down, the thumbnails show characters 1, 3, 2 and 4.
    const int order[] = {1, 3, 2, 4};
    for (int i = 0; i < 4; ++i) s.placeMean("CharacterSelection_Char" + std::to_string(order[i]) + ".png", thumbs[i][0], thumbs[i][1]);
    // The offsets from the screen centre are in window points; 768 / 320 = 2.4 and 1024 / 480 =
    // 2.1333 turn them into canvas units.
    s.placeMean("Earth-Button_btn.png", 384 + 50 * 2.4, 512 + 280 * 2.1333);
    return s.take();
}

Canvas home(const std::filesystem::path& images) {
    Screen s(images);
    s.place("Home_bg_Ipad.png", 384, 512);
    s.place("Home_play.png", 405.990723, 385.134644, {0.5, 0.5, kMeanX, kMeanY});
    // Anchored by its left edge at x = -100, so the first 100 canvas units of the title fall
    // outside the picture.
    s.place("Home_pellwick_Title_English.png", -100, 792.530151, {0, 0.5, kMeanX, kMeanY});
    s.place("Home_injection.png", 758.382446, 276.423798);
    s.place("Home_character-1.png", 95.527229, 284.420441);
    s.place("Home_character-2.png", 710.40271, 45.818489);
    s.place("Home_1.png", 589.696899, 547.012268);
    s.place("Home_2.png", 143.565216, 738.715088, {0.5, 0.5, kMeanX, kMeanY});
    s.place("Home_pellwick_To.png", 158.477844, 774.591797, {0.5, 0.5, kMeanX, kMeanY});
    s.place("setting.png", 150, 220, {0.5, 0.5, 1, 0.8});
    s.placeMean("Earth-Button_btn.png", 384 + 270 * 2.4, 512 - 20 * 2.1333);
    return s.take();
}

}  // namespace

// Phase two takes the patient at index 3, so patientLooks() must hold at least four entries; phase
// one gets a sheet for each of them.
void buildScenePreviews(AssetWriter& out, const std::filesystem::path& outDir) {
    const auto images = outDir / "images";
    for (const PatientLook& look : patientLooks()) {
        out.sheetOnly("screens", "phase one, patient " + std::to_string(look.number), phaseOne(images, look));
    }
    out.sheetOnly("screens", "phase two", phaseTwo(images, patientLooks()[3]));
    out.sheetOnly("screens", "chooser", chooser(images));
    out.sheetOnly("screens", "home", home(images));
}

}  // namespace assetgen
