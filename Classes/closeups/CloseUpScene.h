#pragma once

#include "app/GameScene.h"
#include "app/Keys.h"
#include "closeups/InjectionSet.h"
#include "toolkit/VekArray.h"
#include "treatment/CompletionBurst.h"
#include "treatment/HintCard.h"
#include "treatment/ToolShelf.h"

#include <engine/Action.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>

#include <layout/CloseUps.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

// Where the two close-ups of phase three differ in what they share.
struct CloseUpRow {
    SceneRow scene;
    // The progress key of each target, 0..11.
    keys::ProgressKey clearedKey;
    // Where the five tools stand, tags 1..5 in shelf order.
    std::span<const layout::closeups::ToolSpots, 5> toolSpots;
    // The ointment's sprite in the hand.
    const char* ointmentInHand;
    InjectionSettings injection;
    // The blast frames "...%d.png", 1..15.
    const char* germBlastFrames;
    // How long one germ blast keeps the next one off.
    float germBlastBlockSeconds;
    // From the completion check to the finish burst.
    float finishDelaySeconds;
    // The debug line of every finger move, given the touch's x and y.
    const char* moveLogFormat;
};

// What both close-ups of phase three share: twelve targets, each remembered by a key once
// cleared; a shelf of five tools in a touch-down menu with its hint bubble and tool sounds; the
// injection set; the germ blast; the finish burst and the way back to phase three. A finger move
// works the tool that is out and lifting the finger puts it back, then checks for the finish.
// Each close-up builds these at its own points and adds what its tools do to its targets.
class CloseUpScene : public GameScene {
public:
    static constexpr int kTargets = 12;
    // Tool tags, in shelf order.
    static constexpr int kSuction = 1, kInjection = 2, kLaser = 3, kOintment = 4, kGermKiller = 5;
    // The tool sounds' kinds run 1..kToolSoundKinds.
    static constexpr int kToolSoundKinds = 6;

    explicit CloseUpScene(CloseUpRow row);

    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    // A tool button, on touch-down: the shelf's shared steps, then the tool's own.
    void ActionOnPanel(engine::MenuItem* sender);
    // The tool sounds: 1 suction, 3 laser, 5 germ killer, 6 zoomer, looping; 4 ointment once.
    void SoundSFX(int kind);
    // The hint bubble slides in as the shelf hands a tool out; this sends it away again.
    void HideHint();
    void EnabledTool();
    void DisabledTool();
    // A germ blast has run its course: the next may come.
    void EnabledMove(float dt);
    void StageCompleteParticle(float dt);
    void BackNavigation(float dt);
    // The back button: the waiting phase three shows again.
    void BackAction(engine::MenuItem* sender);

    // Germs 0..4 and injuries 5..11, by key number.
    std::array<engine::Sprite*, kTargets> targets{};
    ToolShelf shelf;
    HintCard hint;
    InjectionSet injection;
    CompletionBurst clearBurst;
    CompletionBurst finishBurst;
    engine::MenuItem* backButton = nullptr;
    bool toolsDisabled = false;
    bool stageComplete = false;
    bool germBlasting = false;
    // The blast frames, kept for the scene's life.
    VekArray germBlastAnimation;
    // Each target's blast, built with the scene, so that a blast on a tap builds nothing.
    std::array<std::shared_ptr<engine::Action>, kTargets> germBlasts;
    // The tool sprites in the hand, shown while their tool is out.
    engine::Sprite* suctionCursor = nullptr;
    engine::Sprite* syringeBody = nullptr;
    engine::Sprite* laserGun = nullptr;
    engine::Sprite* laserBeam = nullptr;
    engine::Sprite* ointmentTube = nullptr;
    engine::Sprite* germKiller = nullptr;

    static ToolSound toolSound(int kind);
    bool isCleared(int key) const;
    // All twelve keys, read in order up to the first that is not set.
    bool allTargetsCleared() const;

protected:
    // A tool's working end: a box with its lower left corner at a canvas offset from a point
    // (in points) of the tool's bounding box, its size in canvas units.
    static engine::Rect tipBox(engine::Point from, const layout::closeups::TipBox& box);
    // A canvas height in points, to compare touches and nodes with.
    static float pointsY(float canvasY);

    // After the shelf's shared steps of taking tool `tag` out.
    virtual void onToolPicked(int tag) = 0;
    // A finger move, before the tool that is out works.
    virtual void onFingerMoved() {}
    // The finger lifted, before the tool goes back.
    virtual void onFingerLifted() {}
    // What each tool does where the finger is now.
    virtual void useSuction() = 0;
    virtual void useSyringe() = 0;
    virtual void useLaser() = 0;
    virtual void useOintment() = 0;
    virtual void useGermKiller() = 0;
    // Every target is cleared and the finish is scheduled.
    virtual void onAllCleared() = 0;

    // Targets with the mean scale, keys from `firstKey` on, added now in order.
    void addTargets(std::span<const layout::closeups::Target> rows, int firstKey);
    // Targets cleared on an earlier visit go to OUTXY.
    void hideClearedTargets();
    // The hint bubble, off to the right until a tool is taken.
    void buildHint();
    // The tool menu at the origin and the sprites in the hand: the suction cursor, the syringe,
    // the laser gun and its beam, the ointment tube and the germ killer, in the rows' order.
    void buildShelf();
    // The syringe set, clear until an injection starts.
    void buildInjection();
    void buildGermBlast();
    // A stopped burst, out of sight until it is placed.
    void buildParkedBurst(CompletionBurst& burst, const char* particleFile);
    void addBackButton();
    // Stopped, in the middle of the canvas.
    void buildFinishBurst();

    void setCleared(int key);
    // The usual end of a target: the burst there, its sound, the target to OUTXY, its key set.
    void clearTarget(int key, CompletionBurst& burst);
    // Germ `key` bursts apart and leaves; blasts are blocked for a while. False while blocked.
    bool blastGerm(int key);
    // The laser's beam breathes while the laser is out: down to `squash` of its height and back,
    // `seconds` each way. Built with the scene; pulseLaserBeam starts it over.
    void buildLaserPulse(float seconds, float squash);
    void pulseLaserBeam();
    // Schedules the finish when every target is cleared; true then.
    bool scheduleFinishIfCleared();
    // An injection starts: the syringe leaves the hand for the shelf, the tools wait, its sound plays.
    void beginInjection();
    // The injection is over: the set clears and the syringe goes back on the shelf.
    void endInjection();

private:
    // The five tools at their places, with the ointment's sprite in the hand.
    static std::vector<ToolRow> toolRows(std::span<const layout::closeups::ToolSpots, 5> spots, const char* ointmentInHand);
    // The tool that is out goes back, unless an injection is under way (the syringe set stays on
    // screen, finger or not); then the finish check.
    void putToolBack();

    CloseUpRow row_;
    std::shared_ptr<engine::Action> laserPulse_;
};
