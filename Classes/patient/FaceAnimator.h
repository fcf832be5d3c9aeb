#pragma once

#include "patient/FaceSettings.h"
#include "patient/PatientRig.h"
#include "patient/SceneOperation.h"

#include <engine/Point.h>
#include <engine/Sprite.h>

#include <initializer_list>
#include <memory>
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
    // switches between four). Every eyelid frame and brow the operations show is loaded now
    // and kept while this patient is shown, so no expression decodes an image.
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
    void setBusy(int busy);
    void stopEyeballs();
    void frameRun(engine::Sprite& eyelid, const char* images, std::initializer_list<int> frames, float delay);
    void frameRunBoth(std::initializer_list<int> frames, float delay);
    void earMove(engine::Point offset);
    void eyeballSet(engine::Point offset);
    void browJump(engine::Sprite& brow, const char* images, engine::Point home, int variant, engine::Point offset,
                  float duration, float height, int jumps);
    void browJumpBoth(int variant, engine::Point offset, float duration, float height, int jumps);
    void hairMove(engine::Point hairOffset, engine::Point hair2Offset);
    void eyeWhitesTo(engine::Point offset);
    void eyelidsTo(engine::Point offset);
    void returnAfter(float seconds);

    PatientRig* rig_ = nullptr;
    std::vector<std::shared_ptr<engine::Texture>> keptImages_;
    SceneOperation normalExpression_;
    FaceSettings settings_;
};
