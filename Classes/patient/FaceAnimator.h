#pragma once

#include "patient/FaceSettings.h"
#include "patient/PatientRig.h"
#include "patient/SceneOperation.h"

#include <engine/Point.h>
#include <engine/Sprite.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The patient's living face: blinks, eyes that follow the finger, and short expressions that
// end with a scheduled return to rest. A scene holds one, names its own operations after these
// and forwards each in one line; the return is the scene's own NormalExpression operation, so
// its timer lives on the scene's layer and a pending return is never postponed.
class FaceAnimator {
public:
    FaceAnimator(SceneOperation normalExpression, FaceSettings settings)
        : normalExpression_(std::move(normalExpression)), settings_(settings) {}

    // The patient the operations move from now on; set once the rig is built (the chooser
    // switches between four). Every eyelid frame and brow the operations show is loaded the
    // first time and kept, so no expression decodes an image, and the actions are built then
    // and kept for as long as the rig's homes stay where they were, so switching back to a
    // patient builds nothing.
    void setRig(PatientRig& rig);

    void NormalExpression();
    void EyeBlinkingExpression();
    void LeftEyeCloseAnimation();
    void RightEyeCloseAnimation();
    void HappyExpression();
    void SadExpression();
    void ConfusedExpression();
    // The eyes (and, against them, the ears) follow a touch in world coordinates.
    void EyeRotation(engine::Point lastTouch);
    void NormalEyeRotation();

    // 1 while an expression shows, 0 at rest; stays 0 in scenes that do not track it.
    int expressionBusy = 0;

private:
    using Kept = std::shared_ptr<engine::Action>;
    // One action each for the parts on the left and on the right of the face.
    struct Pair {
        Kept left, right;
    };
    // A brow jump and the brow images it shows.
    struct BrowJump {
        std::string imageL, imageR;
        Pair jumps;
    };
    // hair2 moves only on the patient who has it.
    struct HairMove {
        Kept hair, hair2;
    };
    // Every action the operations run, built for the rig once and re-run from the start, so
    // an expression allocates nothing.
    struct Moves {
        Pair earsRest, earsRaised, earsUp, earsDown;
        Pair eyelidsOpen, eyelidsBlink, eyelidsClose, eyelidsSquint, eyelidsSad, eyelidsConfused;
        BrowJump browsNormal, browsBlink, browsLeftWink, browsRightWink, browsHappy, browsSad, browsConfused;
        HairMove hairHappy, hairSad, hairConfused;
        Pair eyeWhitesPlain, eyeballsDart, eyeballsHome;
    };

    Moves buildMoves() const;
    Pair eyelidRuns(std::initializer_list<int> frames, float delay) const;
    Pair earMoves(engine::Point offset) const;
    BrowJump browJumps(int variant, engine::Point offsetL, engine::Point offsetR, float duration, float height,
                       int jumps) const;
    HairMove hairMoves(engine::Point hairOffset, engine::Point hair2Offset) const;

    // The eyeball's position moved, if need be, towards the eye white's centre until the iris
    // lies inside the white.
    engine::Point insideWhite(engine::Point eyeball, const engine::Sprite& white) const;
    void setBusy(int busy);
    void stopEyeballs();
    void frameRun(engine::Sprite& eyelid, const Kept& run);
    void frameRunBoth(const Pair& runs);
    void earMove(const Pair& moves);
    void eyeballSet(engine::Point offset);
    void browJumpBoth(const BrowJump& jump);
    void hairMove(const HairMove& move);
    void eyeWhitesTo(engine::Point offset);
    void eyelidsTo(engine::Point offset);
    void returnAfter(float seconds);

    // What the operations need of one patient, kept per rig.
    struct RigFace {
        PatientRig* rig;
        RigHomes homes; // where the parts rested when the moves were built
        std::vector<std::shared_ptr<engine::Texture>> keptImages;
        Moves moves;
    };

    PatientRig* rig_ = nullptr;
    std::vector<RigFace> faces_;
    const Moves* moves_ = nullptr;
    SceneOperation normalExpression_;
    FaceSettings settings_;
};
