/*
 * Sets up the second treatment scene and handles its buttons and spoken lines; the tool drags and
 * the scar's band-aid sequence are further methods of the same class. build() creates the sprites,
 * moves away troubles whose keys are already stored, then fills the shelf and connects the hint
 * card, picker and clock. A press on a shelf item goes to ActionOnPanel(), which takes the tool
 * out and may start an expression and a spoken line; the touch handlers then move that tool until
 * the finger lifts. Stored keys carry progress between visits, while the stage flags cover only
 * the current one.
 */
#include "phase2/Playarea2.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "phase2/Phase2Rows.h"
#include "toolkit/VekArray.h"
#include "toolkit/VekFrameAnimation.h"
#include "toolkit/VekString.h"
#include "treatment/ClearedItems.h"

#include <engine/CompositeActions.h>
#include <engine/Engine.h>
#include <engine/IntervalActions.h>

#include <layout/Playarea2.h>
#include <layout/TreatmentRoom.h>

#include <algorithm>

namespace {

namespace table = layout::playarea2;

// The shelf's items and every tool's sprite one above the shelf, drawn in the order they are
// added: the tray first, the laid band-aid after the drill, the pieces after the ice.
constexpr ShelfSettings kShelf{.menuZ = 1, .inHandZ = 1};
// Equal to the in-hand z on purpose: with the same z, the moment a sprite is added decides what
// covers what, which DesignUsedTool() relies on.
constexpr int kSceneToolZ = kShelf.inHandZ;
constexpr int kBurstZ = 1000;
constexpr int kOverlayZ = 100000;

constexpr HintSettings kHint{.cardImages = table::kHintCardImages};

engine::UserDefaults& store() { return engine::Engine::current().userDefaults(); }

// Phase two's own teeth: white only when brushed in phase one and whitened here; one of the two
// gives the brushed picture (whitened alone, it is moved away and the white teeth show).
std::string teethOfThisPhase() {
    // Key 9 is the one moveWhitener() stores once the stained teeth have faded.
    const bool whitened = store().getBool(keys::playArea2Injury(9));
    const bool brushed = store().getBool(keys::IsDoneBrush);
    if (whitened && brushed) return "OpenMouth_part04-white-teeth.png";
    if (whitened || brushed) return "OpenMouth_part04-brush-teeth.png";
    return "OpenMouth_part04-bad-teeth.png";
}

std::unique_ptr<engine::Action> drillAnimation() {
    VekArray frames;
    frames.setObject(VekString("btn06-dent-dust-remover-ani02.png"));
    frames.setObject(VekString("btn06-dent-dust-remover-ani01.png"));
    return engine::RepeatForever::create(VekFrameAnimation::applyFrame(0.1f, frames));
}

} // namespace

Playarea2::Playarea2()
    : SceneBase(TreatmentRow{.face = kPlayarea2Face, .moveLog = "POSX*%.0f,POSY*%.0f"},
                SceneRow{.className = "Playarea2", .analyticsScreen = "Pellwick_Playarea2", .overlay = &lng5}, 2),
      tools(kShelf, phase2ToolRows()), voice(phase2Lines()) {}

// The order of calls matters here. Mouth parts and troubles stack as they are added, and later
// steps use pointers that earlier ones fill.
bool Playarea2::build() {
    enableInput(true);
    AllVariableInitialization();
    // AllVariableInitialization() leaves these two alone, so they are reset here.
    iceSoundOn = 0;
    holdingGlass = 0;
    scheduleOnce(&Playarea2::OpeningLine, 0.3f);

    addPatient();
    addPlainSprite("neck-holder.png", layout::treatment::kNeckHolder);
    shelf = addPlainSprite("Phase1_self.png", layout::treatment::kShelf);
    shelf->setScaleY(layout::plainScaleY() * layout::treatment::kShelfStretchY);

    mouth.addMouthPart5(*this);
    // Under the stained teeth, showing through as they fade.
    whiteTeeth = addPlainSprite("OpenMouth_part04-white-teeth.png", OpenMouth::kInside);
    mouth.addTeethOverlay(*this, teethOfThisPhase());
    mouth.addMouthPart3And2(*this, rig.patient);
    mouth.addMouthPart1(*this);

    // Has to follow addTeethOverlay(), because the overlay is one of the troubles that may be
    // moved away.
    DesignInjury();
    picker.build(*this, kOverlayZ, [this](engine::MenuItem* sender) { ActionOnBandaid(sender); });
    addForwardButton();
    // Phase two's own press, which the picker and the clock can refuse.
    forwardButton->setCallback([this](engine::MenuItem* sender) { ActionOnButton(sender); });
    DesignPanelItem();
    DesignHint();
    DesignUsedTool();
    clock.build(*this, kOverlayZ);
    buildBandaidExit();

    startBlinking();
    addPhaseShell();
    addMenuButton();
    // Both buttons are dereferenced here, so this must stay after addForwardButton() and
    // addMenuButton().
    hint.clears(*forwardButton, HintClears::FadeAndDisable);
    hint.clears(*menuButtonMenu, HintClears::Park, kMenuButtonAt);
    return true;
}

