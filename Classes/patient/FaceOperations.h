#pragma once

#include "patient/FaceAnimator.h"
#include "patient/FaceSettings.h"

#include <utility>

// Gives a screen that shows a patient the face operations under the names its rules use, each
// forwarded to one FaceAnimator. Every one takes the scheduler's dt (and ignores it), so a
// screen can run it at once or schedule it: schedule(&FaceOperations::HappyExpression, 5).
// The screen points the face at its rig with face.setRig once the rig is built.
template <class Shell>
class FaceOperations : public Shell {
public:
    template <class... ShellArgs>
    explicit FaceOperations(FaceSettings settings, ShellArgs&&... shellArgs)
        : Shell(std::forward<ShellArgs>(shellArgs)...), face(SceneOperation::of<&FaceOperations::NormalExpression>(*this), settings) {}

    void NormalExpression(float = 0) { face.NormalExpression(); }
    void EyeBlinkingExpression(float = 0) { face.EyeBlinkingExpression(); }
    void HappyExpression(float = 0) { face.HappyExpression(); }
    void SadExpression(float = 0) { face.SadExpression(); }
    void ConfusedExpression(float = 0) { face.ConfusedExpression(); }
    void LeftEyeCloseAnimation(float = 0) { face.LeftEyeCloseAnimation(); }
    void RightEyeCloseAnimation(float = 0) { face.RightEyeCloseAnimation(); }
    void EyeRotation() { face.EyeRotation(this->lastTouch); }
    void NormalEyeRotation() { face.NormalEyeRotation(); }

    // The patient's blink every 5 s.
    void startBlinking() { this->schedule(&FaceOperations::EyeBlinkingExpression, 5.0f); }
    void stopBlinking() { this->unschedule(&FaceOperations::EyeBlinkingExpression); }

    FaceAnimator face;
};
