/*
 * Plays a patient's facial expressions by running prepared actions on the sprites of a rig. setRig
 * comes first: it points rig_ and moves_ at the patient's parts and at a set of moves that is
 * built once per rig and kept until the rig's home positions change. Each timed expression marks
 * the face busy, starts its moves and arms normalExpression_ to end it. EyeRotation and
 * NormalEyeRotation stand apart from that cycle: they let eyes and ears follow a touch and then
 * send them home.
 */
#include "patient/FaceAnimator.h"

#include "app/Layout.h"
#include "patient/PatientLayout.h"
#include "toolkit/VekArray.h"
#include "toolkit/VekEaseBackInOut.h"
#include "toolkit/VekEaseBounce.h"
#include "toolkit/VekFrameAnimation.h"
#include "toolkit/VekJumpTo.h"
#include "toolkit/VekMoveTo.h"
#include "toolkit/VekScaleTo.h"
#include "toolkit/VekSequence.h"
#include "toolkit/VekString.h"

#include <engine/Engine.h>
#include <engine/TextureCache.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>

using engine::Point;

namespace {

// Offsets are canvas units; every target is home plus offset, so repeated expressions never drift.
Point offsetFrom(Point home, Point offset) { return home + layout::toPoints(offset); }

// Image patterns: the patient, then the eyelid frame or the brow variant.
constexpr const char* kEyelidL = "char%d_eye_ani_L_%d.png";
constexpr const char* kEyelidR = "char%d_eye_ani_R_%d.png";
constexpr const char* kEyebrowL = "char%d_eyebrow_L_%d.png";
constexpr const char* kEyebrowR = "char%d_eyebrow_R_%d.png";

// Every eyelid frame and brow variant the operations below show.
constexpr int kEyelidFrames[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16};
// A frame or variant used in buildMoves but absent from these two lists would still play, but
// setRig would not hold its image. Eyelid frames 11 and 12 are left out because no run shows them.
constexpr int kBrowVariants[] = {3, 5};

// The target is an absolute position, so a kept move ends at the same place wherever the sprite
// stands when it starts.
std::unique_ptr<engine::Action> moveTo(float duration, Point target) {
    return VekMoveTo::applyMove(duration, target.x, target.y);
}

// Eyelid frames: opening to rest, the blink (closes and opens twice, but the return at 0.4 s
// cuts it after the first close), closing, half closed, sad, confused.
constexpr std::initializer_list<int> kEyelidsOpen{2, 3, 4, 5};
constexpr std::initializer_list<int> kEyelidsBlink{6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5,
                                                   6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5};
constexpr std::initializer_list<int> kEyelidsClose{5, 4, 3, 2, 1};
constexpr std::initializer_list<int> kEyelidsSquint{13, 14, 15};
constexpr std::initializer_list<int> kEyelidsSad{1, 2, 3, 4, 5, 6};
constexpr std::initializer_list<int> kEyelidsConfused{16};

} // namespace

void FaceAnimator::setRig(PatientRig& rig) {
    // Set before anything else, because buildMoves and its helpers read the patient number and the
    // homes through rig_.
    rig_ = &rig;
    // A rig is recognised by its address, so it must stay where it is in memory for as long as
    // this animator may play it.
    auto face = std::find_if(faces_.begin(), faces_.end(), [&](const RigFace& kept) { return kept.rig == &rig; });
    if (face == faces_.end()) {
        engine::TextureCache& textures = engine::Engine::current().textureCache();
        // The homes are stored beside the moves made from them, so that a later call can tell
        // whether those moves still fit.
        RigFace made{&rig, rig.home, {}, buildMoves()};
        auto keep = [&](const char* images, int frame) {
            made.keptImages.push_back(
                textures.texture(VekString::stringWithFormat(images, rig.patient, frame).fetchstring()));
        };
        // Fourteen eyelid frames and two brow variants, left and right, make 32 images held per
        // rig, so changing a face in mid-expression need not wait for one to be decoded.
        for (int frame : kEyelidFrames) {
            keep(kEyelidL, frame);
            keep(kEyelidR, frame);
        }
        for (int variant : kBrowVariants) {
            keep(kEyebrowL, variant);
            keep(kEyebrowR, variant);
        }
        faces_.push_back(std::move(made));
        face = faces_.end() - 1;
    } else if (face->homes != rig.home) {
        // The targets inside the moves are absolute, so a rig that was placed anew needs new
        // moves. The images depend on the patient alone and stay.
        face->homes = rig.home;
        face->moves = buildMoves();
    }
    // Taken again on each call, because adding a face may move the entries of faces_ and leave an
    // earlier pointer dangling.
    moves_ = &face->moves;
}

