#pragma once

#include "toolkit/VekArray.h"
#include "treatment/CompletionBurst.h"
#include "treatment/HintCard.h"
#include "treatment/ToolShelf.h"
#include "treatment/TreatmentScene.h"
#include "treatment/VoiceLines.h"

#include <engine/Action.h>
#include <engine/MenuItem.h>
#include <engine/ParticleSystem.h>
#include <engine/Sprite.h>

#include <layout/Playarea1.h>

#include <array>
#include <iterator>
#include <memory>

// The first treatment phase: spray, tongue cleaner, germ killer, toothbrush, mucus suction.
// Foam, water, sores, germs and the mucus blob lie in and around the open mouth; each tool,
// taken from the shelf, treats its trouble while the finger drags it there.
class Playarea1 : public SceneBase<Playarea1, TreatmentScene> {
public:
    // Shelf tags of the five tools.
    static constexpr int kSpray = 101;
    static constexpr int kTongueCleaner = 102;
    static constexpr int kGermKiller = 103;
    static constexpr int kToothbrush = 104;
    static constexpr int kSuction = 105;

    Playarea1();

    void AllVariableInitialization();
    void DesignPanelItem();
    void DesignUsedTool();
    void DesignHint();
    void ActionOnPanel(engine::MenuItem* sender);
    void ActionOnHint(int n) { hint.show(n); }
    void HideHint() { hint.hide(); }
    void PlayVocal(float dt = 0);
    void EnabledMove(float dt);

    engine::Sprite* neckHolder = nullptr;
    engine::Sprite* shelf = nullptr;
    engine::ParticleSystem* waterSpray = nullptr;
    engine::Sprite* mouthWater = nullptr;
    std::array<engine::Sprite*, std::size(layout::playarea1::kGerms)> germs{};
    std::array<engine::Sprite*, std::size(layout::playarea1::kSores)> sores{};
    engine::Sprite* mucusBlob = nullptr;
    // The germ blast's frames, kept for the life of the scene.
    VekArray germBlast;
    // Each germ's blast and its leaving a moment later, built with the scene, so that killing a
    // germ builds nothing.
    struct GermKill {
        std::shared_ptr<engine::Action> blast, leave;
    };
    std::array<GermKill, std::size(layout::playarea1::kGerms)> germKills;
    std::array<engine::Sprite*, std::size(layout::playarea1::kBubbles)> bubbles{};

    ToolShelf tools;
    HintCard hint;
    VoiceLines voice;
    CompletionBurst completionBurst;

    int toolSoundPlaying = 0;
    int vocalStep = 0;
    int germKillCooldown = 0;
    bool foamComplete = false;
    bool rinseDone = false;
    bool thanksPlayed = false;
    bool soresDone = false;
    bool germsDone = false;
    bool brushDone = false;
    bool suctionDone = false;

protected:
    bool build() override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void addMouth();
    void addBubbles();
    void restoreProgress();
    void lineOnPick(int tag);
    void faceOnPick(int tag);

    void spray();
    void cleanTongue(const engine::Touch& touch);
    void killGerms();
    void brush(const engine::Touch& touch);
    void suck();
    void releaseTool(int tag);

    bool allBubblesAtMost(int opacity) const;
    void thankForTheRinse();
    // Pauses or resumes the tool sound as the drag speeds up and slows down.
    void toggleToolSound(bool resume);
};
