/*
 * Composes still pictures of the treatment scenes with a tool held where it works, and draws the
 * rectangles of the hit rules over them from the shared layout constants. A Screen takes positions
 * in canvas units with y up and flips them for cairo; the scene functions paint it back to front,
 * then a tool function adds the tool, its rectangles and the finger mark. The images come from the
 * writer's own entries, so the families must be drawn before buildAtWorkSheets runs. The results
 * go back to the same writer as sheet entries.
 */
#include "AtWorkSheets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "../core/Canvas.h"
#include "../core/Paint.h"
#include "PatientLook.h"

#include <layout/JoystickCloseUp.h>
#include <layout/Mouth.h>
#include <layout/OpenCloseUp.h>
#include <layout/Playarea1.h>
#include <layout/Playarea2.h>
#include <layout/TreatmentRoom.h>

namespace assetgen {
namespace {

// The game's window is 320 x 480 points on the 768 x 1024 canvas: "mean scale" sprites come out
// 1.0625 wide and 0.944 high in canvas units.
constexpr double kMean = (double{layout::kPointsPerCanvasX} + layout::kPointsPerCanvasY) / 2;
// A scale that is uniform in points is uneven in canvas units, so the mean is divided by each
// axis's own factor: 0.4427 / 0.4167 across and 0.4427 / 0.4688 up.
constexpr double kMeanX = kMean / layout::kPointsPerCanvasX;
constexpr double kMeanY = kMean / layout::kPointsPerCanvasY;

// Edges in canvas units with y up: maxY is the top edge, minY the bottom.
struct Box {
    double minX, minY, maxX, maxY;
    double midX() const { return (minX + maxX) / 2; }
    double midY() const { return (minY + maxY) / 2; }
};

// Callers fill this by position, as in {0.5, 0.5, 1, 1, foam}, so the order of the fields is part
// of its use: anchor, scale, opacity, turn.
struct Placement {
    double ax = 0.5, ay = 0.5;  // anchor, y from the bottom as in the game
    double sx = 1, sy = 1;
    double opacity = 1;
    double turn = 0;  // clockwise, in whole turns, about the anchor
};

// The drawn images by name: packed ones have no file of their own to read back.
using Images = std::map<std::string, const Canvas*>;

// Holds a reference to the image map, not a copy, so the map and the canvases it points to must
// outlive the screen. Later calls paint over earlier ones.
class Screen {
public:
    explicit Screen(const Images& images) : images_(images), canvas_(768, 1024) {}

    // Places an image by the game's rules; returns its height in canvas units.
    double place(const std::string& name, double x, double y) { return place(name, x, y, Placement{}); }
    double place(const std::string& name, double x, double y, Placement p) {
        cairo_surface_t* image = drawn(name);
        const double w = cairo_image_surface_get_width(image);
        const double h = cairo_image_surface_get_height(image);
        cairo_t* cr = canvas_.cr();
        SavedState s(cr);
        // Cairo applies the last transform to the image first: the anchor goes to the origin, then
        // the image is scaled, turned about it and moved into place. With ay = 0.9 a 100 pixel
        // high image shifts up by 10, so the anchor lies 10 below its top edge.
        cairo_translate(cr, x, 1024 - y);
        cairo_rotate(cr, p.turn * 2 * M_PI);
        cairo_scale(cr, p.sx, p.sy);
        cairo_translate(cr, -p.ax * w, -(1 - p.ay) * h);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint_with_alpha(cr, p.opacity);
        return h * p.sy;
    }
    double placeMean(const std::string& name, double x, double y) { return place(name, x, y, {0.5, 0.5, kMeanX, kMeanY}); }

    // The engine's bounding box of an image placed by the game's rules, in canvas units, y up.
    Box box(const std::string& name, double x, double y, Placement p = {}) const {
        cairo_surface_t* image = drawn(name);
        // The scale goes in before the anchor, so the anchor fractions refer to the scaled size:
        // 50 wide, centred at 100, spans 75 to 125. The turn plays no part, so the box fits
        // upright placements.
        const double w = cairo_image_surface_get_width(image) * p.sx;
        const double h = cairo_image_surface_get_height(image) * p.sy;
        return {x - p.ax * w, y - p.ay * h, x + (1 - p.ax) * w, y + (1 - p.ay) * h};
    }