FaceAnimator::Moves FaceAnimator::buildMoves() const {
    Moves moves;
    moves.earsRest = earMoves({0, 0});
    moves.earsRaised = earMoves({0, -10});
    moves.earsUp = earMoves({0, 5});
    moves.earsDown = earMoves({0, -5});

    moves.eyelidsOpen = eyelidRuns(kEyelidsOpen, 0.01f);
    // The 22 frames at 0.08 s would take 1.76 s. The return after 0.4 s leaves time for the first
    // five, 6 to 10, and the opening run then takes over.
    moves.eyelidsBlink = eyelidRuns(kEyelidsBlink, 0.08f);
    moves.eyelidsClose = eyelidRuns(kEyelidsClose, 0.01f);
    moves.eyelidsSquint = eyelidRuns(kEyelidsSquint, 0.01f);
    moves.eyelidsSad = eyelidRuns(kEyelidsSad, 0.01f);
    moves.eyelidsConfused = eyelidRuns(kEyelidsConfused, 0.01f);

    moves.browsNormal = browJumps(3, {0, 0}, {0, 0}, 0.1f, 10, 1);
    // Jump heights are passed on in window points, unlike the offsets, which offsetFrom converts.
    // Here 10 canvas units are converted by hand.
    moves.browsBlink = browJumps(5, {0, 0}, {0, 0}, 0.3f, 10 * layout::win().height / layout::kCanvas.height, 1);
    moves.browsLeftWink = browJumps(5, {5, -5}, {-5, -5}, 0.3f, 10, 1);
    moves.browsRightWink = browJumps(5, {5, 5}, {5, 5}, 0.3f, 10, 1);
    moves.browsHappy = browJumps(5, {0, 7}, {0, 7}, 0.05f, 5, 1);
    moves.browsSad = browJumps(5, {0, 0}, {0, 0}, 0.3f, 2, 2);
    moves.browsConfused = browJumps(5, {0, 0}, {0, 0}, 0.3f, 10, 1);

    moves.hairHappy = hairMoves({0, 5}, {0, 10});
    moves.hairSad = hairMoves({0, -3}, {0, 0});
    moves.hairConfused = hairMoves({0, -5}, {0, -5});

    // Called once per eye, so that left and right each get an action of their own instead of
    // sharing one.
    auto plainScale = [] { return Kept(VekScaleTo::applyScale(0.1f, layout::plainScaleX(), layout::plainScaleY())); };
    moves.eyeWhitesPlain = {plainScale(), plainScale()};
    // Eyes darting about; the return at 1.0 s cuts the last step short with its reset to home.
    auto dart = [](Point home, const Point (&offsets)[6]) {
        return Kept(VekSequence::applySequence(
            moveTo(0.2f, offsetFrom(home, offsets[0])), moveTo(0.2f, offsetFrom(home, offsets[1])),
            moveTo(0.2f, offsetFrom(home, offsets[2])), moveTo(0.2f, offsetFrom(home, offsets[3])),
            moveTo(0.2f, offsetFrom(home, offsets[4])), moveTo(0.2f, offsetFrom(home, offsets[5]))));
    };
    moves.eyeballsDart = {dart(rig_->home.eyeballL, {{-10, -5}, {-10, -3}, {-8, -8}, {10, -5}, {-12, -1}, {0, 0}}),
                          dart(rig_->home.eyeballR, {{-10, -5}, {-8, -3}, {-8, -7}, {10, -4}, {-12, -1}, {0, 0}})};
    moves.eyeballsHome = {Kept(moveTo(0.2f, rig_->home.eyeballL)), Kept(moveTo(0.2f, rig_->home.eyeballR))};
    return moves;
}