void Playarea2::AllVariableInitialization() {
    candiesDone = swellingDone = glassDone = whiteningDone = bandaidChosen = false;
    sceneLocked = 0;
    face.expressionBusy = 0;
}

void Playarea2::DesignInjury() {
    // The index is also the candy's key, while the image numbers start at one: index 0 loads
    // candy01.png and is stored under key 0.
    for (std::size_t i = 0; i < candy.size(); ++i)
        candy[i] = addPlainSprite(VekString::stringWithFormat("candy0%d.png", static_cast<int>(i) + 1).fetchstring().c_str(),
                                  table::kCandies[i]);
    bandaidScar = addPlainSprite("Bandaid Injury.png", table::kScar);
    swelling = addPlainSprite("swelling.png", table::kSwelling);
    glassOnTongue(4) = addPlainSprite("glass01.png", table::kGlassOnTongue[0]);
    glassOnTongue(5) = addPlainSprite("glass02.png", table::kGlassOnTongue[1]);
    glassOnTongue(6) = addPlainSprite("glass02.png", table::kGlassOnTongue[2]);
    // Pairs each trouble with its key: 0 to 3 candies, 4 to 6 glass, 7 swelling, 8 scar, 9 stained
    // teeth. The numbers must agree with those passed to markTreated(), or a cleared trouble would
    // come back and another would vanish in its place.
    moveClearedAway(&keys::playArea2Injury, {{0, candy[0]},
                                            {1, candy[1]},
                                            {2, candy[2]},
                                            {3, candy[3]},
                                            {8, bandaidScar},
                                            {7, swelling},
                                            {4, glassOnTongue(4)},
                                            {5, glassOnTongue(5)},
                                            {6, glassOnTongue(6)},
                                            {9, mouth.teethOverlay}});
}

void Playarea2::DesignPanelItem() {
    tools.buildItems(*this, [this](engine::MenuItem* sender) { ActionOnPanel(sender); }, &hint);
    drillButton = tools.item(kDrillTag);
    bandaidButton = tools.item(kBandaidTag);
    iceButton = tools.item(kIceTag);
    tweezersButton = tools.item(kTweezersTag);
    whitenerButton = tools.item(kWhitenerTag);
}

void Playarea2::DesignHint() { hint.build(*this, kHint); }