    // A white image painted in one colour, as the particle systems draw their textures.
    void tinted(const std::string& name, double x, double y, double size, const Colour& c) {
        cairo_surface_t* image = drawn(name);
        cairo_t* cr = canvas_.cr();
        SavedState s(cr);
        // x and y are the centre of the result and size is both its width and its height, whatever
        // the proportions of the image.
        cairo_translate(cr, x - size / 2, 1024 - y - size / 2);
        cairo_scale(cr, size / cairo_image_surface_get_width(image), size / cairo_image_surface_get_height(image));
        setColour(cr, c);
        // The image serves as a mask: its alpha decides where the current colour lands, and its
        // own colours are not used.
        cairo_mask_surface(cr, image, 0, 0);
    }

    // Review marks: the finger, and a rectangle of a hit rule drawn as written (a negative
    // width or height reaches left or down from its origin).
    void finger(double x, double y) {
        cairo_t* cr = canvas_.cr();
        ellipsePath(cr, {x, 1024 - y}, 22, 22);
        setColour(cr, Colour::hex(0xffffff, 0.35));
        // Keeps the circle's path so that the outline below can stroke it. The dark colour set for
        // that stroke also fills the centre dot.
        cairo_fill_preserve(cr);
        setColour(cr, Colour::hex(0x202020, 0.8));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        ellipsePath(cr, {x, 1024 - y}, 3, 3);
        cairo_fill(cr);
    }
    void rule(double x, double y, double w, double h) {
        cairo_t* cr = canvas_.cr();
        // Cairo gets the top left corner and positive sizes. For x = 100, w = -30 the left edge is
        // 70 and the width 30; for y = 200, h = -50 the top edge is still 200, drawn at row 824.
        cairo_rectangle(cr, std::min(x, x + w), 1024 - std::max(y, y + h), std::abs(w), std::abs(h));
        setColour(cr, Colour::hex(0xff00c8, 0.9));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }

    // A part of the screen, x from the left and y from the bottom of its top edge.
    Canvas crop(double x, double top, int width, int height) const {
        Canvas part(width, height);
        // Shifts the screen so that the wanted corner lands on the origin: with x = 150 and top =
        // 760 the source moves left by 150 and up by 264.
        cairo_set_source_surface(part.cr(), canvas_.surface(), -x, -(1024 - top));
        cairo_paint(part.cr());
        return part;
    }

    // Paints a full-screen layer scaled about the screen centre and then moved, as the game's
    // layers do.
    void placeLayer(const Canvas& layer, double scale, double dx, double dy) {
        cairo_t* cr = canvas_.cr();
        SavedState s(cr);
        cairo_translate(cr, 384 + dx, 512 - dy);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -384, -512);
        cairo_set_source_surface(cr, layer.surface(), 0, 0);
        cairo_paint(cr);
    }

    // Gives the canvas away without copying it, so this has to be the last call on a screen.
    Canvas take() { return std::move(canvas_); }

private:
    cairo_surface_t* drawn(const std::string& name) const {
        const auto found = images_.find(name);
        // A misspelt or renamed image stops the build here with its name, so no sheet goes out
        // with a part left blank.
        if (found == images_.end()) throw std::runtime_error("the at-work sheets use an image never drawn: " + name);
        return found->second->surface();
    }