FaceAnimator::Pair FaceAnimator::eyelidRuns(std::initializer_list<int> frames, float delay) const {
    auto run = [&](const char* images) {
        VekArray names;
        for (int frame : frames) names.setObject(VekString::stringWithFormat(images, rig_->patient, frame));
        return Kept(VekFrameAnimation::applyFrame(delay, names));
    };
    return {run(kEyelidL), run(kEyelidR)};
}

// The back easing overshoots a little before it settles, so an ear swings past its target and
// comes to rest exactly on it.
FaceAnimator::Pair FaceAnimator::earMoves(Point offset) const {
    auto eased = [&](Point home) { return Kept(VekEaseBackInOut::applyAction(moveTo(0.2f, offsetFrom(home, offset)))); };
    return {eased(rig_->home.earL), eased(rig_->home.earR)};
}

// With a zero offset the brow hops on the spot and lands at home. The image names are made here
// too, so an expression formats no strings while it plays.
FaceAnimator::BrowJump FaceAnimator::browJumps(int variant, Point offsetL, Point offsetR, float duration, float height,
                                                int jumps) const {
    auto jump = [&](Point home, Point offset) {
        const Point target = offsetFrom(home, offset);
        return Kept(VekJumpTo::applyJump(duration, target.x, target.y, height, jumps));
    };
    return {VekString::stringWithFormat(kEyebrowL, rig_->patient, variant).fetchstring(),
            VekString::stringWithFormat(kEyebrowR, rig_->patient, variant).fetchstring(),
            {jump(rig_->home.eyebrowL, offsetL), jump(rig_->home.eyebrowR, offsetR)}};
}

FaceAnimator::HairMove FaceAnimator::hairMoves(Point hairOffset, Point hair2Offset) const {
    auto bounceTo = [](Point target) { return Kept(VekEaseBounce::applyEaseBounce(moveTo(0.1f, target))); };
    // A patient without a second hair part gets a null move here; hairMove tests the same
    // rig_->hair2 before it runs one.
    return {bounceTo(offsetFrom(rig_->home.hair, hairOffset)),
            rig_->hair2 ? bounceTo(offsetFrom(rig_->home.hair2, hair2Offset)) : nullptr};
}

void FaceAnimator::NormalExpression() {
    setBusy(0);
    earMove(moves_->earsRest);
    frameRunBoth(moves_->eyelidsOpen);
    // A dart or a glide home that is still running would move the eyeballs away again after
    // eyeballSet has placed them, so it is stopped first.
    stopEyeballs();
    eyeballSet({0, 0});
    browJumpBoth(moves_->browsNormal);
}

void FaceAnimator::EyeBlinkingExpression() {
    // Without this setting, an eyeball move under way goes on through the blink and overrides the
    // position that eyeballSet gives below.
    if (settings_.blinkStopsEyeballs) stopEyeballs();
    setBusy(1);
    frameRunBoth(moves_->eyelidsBlink);
    eyeballSet({0, -7});
    browJumpBoth(moves_->browsBlink);
    returnAfter(0.4f);
}

void FaceAnimator::LeftEyeCloseAnimation() {
    setBusy(1);
    earMove(moves_->earsRaised);
    // The left lid shuts in five frames of 0.01 s while the right one narrows in three. Both then
    // hold their last frame until the return at 0.8 s.
    frameRun(*rig_->eyelidL, moves_->eyelidsClose.left);
    frameRun(*rig_->eyelidR, moves_->eyelidsSquint.right);
    eyeballSet({0, -7});
    browJumpBoth(moves_->browsLeftWink);
    returnAfter(0.8f);
}

void FaceAnimator::RightEyeCloseAnimation() {
    setBusy(1);
    earMove(moves_->earsRaised);
    frameRun(*rig_->eyelidL, moves_->eyelidsSquint.left);
    frameRun(*rig_->eyelidR, moves_->eyelidsClose.right);
    eyeballSet({0, -7});
    browJumpBoth(moves_->browsRightWink);
    returnAfter(0.4f);
}

void FaceAnimator::HappyExpression() {
    setBusy(1);
    hairMove(moves_->hairHappy);
    earMove(moves_->earsUp);
    // Whites, lids and eyeballs all shift by the same 5 units, so the eye moves as one piece.
    eyeWhitesTo({0, 5});
    // Must come before frameRunBoth: eyelidsTo stops the lids' actions and would cancel a closing
    // run that had already begun.
    eyelidsTo({0, 5});
    frameRunBoth(moves_->eyelidsClose);
    eyeballSet({0, 5});
    browJumpBoth(moves_->browsHappy);
    returnAfter(1.0f);
}

