#include "SceneAssets.h"

#include <functional>
#include <string>

#include "../core/Placement.h"
#include "Props.h"
#include "Scenery.h"
#include "Tools.h"

namespace assetgen {
namespace {

constexpr Size kScreen{768, 1024};

void background(AssetWriter& out, const std::string& name, const Drawing& draw) {
    out.image("backgrounds", name, renderLocal(kScreen, draw), AssetWriter::Edges::RunOff);
}

void prop(AssetWriter& out, const std::string& name, Size size, const std::function<void(cairo_t*, Size)>& draw) {
    out.image("clinic", name, renderLocalWithin(size, [&](cairo_t* cr) { draw(cr, size); }));
}

// Furniture that runs off the screen's sides or bottom.
void edgeProp(AssetWriter& out, const std::string& name, Size size, const std::function<void(cairo_t*, Size)>& draw) {
    out.image("clinic", name, renderLocal(size, [&](cairo_t* cr) { draw(cr, size); }), AssetWriter::Edges::RunOff);
}

void buildClock(AssetWriter& out) {
    // The game turns the hands about (375, 460) on the canvas, 9 left of and 52 below the middle
    // of the face image at (384, 512); the bells on top make up the difference. The face is
    // shown at the mean scale (1.0625 across, 0.944 up), so the dial is drawn that much nearer
    // to the image's middle.
    const Point dial = fromDesign(384 - 9 / 1.0625, 512 - 52 / 0.944);
    out.image("clinic", "clock-part03.png",
              renderCentredOn(fromDesign(384, 512), [dial](cairo_t* cr) { drawClockFace(cr, dial, 150); }));
    // The short hand stands on (375, 464), the long one turns about (375, 456): both reach
    // from the centre cap to the numbers.
    prop(out, "clock-part02.png", {26, 66}, [](cairo_t* cr, Size s) { drawClockHand(cr, s, true); });
    prop(out, "clock-part01.png", {104, 24}, [](cairo_t* cr, Size s) { drawClockHand(cr, s, false); });
}

}  // namespace

void buildScenes(AssetWriter& out) {
    background(out, "Phase1_bg-ipad.png", [](cairo_t* cr) {
        drawClinicWall(cr, {Colour::hex(0x9fe0d8), Colour::hex(0x3fa9c5)});
    });
    background(out, "TG_Main_bg-ipad.png", [](cairo_t* cr) {
        drawClinicWall(cr, {Colour::hex(0xffc8dc), Colour::hex(0xe86f9f), 286, 64, -22, false});
    });
    background(out, "Home_bg_Ipad.png", drawSunnyMeadow);
    background(out, "JoyStick_CLose_inner-bg.png", drawInsideMouth);
    background(out, "Phase-02inner-bg.png", drawOpenMouthCloseUp);
    // The game draws the splash at 0.9 of the window's width: the image is that much wider, and
    // the drawing stretched to match, so it fills the width and its circles stay round.
    constexpr Size kSplash{854, 1024};
    out.image("backgrounds", "splash_brindle_portarit.png", renderLocal(kSplash, [](cairo_t* cr) {
        cairo_scale(cr, static_cast<double>(kSplash.width) / kScreen.width, 1);
        drawSplash(cr);
    }), AssetWriter::Edges::RunOff);

    edgeProp(out, "Phase1_chair.png", {520, 280}, drawDentalChair);
    prop(out, "Character_chair.png", {460, 740}, drawDentalChair);
    edgeProp(out, "character_shelf.png", {768, 330}, drawCounter);
    edgeProp(out, "Phase1_self.png", {768, 190}, drawToolShelf);
    prop(out, "Character_brush.png", {150, 210}, drawBrushCup);
    prop(out, "character_ice.png", {150, 130}, [](cairo_t* cr, Size s) {
        drawToolIcon(cr, ToolKind::IcePack, {s.width * 0.38, s.height * 0.55}, s.width * 0.7, s.height * 0.75, -0.2);
        drawToolIcon(cr, ToolKind::IcePack, {s.width * 0.68, s.height * 0.42}, s.width * 0.55, s.height * 0.6, 0.3);
    });
    prop(out, "character_tool.png", {100, 220}, drawHangingMirror);
    prop(out, "neck-holder.png", {320, 150}, drawBib);
    buildClock(out);
    // The nozzle is where the game's anchors put it: (0.85, 0.9) left, (0.15, 0.9) right.
    prop(out, "laser-mach-L-button.png", {200, 270}, [](cairo_t* cr, Size s) { drawLaserMachine(cr, s, false); });
    prop(out, "laser-mach-R-button.png", {200, 270}, [](cairo_t* cr, Size s) { drawLaserMachine(cr, s, true); });
    prop(out, "round-indicator.png", {130, 130}, drawPulseRing);
    prop(out, "Jostick_Move_Pad.png", {210, 220}, drawZoomPad);
    prop(out, "Jostick_Move_Button.png", {80, 104}, drawZoomKnob);
    prop(out, "Joystick_j-s-part01.png", {200, 200}, drawJoystickBase);
    prop(out, "Joystick_j-s-part02.png", {90, 90}, drawJoystickKnob);
    prop(out, "JoyStick_CLose_button-j-s-used.png", {240, 240}, drawMagnifier);
    prop(out, "Round.png", {60, 60}, drawLensMarker);
    // Shown unscaled over the whole 320 x 480 window.
    edgeProp(out, "Phase02_button-j-s-used-01_IPhone.png", {320, 480}, drawViewFrame);
}

}  // namespace assetgen