void Playarea2::DesignUsedTool() {
    // The raw pointer is taken before the move, because addChild() receives the ownership and
    // leaves the local pointer empty. The pointer returned is for use only and must not be
    // deleted.
    auto addSceneTool = [this](const char* image, engine::Point at) {
        auto sprite = engine::Sprite::create(image);
        sprite->setScale(layout::plainScaleX(), layout::plainScaleY());
        sprite->setPosition(at);
        engine::Sprite* added = sprite.get();
        addChild(std::move(sprite), kSceneToolZ);
        return added;
    };
    // The callback gets the tag of the tool being built, so the scene's own sprites are added
    // between the tools and land at the right depth.
    tools.buildInHand(*this, [&](int tag) {
        switch (tag) {
        case kDrillTag: handPlate = addSceneTool("Hand_Plate.png", layout::toPoints(table::kPlateAway)); break;
        case kBandaidTag:
            appliedBandaid = addSceneTool("Bandaid_Used_5.png", layout::toPoints(table::kBandaidOnScar));
            // Stays invisible until ActionOnBandaid() gives it the chosen design and full opacity.
            appliedBandaid->setOpacity(0);
            break;
        case kTweezersTag:
            // Looping by reference to the pointer fills the array itself. The pieces wait off the
            // screen until moveTweezers() picks up their counterpart on the tongue.
            for (engine::Sprite*& piece : heldGlass) {
                piece = addSceneTool("glass002-plucker.png", OUTXY);
                piece->setRotation(180);
            }
            break;
        default: break;
        }
    });
    drill = tools.inHand(kDrillTag, 0);
    drillSpin = tools.inHand(kDrillTag, 1);
    bandaidCursor = tools.inHand(kBandaidTag);
    ice = tools.inHand(kIceTag);
    tweezers = tools.inHand(kTweezersTag);
    // The parts are numbered the other way round from the drill's: here part 0 is the one that
    // turns and part 1 the body.
    whitenerRing = tools.inHand(kWhitenerTag, 0);
    whitener = tools.inHand(kWhitenerTag, 1);
    completionBurst.build(*this, "particle_texture.plist", layout::treatment::kBurstAt, kBurstZ);
}

void Playarea2::ActionOnPanel(engine::MenuItem* sender) {
    const int tag = sender->tag();
    const ToolSelection* selection = toolSelection(tag);
    // The selection is looked up first, so a tag without a row never reaches the shelf.
    if (!selection || !tools.pick(tag)) return;
    // The expression is shown at once and then again every five seconds until onTouchEnded()
    // unschedules it. If another expression is busy, neither happens.
    if (!face.expressionBusy) {
        (this->*selection->expression)(0);
        schedule(selection->expression, 5.0f);
    }
    switch (tag) {
    case kDrillTag: drillSpin->runAction(drillAnimation()); break;
    // plucker02 is the empty tweezers, plucker01 the one shown while a piece is held.
    case kTweezersTag: tweezers->setTexture("plucker02.png"); break;
    case kWhitenerTag:
        // Without the stop, each new pick would add another rotation on top of the running one.
        whitenerRing->stopAllActions();
        whitenerRing->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
        break;
    default: break;
    }
    // The line is spoken while at least one of the tool's keys is still unset, so three out of
    // four done still speaks. An empty key list counts as done and stays silent.
    const auto& done = selection->doneKeys;
    if (!std::all_of(done.begin(), done.end(), [this](int key) { return treated(key); })) say(selection->line);
}

void Playarea2::ActionOnButton(engine::MenuItem* sender) {
    // In the second between the picker closing and the clock opening the lock is 0, and only the
    // disabled button keeps a press out.
    if (sceneLocked) return;
    PhaseScene::ActionOnButton(sender);
}

void Playarea2::PlayVocal(float) { voice.say(vocalStep); }

// The opening complaint itself, even when a tool's line came first.
void Playarea2::OpeningLine(float) { say(kLineStinky); }

// The number goes through vocalStep because PlayVocal() has the scheduler's signature and can't be
// handed a line.
void Playarea2::say(int line) {
    vocalStep = line;
    PlayVocal();
}

void Playarea2::ActionOnHint(int n) { hint.show(n); }

void Playarea2::HideHint() { hint.hide(); }

void Playarea2::StageCompleteParticle() { completionBurst.playAt(layout::toPoints(layout::treatment::kBurstAt)); }

// The menu button too: it lies under the picker's panel, where a touch must not leave the scene.
void Playarea2::setButtonsEnabled(bool enabled) {
    tools.setItemsEnabled(enabled);
    forwardButton->setEnabled(enabled);
    menuButton->setEnabled(enabled);
}

void Playarea2::markTreated(int key) { store().setBool(keys::playArea2Injury(key), true); }

// Reads the store and not the stage flags, so work from earlier visits counts too. moveBandaid()
// and moveTweezers() use this to refuse a scar or glass piece that is already done.
bool Playarea2::treated(int key) const { return store().getBool(keys::playArea2Injury(key)); }
