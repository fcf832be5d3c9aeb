/*
 * Paints a whole patient on one canvas from back to front, so each part covers what was drawn
 * before it and the order of calls matters.
 */
#include "PatientFigure.h"

#include "PatientParts.h"

namespace assetgen {

void drawPatientFigure(cairo_t* cr, const PatientLook& look, const FigurePose& pose) {
    drawBody(cr, look);
    if (look.hasSecondHair) drawSecondHair(cr, look);
    drawEar(cr, look, Side::Left);
    drawEar(cr, look, Side::Right);
    drawFace(cr, look);
    if (look.hasBeard) drawBeard(cr, look);
    if (!pose.openMouth) drawSmile(cr, look);
    for (Side side : {Side::Left, Side::Right}) {
        drawEyeWhite(cr, look, side);
        drawEyeball(cr, look, side);
        drawEyelid(cr, look, side, pose.lids);
        drawBrow(cr, look, side, pose.liftedBrows);
    }
    drawHair(cr, look);
    // One mouth or the other is drawn: the smile goes under the eyes and hair, the open mouth over
    // them.
    if (pose.openMouth) {
        drawMouthCavity(cr);
        drawTeeth(cr, pose.teeth);
        drawGums(cr);
        drawLips(cr, look.lips);
        drawTongue(cr);
    }
}

}  // namespace assetgen
