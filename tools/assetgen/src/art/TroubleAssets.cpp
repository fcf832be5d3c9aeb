#include "TroubleAssets.h"

#include <functional>
#include <string>

#include "../core/Placement.h"
#include "Troubles.h"

namespace assetgen {
namespace {

using CentredDrawing = std::function<void(cairo_t*, Point, Size)>;

void sprite(AssetWriter& out, const std::string& family, const std::string& name, Size size, const CentredDrawing& draw) {
    out.image(family, name, renderLocalWithin(size, [&](cairo_t* cr) { draw(cr, {size.width / 2.0, size.height / 2.0}, size); }));
}

CentredDrawing germ(int variant) {
    return [variant](cairo_t* cr, Point c, Size s) { drawGerm(cr, c, s.width / 2.0 - 2, variant); };
}
CentredDrawing sore(int variant) {
    return [variant](cairo_t* cr, Point c, Size s) { drawSore(cr, c, s.width / 2.0 - 3, variant); };
}
CentredDrawing mucus(int variant) {
    return [variant](cairo_t* cr, Point c, Size s) { drawMucus(cr, c, s.width, s.height, variant); };
}
// The laser treats holes in teeth: a whole tooth with its hole reads as that wherever it lies.
CentredDrawing decay(int variant) {
    return [variant](cairo_t* cr, Point c, Size s) {
        drawTooth(cr, {c.x, c.y + 2}, s.width * 0.8, s.height * 0.86, Colour::hex(0xf2e6c4), false);
        drawDecay(cr, {c.x + (variant % 2 ? 6 : -6), c.y - s.height * 0.1}, s.width * 0.17, variant);
    };
}
CentredDrawing scrape(int variant) {
    return [variant](cairo_t* cr, Point c, Size s) { drawScrape(cr, c, s.width, s.height, variant); };
}
CentredDrawing abscess(int variant) {
    return [variant](cairo_t* cr, Point c, Size s) { drawAbscess(cr, c, s.width / 2.0 - 3, variant); };
}

void buildPhaseOne(AssetWriter& out) {
    for (int i = 1; i <= 3; ++i) {
        sprite(out, "troubles", "Phase1_germ0" + std::to_string(i) + ".png", {84, 84}, germ(i));
        sprite(out, "troubles", "Phase1_inj0" + std::to_string(i) + ".png", {72, 62}, sore(i));
    }
    // The suction tool shrinks the blob and the water in steps of 0.1 scale and its hit band must
    // fit inside what is left, so both images are wider than what is drawn in them: the last
    // step's box is then about as wide as the drawing still visible.
    sprite(out, "troubles", "Phase1_btn_05.png", {210, 76}, [](cairo_t* cr, Point c, Size) { drawMucus(cr, c, 196, 70, 0); });
    sprite(out, "troubles", "Phase1_bubble.png", {72, 60}, [](cairo_t* cr, Point c, Size s) { drawFoam(cr, c, s.width, s.height); });
    sprite(out, "troubles", "Phase1_water-ani04.png", {460, 120},
           [](cairo_t* cr, Point c, Size) { drawWaterPool(cr, c, 212, 112); });
}

void buildPhaseTwo(AssetWriter& out) {
    for (int i = 1; i <= 4; ++i) {
        // Reaching down from the gum line over the teeth: the positions are at the gum, so the
        // chocolate is drawn in the image's lower part.
        sprite(out, "troubles", "candy0" + std::to_string(i) + ".png", {62, 90},
               [i](cairo_t* cr, Point c, Size) { drawChocolate(cr, {c.x, c.y + 15}, 27, i); });
    }
    sprite(out, "troubles", "Bandaid Injury.png", {84, 46}, [](cairo_t* cr, Point c, Size s) { drawScar(cr, c, s.width, s.height); });
    sprite(out, "troubles", "swelling.png", {96, 84}, [](cairo_t* cr, Point c, Size s) { drawSwelling(cr, c, s.width, s.height); });
    // Piece 4's pick-up zone puts the tweezers' tips at its upper right: it is a long shard.
    sprite(out, "troubles", "glass01.png", {64, 84}, [](cairo_t* cr, Point c, Size s) { drawGlassShard(cr, c, s.width, s.height, 0); });
    sprite(out, "troubles", "glass02.png", {46, 56}, [](cairo_t* cr, Point c, Size s) { drawGlassShard(cr, c, s.width, s.height, 1); });
}

// The close-ups are drawn larger: they are magnified views.
void buildCloseUpTargets(AssetWriter& out) {
    for (int i = 1; i <= 5; ++i) {
        sprite(out, "close-up targets", "JoyStick_CLose_5_germs0" + std::to_string(i) + ".png", {100, 100}, germ(i + 2));
        sprite(out, "close-up targets", "Phase02_germs0" + std::to_string(i) + ".png", {100, 100}, germ(i + 6));
    }
    sprite(out, "close-up targets", "JoyStick_CLose_1_inj01.png", {110, 84}, mucus(1));
    sprite(out, "close-up targets", "JoyStick_CLose_1_inj02.png", {100, 78}, mucus(2));
    sprite(out, "close-up targets", "JoyStick_CLose_2_inj01.png", {96, 96}, abscess(1));
    sprite(out, "close-up targets", "JoyStick_CLose_2_inj02.png", {96, 96}, abscess(2));
    sprite(out, "close-up targets", "JoyStick_CLose_3_inj01.png", {84, 84}, decay(1));
    sprite(out, "close-up targets", "JoyStick_CLose_3_inj02.png", {84, 84}, decay(2));
    sprite(out, "close-up targets", "JoyStick_CLose_4_inj01.png", {96, 80}, scrape(4));
    sprite(out, "close-up targets", "Phase02_inj_01.png", {110, 84}, mucus(3));
    sprite(out, "close-up targets", "Phase02_inj_02.png", {100, 78}, mucus(4));
    sprite(out, "close-up targets", "Phase02_inj_03.png", {96, 96}, abscess(3));
    sprite(out, "close-up targets", "Phase02_inj_04.png", {96, 96}, abscess(4));
    sprite(out, "close-up targets", "Phase02_inj_05.png", {84, 84}, decay(3));
    sprite(out, "close-up targets", "Phase02_inj_06.png", {84, 84}, decay(4));
    sprite(out, "close-up targets", "Phase02_inj_07.png", {96, 80}, scrape(5));
}

void buildBlasts(AssetWriter& out) {
    for (int i = 1; i <= 15; ++i) {
        const double t = (i - 1) / 14.0;
        // As big as the germ it replaces, so the burst is drawn where the germ was.
        sprite(out, "germ blast", "Phase1_Germ_Blast_" + std::to_string(i) + ".png", {84, 84},
               [t](cairo_t* cr, Point c, Size s) { drawBlast(cr, c, s.width / 2.0 - 2, t, Colour::hex(0x7ad35a)); });
        sprite(out, "germ blast", "Germ_Blast_" + std::to_string(i) + ".png", {120, 120},
               [t](cairo_t* cr, Point c, Size s) { drawBlast(cr, c, s.width / 2.0 - 2, t, Colour::hex(0xb06bff)); });
    }
}

}  // namespace

void buildTroubles(AssetWriter& out) {
    buildPhaseOne(out);
    buildPhaseTwo(out);
    buildCloseUpTargets(out);
    buildBlasts(out);
}

}  // namespace assetgen