void FaceAnimator::SadExpression() {
    setBusy(1);
    hairMove(moves_->hairSad);
    earMove(moves_->earsDown);
    // A zero offset is not idle here: it undoes the shift a happy face leaves on whites and lids,
    // which NormalExpression does not move back.
    eyeWhitesTo({0, 0});
    eyelidsTo({0, 0});
    frameRunBoth(moves_->eyelidsSad);
    eyeballSet({0, -5});
    browJumpBoth(moves_->browsSad);
    returnAfter(1.0f);
}

void FaceAnimator::ConfusedExpression() {
    setBusy(1);
    hairMove(moves_->hairConfused);
    earMove(moves_->earsRest);
    eyeWhitesTo({0, 0});
    eyelidsTo({0, 0});
    frameRunBoth(moves_->eyelidsConfused);
    // The darting replaces eyeballSet, so this loop also does that method's scale reset. The first
    // step starts from wherever the eyeball stands.
    for (auto [eyeball, dart] : {std::pair{rig_->eyeballL, &moves_->eyeballsDart.left},
                                 std::pair{rig_->eyeballR, &moves_->eyeballsDart.right}}) {
        eyeball->stopAllActions();
        eyeball->setScale(layout::meanScale());
        eyeball->runKeptAction(*dart);
    }
    browJumpBoth(moves_->browsConfused);
    returnAfter(1.0f);
}

// Positions are worked out from home on each call, so repeated touches never add up. A finger 100
// points right of the gaze centre asks for 5 points of eyeball travel, 6 for patient 1, while the
// ears drift 0.7 points per 100 the opposite way from their own centre.
void FaceAnimator::EyeRotation(Point lastTouch) {
    const engine::Size win = layout::win();
    const float hy = win.height / layout::kCanvas.height;
    // Patient 1's eyes sit higher in the head and follow a little faster.
    const bool first = rig_->patient == 1;
    const Point gazeCentre{win.width / 2, win.height / 2 - (first ? 350 : 250) * hy};
    const float gain = first ? 0.06f : 0.05f;
    rig_->eyeballL->setPosition(insideWhite(rig_->home.eyeballL + (lastTouch - gazeCentre) * gain, *rig_->eyeWhiteL));
    rig_->eyeballR->setPosition(insideWhite(rig_->home.eyeballR + (lastTouch - gazeCentre) * gain, *rig_->eyeWhiteR));
    const Point earDrift = (lastTouch - Point{win.width / 2, win.height / 2 + 50 * hy}) * 0.007f;
    rig_->earL->setPosition(rig_->home.earL - earDrift);
    rig_->earR->setPosition(rig_->home.earR - earDrift);
}

Point FaceAnimator::insideWhite(Point eyeball, const engine::Sprite& white) const {
    // The lids are drawn over the eye alone, so nothing round the eye hides an iris that strays
    // past the white: a finger far off leaves it at the white's edge, looking that way.
    const layout::PatientLook& look = layout::findPatient(rig_->patient)->look;
    const float iris = layout::irisRadius(look.eyeWidth, look.eyeHeight) * layout::meanScale();
    // How far the iris centre may go from the white's centre before the iris crosses the edge. The
    // iris has to be smaller than half the white on both axes, or the division below loses its
    // meaning.
    const float reachX = look.eyeWidth / 2 * layout::plainScaleX() - iris;
    const float reachY = look.eyeHeight / 2 * layout::plainScaleY() - iris;
    const Point off = eyeball - white.position();
    // The distance measured against an ellipse with those two reaches, where 1 is its edge. With
    // reaches of 10 and 6, an offset of (15, 0) gives 1.5 and is shrunk to (10, 0), which keeps
    // its direction.
    const float spread = std::hypot(off.x / reachX, off.y / reachY);
    return spread <= 1 ? eyeball : white.position() + off * (1 / spread);
}

