#pragma once

#include <engine/Action.h>

namespace engine {

// Plays an action with its progress reshaped by a curve.
class EaseAction : public Action {
public:
    enum class Curve { BackIn, BackOut, BackInOut, Bounce };

    EaseAction(Curve curve, ActionPtr inner);
    static std::unique_ptr<EaseAction> create(Curve curve, ActionPtr inner) {
        return std::make_unique<EaseAction>(curve, std::move(inner));
    }
    static float apply(Curve curve, float progress);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    Curve curve_;
    ActionPtr inner_;
};

} // namespace engine