    const Images& images_;
    Canvas canvas_;
};

void patient(Screen& s, const PatientLook& look) {
    const RigLayout& r = look.rig;
    const std::string p = "char" + std::to_string(look.number) + "_";
    // The rig's points count y from the top, while place() counts from the bottom, so y is turned
    // over here and flipped back there.
    auto at = [&](const std::string& name, Point screenPoint) { s.place(p + name, screenPoint.x, 1024 - screenPoint.y); };
    at("body.png", r.body);
    // The optional parts are asked for only when the look has them, since drawn() throws for a
    // name that was never drawn. The order of these calls is the stacking order, from the body up
    // to the front hair.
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

// The open mouth from the teeth up; the cavity under them is the caller's, since the scenes put
// things between the two.
void openMouth(Screen& s, int number, const std::string& teeth, double tongueY = layout::mouth::kUpperLip.y) {
    using namespace layout::mouth;
    s.place(teeth, kInside.x, kInside.y);
    s.place("OpenMouth_part03.png", kGums.x, kGums.y);
    // The zero is fixed text, so the names come out with two digits for patients 1 to 9 only.
    s.place("OpenMouth_part02-char0" + std::to_string(number) + ".png", kLips.x, kLips.y);
    // Placed at the origin merely to measure its height; nothing is painted.
    const Box lip = s.box("OpenMouth_part01.png", 0, 0);
    // Anchored by its top edge, half its height above tongueY, which centres it there: 60 high at
    // 500 spans 470 to 530. The top edge is the fixed point if the image is ever stretched.
    s.place("OpenMouth_part01.png", kUpperLip.x, tongueY + (lip.maxY - lip.minY) / 2, {0.5, 1});
}

void treatmentFrame(Screen& s) {
    using namespace layout::treatment;
    s.place("Phase1_bg-ipad.png", kBackdrop.x, kBackdrop.y);
}

// Comes after the patient in both phases, so that the neck holder and the shelf cover the lower
// part of the figure they overlap.
void treatmentShelf(Screen& s) {
    using namespace layout::treatment;
    s.place("neck-holder.png", kNeckHolder.x, kNeckHolder.y);
    s.place("Phase1_self.png", kShelf.x, kShelf.y, {0.5, 0.5, 1, kShelfStretchY});
}

// The defaults describe the untreated mouth: bad teeth, foam and no water. An empty initialiser
// therefore gives the start of the phase.
struct PhaseOneState {
    std::string teeth = "OpenMouth_part04-bad-teeth.png";
    double foam = 0.8;        // bubble opacity, 0..1
    double waterScale = 0;    // the mouth water's scale in the game (0.46 when full)
};

// The game's window: what one canvas unit is in points, across and up.
constexpr double kW = 320.0 / 768;
constexpr double kH = 480.0 / 1024;

void phaseOneScene(Screen& s, const PatientLook& look, const PhaseOneState& state) {
    using namespace layout::playarea1;
    treatmentFrame(s);
    patient(s, look);
    treatmentShelf(s);
    // The cavity and the mucus must precede openMouth(), which lays the teeth, gums and lips over
    // them.
    s.place("OpenMouth_part05.png", layout::mouth::kInside.x, layout::mouth::kInside.y);
    s.place("Phase1_btn_05.png", kMucus.x, kMucus.y);
    openMouth(s, look.number, state.teeth);
    // An empty mouth is skipped, because a scale of zero would put the cairo context into an error
    // state and lose later drawing. A full 0.46 in points becomes about 1.104 across and 0.981 up
    // in canvas units.
    if (state.waterScale > 0)
        s.place("Phase1_water-ani04.png", kMouthWater.x, kMouthWater.y, {0.5, 0.5, state.waterScale / kW, state.waterScale / kH});
    // Sores and germs share the index, so there must be at least as many germ spots as sores, and
    // images numbered from 1 for both.
    for (std::size_t i = 0; i < std::size(kSores); ++i) {
        s.place("Phase1_inj0" + std::to_string(i + 1) + ".png", kSores[i].x, kSores[i].y);
        s.place("Phase1_germ0" + std::to_string(i + 1) + ".png", kGerms[i].x, kGerms[i].y);
    }
    for (const layout::Spot& b : kBubbles) s.place("Phase1_bubble.png", b.x, b.y, {0.5, 0.5, 1, 1, state.foam});
    for (int n = 1; n <= static_cast<int>(kToolCount); ++n)
        s.place("Phase1_Self_Item_" + std::to_string(n) + ".png", tool(n).shelfAt.x, tool(n).shelfAt.y);
}

// The jet as the particle file makes it: drops leaving the nozzle, rising about 80 units and
// widening as they go.
void sprayJet(Screen& s, double x, double y) {
    for (int i = 0; i < 14; ++i) {
        const double t = i / 13.0;
        // i % 3 - 1 puts the drops in a left, middle and right lane that part as t grows. Drop 12
        // is about 8.3 left of the nozzle; drop 13, at t = 1, is in the middle, 70 up, 26 wide and
        // at opacity 0.4.
        const double spread = (i % 3 - 1) * 9 * t;
        s.tinted("particle_drop.png", x + spread, y + 80 * t - 10 * t * t, 14 + 12 * t,
                 Colour::hex(0x4cb8ff, 1 - 0.6 * t));
    }
}

// One tool at a finger position that treats a trouble, the rule's rectangle drawn over it.
Canvas phaseOneAtWork(const Images& images, const PatientLook& look, int tool, double fx, double fy,
                      const PhaseOneState& state) {
    using namespace layout::playarea1;
    Screen s(images);
    phaseOneScene(s, look, state);
    const std::string name = "Phase1_Used_Tool_" + std::to_string(tool) + ".png";
    // Written with its full name because the parameter called tool hides the function.
    const layout::Spot anchorAt = layout::playarea1::tool(tool).anchor;
    const Placement anchor{anchorAt.x, anchorAt.y};
    // Uses the same anchor as the drawing of the tool below, so the rectangles line up with the
    // picture.
    const Box b = s.box(name, fx, fy, anchor);
    // Drawn before the tool, which then covers the start of the jet.
    if (tool == 1) sprayJet(s, fx + kSprayOffset.x, fy + kSprayOffset.y);
    s.place(name, fx, fy, anchor);
    // Such a height must be multiplied by 0.4167 / 0.4688, about 0.889, to be right in canvas
    // units: 90 becomes 80.
    const double yByX = kW / kH;  // a height written with the x factor
    switch (tool) {
        case 1: s.rule(b.midX(), b.maxY, kJetReach.x, kJetReach.y); break;
        case 2:
            // These bands hang on the sores and not on the tool, so they are the same for every
            // finger position.
            for (std::size_t i = 0; i < std::size(kSores); ++i) {
                const Box sore = s.box("Phase1_inj0" + std::to_string(i + 1) + ".png", kSores[i].x, kSores[i].y);
                s.rule(sore.midX(), sore.maxY, sore.maxX, -kSoreBandDepth);
            }
            break;
        case 3: s.rule(b.minX, b.maxY, kNozzleReach.x, kNozzleReach.y); break;
        case 4: s.rule(b.minX, b.midY(), kBristlesReach.x, kBristlesReach.y); break;
        case 5:
            // Water and mucus are tested from one corner, a little below the top left of the tool;
            // only the size of the reach differs.
            s.rule(b.minX, b.maxY - kSuctionTipDrop * yByX, kWaterReach.x, kWaterReach.y);
            s.rule(b.minX, b.maxY - kSuctionTipDrop * yByX, kMucusReach.x, kMucusReach.y);
            break;
    }
    s.finger(fx, fy);
    // Shows x from 150 to 630 and y from 240 to 760. A finger position outside that window would
    // not appear on the sheet.
    return s.crop(150, 760, 480, 520);
}

void phaseTwoScene(Screen& s, const PatientLook& look) {
    using namespace layout::playarea2;
    treatmentFrame(s);
    patient(s, look);
    treatmentShelf(s);
    s.place("OpenMouth_part05.png", layout::mouth::kInside.x, layout::mouth::kInside.y);
    // Lies at the same spot as the brushed teeth that openMouth() paints next, so it shows only
    // where those let it through.
    s.place("OpenMouth_part04-white-teeth.png", layout::mouth::kInside.x, layout::mouth::kInside.y);
    openMouth(s, look.number, "OpenMouth_part04-brush-teeth.png");
    for (std::size_t i = 0; i < std::size(kCandies); ++i) s.place("candy0" + std::to_string(i + 1) + ".png", kCandies[i].x, kCandies[i].y);
    s.place("Bandaid Injury.png", kScar.x, kScar.y);
    s.place("swelling.png", kSwelling.x, kSwelling.y);
    // One name for each spot on the tongue, matched by index; the list of spots must not grow
    // longer than this one.
    const char* glass[] = {"glass01.png", "glass02.png", "glass02.png"};
    for (std::size_t i = 0; i < std::size(kGlassOnTongue); ++i) s.place(glass[i], kGlassOnTongue[i].x, kGlassOnTongue[i].y);
    // The order has to follow the image numbers, which start at 6: the drill is Self_Button_6 and
    // the whitener Self_Button_10.
    const layout::Spot buttons[] = {kDrillShelf, kBandaidShelf, kIceShelf, kTweezersShelf, kWhitenerShelf};
    for (int i = 0; i < 5; ++i) s.place("Self_Button_" + std::to_string(i + 6) + ".png", buttons[i].x, buttons[i].y);
}

void drill(Screen& s, double fx, double fy) {
    using namespace layout::playarea2;
    // The drill is two images: the body hangs from its own anchor at the finger, and the head is
    // centred at an offset from the finger and painted over it.
    s.place("btn06-dent-dust-remover.png", fx, fy, {kDrillAnchor.x, kDrillAnchor.y});
    s.place("btn06-dent-dust-remover-ani01.png", fx + kDrillHeadOffset.x, fy + kDrillHeadOffset.y);
}

// A window drawn as a rule.
void rule(Screen& s, const layout::Window& w) { s.rule(w.min.x, w.min.y, w.max.x - w.min.x, w.max.y - w.min.y); }

// Phase two's tools at finger positions that treat their troubles, with the rules' rectangles.
enum class PhaseTwoTool { Drill, Bandaid, Ice, Tweezers, Whitener };

Canvas phaseTwoAtWork(const Images& images, const PatientLook& look, PhaseTwoTool tool, double fx,
                      double fy) {
    using namespace layout::playarea2;
    Screen s(images);
    phaseTwoScene(s, look);
    const double yByX = kW / kH;
    switch (tool) {
        case PhaseTwoTool::Drill: {
            drill(s, fx, fy);
            // Must repeat the offset used in drill(), or the rectangle would leave the head it
            // belongs to.
            const Box head = s.box("btn06-dent-dust-remover-ani01.png", fx + kDrillHeadOffset.x, fy + kDrillHeadOffset.y);
            // Only the step down from the top edge carries the x factor, not the height. With a
            // tip height of 90 the rectangle starts 80 below the top and ends 10 above it; its
            // right side meets the head's right edge exactly.
            s.rule(head.maxX - kDrillTip.x, head.maxY - kDrillTip.y * yByX, kDrillTip.x, kDrillTip.y);
            break;
        }
        case PhaseTwoTool::Bandaid:
            s.place("Bandaid_Used_5.png", fx, fy);
            // The window is fixed to the scar, so the finger position decides only where the
            // band-aid is seen.
            rule(s, kScarWindow);
            break;
        case PhaseTwoTool::Ice: {
            s.place("btn08-ice.png", fx, fy);
            const Box ice = s.box("btn08-ice.png", fx, fy);
            s.rule(ice.midX(), ice.midY(), kIceReach.x, kIceReach.y);
            break;
        }
        case PhaseTwoTool::Tweezers: {
            s.place("plucker01.png", fx, fy);
            const Box t = s.box("plucker01.png", fx, fy);
            const layout::Spot held = kGlass[1].heldOffset;
            // The piece hangs from the tweezers by its held offset, raised by half the height of
            // the tweezers and turned half way round its centre.
            s.place("glass002-plucker.png", fx + held.x, fy + held.y + (t.maxY - t.minY) / 2, {0.5, 0.5, 1, 1, 1, 0.5});
            // The pick windows of all the pieces are drawn, not just that of the piece being held.
            for (const Glass& glass : kGlass) rule(s, glass.pick);
            break;
        }
        case PhaseTwoTool::Whitener: {
            const Placement mean{0.5, 0.5, kMeanX, kMeanY};
            s.place("teeth-whitner-round-ani.png", fx + kWhitenerRingOffset.x, fy + kWhitenerRingOffset.y, mean);
            s.place("teeth-whitner.png", fx, fy);
            // Measures the bad teeth although this scene shows the brushed ones; box() needs only
            // the size of an image, not its presence on the screen.
            const Box teeth = s.box("OpenMouth_part04-bad-teeth.png", layout::mouth::kInside.x, layout::mouth::kInside.y);
            s.rule(teeth.minX + kWhitenBandOffset.x, teeth.midY() + kWhitenBandOffset.y * yByX, kWhitenBand.x, kWhitenBand.y);
            // The reach starts at the centre of the ring and moves with the finger, while the band
            // above stays on the teeth.
            s.rule(fx + kWhitenerRingOffset.x, fy + kWhitenerRingOffset.y, kWhitenerReach.x, kWhitenerReach.y);
            break;
        }
    }
    s.finger(fx, fy);
    return s.crop(150, 760, 480, 520);
}

void joystickTargets(Screen& s) {
    s.place("JoyStick_CLose_inner-bg.png", layout::joystick::kBackground.x, layout::joystick::kBackground.y);
    for (const layout::closeups::Target& t : layout::joystick::kTargets) s.placeMean(t.image, t.at.x, t.at.y);
}

void joystickTools(Screen& s) {
    for (std::size_t i = 0; i < layout::joystick::kTools.size(); ++i) {
        const layout::Spot at = layout::joystick::kTools[i].shelf;
        // The fixed 1 is the tens digit, so the first tool is Self_btn-11 and the scheme holds for
        // up to nine tools.
        s.place("Self_btn-1" + std::to_string(i + 1) + ".png", at.x, at.y);
    }
}

void openTargets(Screen& s) {
    s.place("Phase-02inner-bg.png", layout::openmouth::kBackground.x, layout::openmouth::kBackground.y);
    // The targets go down before the view frame, which lies over them.
    for (const layout::closeups::Target& t : layout::openmouth::kTargets) s.placeMean(t.image, t.at.x, t.at.y);
    // Shown unscaled over the 320 x 480 window: 2.4 canvas units a pixel across, 2.13 up.
    s.place("Phase02_button-j-s-used-01_IPhone.png", layout::openmouth::kViewFrame.x, layout::openmouth::kViewFrame.y,
            {0.5, 0.5, 2.4, 1024.0 / 480});
}

// A tool's tip box, from a point of the tool's own box.
void tipRule(Screen& s, double x, double y, const layout::closeups::TipBox& tip) {
    s.rule(x + tip.dx, y + tip.dy, tip.width, tip.height);
}

// The close-up tools at finger positions that treat a target, with their tip boxes; in the
// joystick close-up also the zoomer over the target and its reach square.
enum class CloseUpTool { Suction, Laser, Ointment, GermKiller };

// The two close-ups share the tool images for the most part but test them by different rules. The
// joystick flag picks the set of layout constants and the point of the tool's box they start from.
void closeUpTool(Screen& s, CloseUpTool tool, double fx, double fy, bool joystick) {
    namespace js = layout::joystick;
    namespace om = layout::openmouth;
    // The finger holds the tool a tenth below its top: of a 200 high image, 20 is above the finger
    // and 180 below.
    const Placement hanging{0.5, 0.9};
    switch (tool) {
        case CloseUpTool::Suction: {
            s.place("Self_Used_btn-11.png", fx, fy, hanging);
            const Box b = s.box("Self_Used_btn-11.png", fx, fy, hanging);
            // The joystick's tip boxes start from the middle of the tool's top edge, the other
            // close-up's from its left corner.
            if (joystick) {
                for (const layout::closeups::TipBox& tip : js::kSuctionTips) tipRule(s, b.midX(), b.maxY, tip);
            } else {
                tipRule(s, b.minX, b.maxY, om::kSuctionTips[0]);
            }
            break;
        }
        case CloseUpTool::Laser: {
            const Box beamSize = s.box("Self_Used_btn-13-ani.png", 0, 0);
            const layout::Spot fromFinger = joystick ? js::kBeamFromFinger : om::kBeamFromFinger;
            const double beamX = fx + fromFinger.x;
            // The beam is placed by its bottom edge, but the joystick's offset is to its centre,
            // hence the half height. With the finger at 500, an offset of 60 and a beam 100 high,
            // the bottom is at 510 there and at 560 in the other close-up.
            const double beamY = fy + fromFinger.y - (joystick ? (beamSize.maxY - beamSize.minY) / 2 : 0);
            const Placement standing{0.5, 0};
            s.place("Self_Used_btn-13-ani.png", beamX, beamY, standing);
            s.place("Self_Used_btn-13.png", fx, fy, hanging);
            const Box beam = s.box("Self_Used_btn-13-ani.png", beamX, beamY, standing);
            // The joystick tests the whole beam; the open mouth tests only a tip box set from the
            // beam's centre.
            if (joystick) s.rule(beam.minX, beam.minY, beam.maxX - beam.minX, beam.maxY - beam.minY);
            else tipRule(s, beam.midX(), beam.midY(), om::kLaserTip);
            break;
        }
        case CloseUpTool::Ointment: {
            const std::string tube = joystick ? "Phase02-Used_4_1.png" : "Self_Used_btn-14.png";
            s.place(tube, fx, fy);
            // Both rules measure this image, even where the joystick shows another tube, so the
            // rectangle need not match the outline of the tube on the sheet.
            const Box b = s.box("Self_Used_btn-14.png", fx, fy);
            if (joystick) s.rule(b.minX, b.minY, b.maxX - b.minX, b.maxY - b.minY);
            else tipRule(s, b.midX(), b.maxY, om::kOintmentTip);
            break;
        }
        case CloseUpTool::GermKiller: {
            s.place("Self_Used_btn-15.png", fx, fy, hanging);
            const Box b = s.box("Self_Used_btn-15.png", fx, fy, hanging);
            if (joystick) tipRule(s, b.midX(), b.maxY, js::kGermKillerTip);
            else tipRule(s, b.minX, b.maxY, om::kGermKillerTip);
            break;
        }
    }
    s.finger(fx, fy);
}

// The finger and the zoomer have separate positions, because the zoomer shows the target while the
// tool is held elsewhere on the screen.
Canvas joystickAtWork(const Images& images, CloseUpTool tool, double fx, double fy, double zx, double zy) {
    Screen s(images);
    joystickTargets(s);
    const double frame = layout::joystick::kZoomFrameScale;
    s.place("JoyStick_CLose_button-j-s-used.png", zx, zy, {0.5, 0.5, frame * kMeanX, frame * kMeanY});
    const bool near = tool == CloseUpTool::Suction;
    const double reach = (near ? layout::joystick::kNearReach : layout::joystick::kFarReach) / 2;
    // For suction only the lower edge carries the x factor, so its square sits off centre: with a
    // half side of 90 it runs from 80 below the zoomer's centre to 100 above. For the other tools
    // it is centred.
    s.rule(zx - reach, zy - reach * (near ? kW / kH : 1), 2 * reach, 2 * reach);
    joystickTools(s);
    closeUpTool(s, tool, fx, fy, true);
    return s.take();
}

Canvas openAtWork(const Images& images, CloseUpTool tool, double fx, double fy) {
    Screen s(images);
    openTargets(s);
    closeUpTool(s, tool, fx, fy, false);
    return s.take();
}

}  // namespace

void buildAtWorkSheets(AssetWriter& out) {
    Images images;
    // Stores addresses, so the writer's canvases must stay where they are until the last sheet is
    // drawn. If a label occurs twice, the first canvas is kept.
    for (const auto& [family, entries] : out.families())
        for (const AssetWriter::SheetEntry& entry : entries) images.emplace(entry.label, &entry.canvas);
    const PatientLook& first = patientLooks()[0];
    const std::string brushed = "OpenMouth_part04-brush-teeth.png";
    // The braces give teeth, foam and water: here the water has risen to 0.3, and on the next
    // sheet it is full.
    out.sheetOnly("phase one at work", "spray fills the mouth", phaseOneAtWork(images, first, 1, 330, 300, {brushed, 0.8, 0.3}));
    out.sheetOnly("phase one at work", "spray rinses bubble 5", phaseOneAtWork(images, first, 1, 384, 454, {brushed, 0.8, 0.46}));
    out.sheetOnly("phase one at work", "cleaner on sore 3", phaseOneAtWork(images, first, 2, 407, 440, {brushed, 0, 0}));
    out.sheetOnly("phase one at work", "germ killer on germ 2", phaseOneAtWork(images, first, 3, 443, 320, {brushed, 0, 0}));
    // The one phase-one sheet with the untreated mouth, as the brush works on the bad teeth and
    // their foam.
    out.sheetOnly("phase one at work", "brush on bubble 6", phaseOneAtWork(images, first, 4, 498, 600, {}));
    out.sheetOnly("phase one at work", "suction on the water", phaseOneAtWork(images, first, 5, 514, 459, {brushed, 0, 0.16}));
    out.sheetOnly("phase one at work", "suction on the mucus", phaseOneAtWork(images, first, 5, 516, 545, {brushed, 0, 0}));
    // The fourth look, so the list of patients must have at least four entries.
    const PatientLook& fourth = patientLooks()[3];
    out.sheetOnly("phase two at work", "drill on chocolate 1", phaseTwoAtWork(images, fourth, PhaseTwoTool::Drill, 339, 415));
    out.sheetOnly("phase two at work", "drill on chocolate 2", phaseTwoAtWork(images, fourth, PhaseTwoTool::Drill, 432, 397));
    out.sheetOnly("phase two at work", "band-aid on the scar", phaseTwoAtWork(images, fourth, PhaseTwoTool::Bandaid, 443, 425));
    out.sheetOnly("phase two at work", "ice on the swelling", phaseTwoAtWork(images, fourth, PhaseTwoTool::Ice, 320, 484));
    out.sheetOnly("phase two at work", "tweezers at piece 6", phaseTwoAtWork(images, fourth, PhaseTwoTool::Tweezers, 342, 347));
    out.sheetOnly("phase two at work", "whitener on the teeth", phaseTwoAtWork(images, fourth, PhaseTwoTool::Whitener, 424, 469));
    // The first pair of numbers is the finger, the second the zoomer. The close-up sheets keep the
    // whole screen, since these targets and tools spread beyond the crop used for the phases.
    out.sheetOnly("close-ups at work", "joystick: suction on mucus 7", joystickAtWork(images, CloseUpTool::Suction, 360, 840, 360, 800));
    out.sheetOnly("close-ups at work", "joystick: laser on tooth 9", joystickAtWork(images, CloseUpTool::Laser, 360, 560, 366, 660));
    out.sheetOnly("close-ups at work", "joystick: ointment on scrape 11", joystickAtWork(images, CloseUpTool::Ointment, 160, 700, 200, 700));
    out.sheetOnly("close-ups at work", "joystick: germ killer on germ 1", joystickAtWork(images, CloseUpTool::GermKiller, 125, 580, 200, 560));
    out.sheetOnly("close-ups at work", "open: suction on mucus 7", openAtWork(images, CloseUpTool::Suction, 178, 740));
    out.sheetOnly("close-ups at work", "open: laser on tooth 9", openAtWork(images, CloseUpTool::Laser, 240, 280));
    out.sheetOnly("close-ups at work", "open: ointment on scrape 11", openAtWork(images, CloseUpTool::Ointment, 315, 380));
    out.sheetOnly("close-ups at work", "open: germ killer on germ 1", openAtWork(images, CloseUpTool::GermKiller, 310, 800));
}

}  // namespace assetgen