// The finger has lifted: the eyeballs glide home in 0.2 s from wherever the touch left them, while
// the ears jump home or stay, as the settings say.
void FaceAnimator::NormalEyeRotation() {
    stopEyeballs();
    if (settings_.earsOnRelease == EarsOnRelease::StopAndHome) {
        rig_->earL->stopAllActions();
        rig_->earR->stopAllActions();
    }
    // With a setting other than StopAndHome or Stay, an ear action still running is not stopped
    // and can move the ear off again.
    if (settings_.earsOnRelease != EarsOnRelease::Stay) {
        rig_->earL->setPosition(rig_->home.earL);
        rig_->earR->setPosition(rig_->home.earR);
    }
    rig_->eyeballL->runKeptAction(moves_->eyeballsHome.left);
    rig_->eyeballR->runKeptAction(moves_->eyeballsHome.right);
}

void FaceAnimator::setBusy(int busy) {
    // When busy is not tracked, expressionBusy keeps whatever value it had, so it says nothing
    // about a running expression.
    if (settings_.tracksBusy) expressionBusy = busy;
}

void FaceAnimator::stopEyeballs() {
    rig_->eyeballL->stopAllActions();
    rig_->eyeballR->stopAllActions();
}

void FaceAnimator::frameRun(engine::Sprite& eyelid, const Kept& run) {
    // Two frame runs on one lid would both keep changing its image, so the old one ends before the
    // new one starts.
    eyelid.stopAllActions();
    eyelid.runKeptAction(run);
}

void FaceAnimator::frameRunBoth(const Pair& runs) {
    frameRun(*rig_->eyelidL, runs.left);
    frameRun(*rig_->eyelidR, runs.right);
}

void FaceAnimator::earMove(const Pair& moves) {
    for (auto [ear, move] : {std::pair{rig_->earL, &moves.left}, std::pair{rig_->earR, &moves.right}}) {
        ear->stopAllActions();
        ear->runKeptAction(*move);
    }
}

// Places the eyeballs at once and stops nothing; a caller that may find them in motion has to call
// stopEyeballs first. The mean scale is the one insideWhite uses for the iris radius.
void FaceAnimator::eyeballSet(Point offset) {
    for (auto [eyeball, home] :
         {std::pair{rig_->eyeballL, rig_->home.eyeballL}, std::pair{rig_->eyeballR, rig_->home.eyeballR}}) {
        eyeball->setScale(layout::meanScale());
        eyeball->setPosition(offsetFrom(home, offset));
    }
}

void FaceAnimator::browJumpBoth(const BrowJump& jump) {
    for (auto [brow, image, move] : {std::tuple{rig_->eyebrowL, &jump.imageL, &jump.jumps.left},
                                     std::tuple{rig_->eyebrowR, &jump.imageR, &jump.jumps.right}}) {
        brow->stopAllActions();
        // setRig has already asked the texture cache for this image, so the swap happens together
        // with the start of the jump.
        brow->setTexture(*image);
        brow->runKeptAction(*move);
    }
}

void FaceAnimator::hairMove(const HairMove& move) {
    rig_->hair->stopAllActions();
    rig_->hair->runKeptAction(move.hair);
    if (rig_->hair2) {
        rig_->hair2->stopAllActions();
        rig_->hair2->runKeptAction(move.hair2);
    }
}

void FaceAnimator::eyeWhitesTo(Point offset) {
    for (auto [white, home, scale] :
         {std::tuple{rig_->eyeWhiteL, rig_->home.eyeWhiteL, &moves_->eyeWhitesPlain.left},
          std::tuple{rig_->eyeWhiteR, rig_->home.eyeWhiteR, &moves_->eyeWhitesPlain.right}}) {
        white->stopAllActions();
        white->runKeptAction(*scale);
        // The kept action changes the scale alone, so the position can be set directly while it
        // runs.
        white->setPosition(offsetFrom(home, offset));
    }
}

// Halts any frame run on the lids as well as moving them, so a new run has to be started after
// this call.
void FaceAnimator::eyelidsTo(Point offset) {
    for (auto [eyelid, home] :
         {std::pair{rig_->eyelidL, rig_->home.eyelidL}, std::pair{rig_->eyelidR, rig_->home.eyelidR}}) {
        eyelid->stopAllActions();
        eyelid->setPosition(offsetFrom(home, offset));
    }
}

void FaceAnimator::returnAfter(float seconds) { normalExpression_.scheduleOnce(seconds); }
