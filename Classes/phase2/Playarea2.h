#pragma once

#include "phase2/BandaidPicker.h"
#include "phase2/HealingClock.h"
#include "treatment/CompletionBurst.h"
#include "treatment/HintCard.h"
#include "treatment/ToolShelf.h"
#include "treatment/TreatmentScene.h"
#include "treatment/VoiceLines.h"

#include <engine/Action.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>

#include <layout/Playarea2.h>

#include <array>
#include <iterator>
#include <memory>

// The second treatment phase: drill the chocolates off the teeth, lay a band-aid on the scar
// and wait out the healing clock, ice the swelling, pluck the glass pieces onto the hand plate,
// whiten the teeth. Each trouble cleared is written to its key at once and stays gone on later
// visits; what finished in this visit lives in the stage flags.
class Playarea2 : public SceneBase<Playarea2, TreatmentScene> {
public:
    static constexpr int kDrillTag = 101;
    static constexpr int kBandaidTag = 102;
    static constexpr int kIceTag = 103;
    static constexpr int kTweezersTag = 104;
    static constexpr int kWhitenerTag = 105;
    // Glass pieces are numbered by their keys.
    static constexpr int kFirstGlass = 4;
    static constexpr int kGlassPieces = static_cast<int>(std::size(layout::playarea2::kGlassOnTongue));

    Playarea2();

    // The shelf buttons, on touch-down: the tool of the sender's tag comes out.
    void ActionOnPanel(engine::MenuItem* sender);
    // The forward button; ignored while the picker or the clock holds the scene.
    void ActionOnButton(engine::MenuItem* sender);
    // Says line vocalStep; a new line cuts off the last.
    void PlayVocal(float dt = 0);
    // Scheduled once, 0.3 s after the scene starts.
    void OpeningLine(float dt = 0);
    void ActionOnHint(int n);
    void HideHint();
    void StageCompleteParticle();
    void AllVariableInitialization();

    // The scar's beats: the picker, a design flying onto the scar, the clock, the peeling.
    void ShowBandaidLayer();
    void HideBandaidLayer();
    void ActionOnBandaid(engine::MenuItem* sender);
    void EnabledClockLayer(float dt = 0);
    void DisabledClockLayer(float dt = 0);

    // Whether the tool of this tag is being dragged.
    bool toolActive(int tag) const { return tools.isActive(tag); }
    // Glass piece 4, 5 or 6: on the tongue, in the tweezers, and its state.
    engine::Sprite*& glassOnTongue(int piece) { return glassPiece[glassIndex(piece)]; }
    engine::Sprite*& glassHeld(int piece) { return heldGlass[glassIndex(piece)]; }
    int& glassStateOf(int piece) { return glassState[glassIndex(piece)]; }

    ToolShelf tools;
    engine::Sprite* shelf = nullptr;
    engine::MenuItem* drillButton = nullptr;
    engine::MenuItem* bandaidButton = nullptr;
    engine::MenuItem* iceButton = nullptr;
    engine::MenuItem* tweezersButton = nullptr;
    engine::MenuItem* whitenerButton = nullptr;

    // In the hand.
    engine::Sprite* drill = nullptr;
    engine::Sprite* drillSpin = nullptr;
    engine::Sprite* bandaidCursor = nullptr;
    engine::Sprite* ice = nullptr;
    engine::Sprite* tweezers = nullptr;
    engine::Sprite* whitener = nullptr;
    engine::Sprite* whitenerRing = nullptr;
    // The scene's own: the band-aid on the scar, the tray, the pieces in the tweezers.
    engine::Sprite* appliedBandaid = nullptr;
    engine::Sprite* handPlate = nullptr;
    std::array<engine::Sprite*, kGlassPieces> heldGlass{};

    // The troubles.
    std::array<engine::Sprite*, std::size(layout::playarea2::kCandies)> candy{};
    engine::Sprite* bandaidScar = nullptr;
    engine::Sprite* swelling = nullptr;
    std::array<engine::Sprite*, kGlassPieces> glassPiece{};
    engine::Sprite* whiteTeeth = nullptr;

    // Per piece: 0 on the tongue, 1 in the tweezers, 2 taken away.
    std::array<int, kGlassPieces> glassState{};
    int holdingGlass = 0;
    bool candiesDone = false;
    bool swellingDone = false;
    bool glassDone = false;
    bool whiteningDone = false;
    bool bandaidChosen = false;
    int vocalStep = 0;
    int iceSoundOn = 0;
    // 1 while the picker or the clock holds the scene.
    int sceneLocked = 0;

    VoiceLines voice;
    HintCard hint;
    CompletionBurst completionBurst;
    BandaidPicker picker;
    HealingClock clock;

protected:
    bool build() override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    static std::size_t glassIndex(int piece) { return static_cast<std::size_t>(piece - kFirstGlass); }
    void DesignInjury();
    void DesignPanelItem();
    void DesignHint();
    void DesignUsedTool();
    void setButtonsEnabled(bool enabled);
    void say(int line);
    void markTreated(int key);
    bool treated(int key) const;

    // Move steps, by tool.
    void moveDrill();
    void moveBandaid();
    void moveIce(const engine::Touch& touch);
    void moveTweezers();
    void moveWhitener();
    // Release steps besides the common one.
    void releaseIce();
    void releaseTweezers();

    // The tray coming for the used band-aid and both leaving, built with the scene.
    void buildBandaidExit();
    std::shared_ptr<engine::Action> plateFetchesBandaid_;
    std::shared_ptr<engine::Action> bandaidLeaves_;
};
