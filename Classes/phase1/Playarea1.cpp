/*
 * Runs a treatment scene in which each picked tool is dragged over the sprites it treats. build
 * lays everything out and takes away what was already treated; ActionOnPanel then picks a tool,
 * onTouchMoved hands each drag step to that tool's handler, and onTouchEnded puts the tool back.
 * The sprites themselves hold the progress: opacity for foam and sores, scale for water and mucus,
 * position for germs. The handlers depend on each other through the foam: brush raises it,
 * releaseTool judges it complete, and only then can spray earn its thanks. Session flags keep a
 * completion from repeating, while the stored keys outlast the scene.
 */
#include "phase1/Playarea1.h"

#include "app/Globals.h"
#include "app/Keys.h"
#include "app/Layout.h"
#include "toolkit/VekFrameAnimation.h"
#include "toolkit/VekSequence.h"
#include "toolkit/VekSound.h"
#include "toolkit/VekString.h"
#include "treatment/ClearedItems.h"

#include <engine/Engine.h>
#include <engine/InstantActions.h>
#include <engine/IntervalActions.h>

#include <layout/Playarea1.h>
#include <layout/TreatmentRoom.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

using engine::Point;
using engine::Rect;

namespace {

namespace table = layout::playarea1;

constexpr const char* kGermKillerSound = "germ killer.m4a";
// Lines said outside the voice table.
constexpr const char* kLineGermsWarning = "germs'll  Damage my teeth.mp3";
constexpr const char* kLineBrushingTime = "Brushing time.mp3";
constexpr const char* kLineThanksForHelping = "thanks for helping doctor !!.mp3";
constexpr const char* kLineThanks = "Thanks ! .mp3";

constexpr int kShelfZ = 0;
constexpr int kBurstZ = 1000;

// The progress keys: germs 0..2, sores 3..5, the mucus blob 6.
constexpr int kFirstSoreKey = 3;
constexpr int kMucusKey = 6;

// Tool n's shelf tag.
int tagOf(int n) { return Playarea1::kSpray - 1 + n; }

// The table counts tools from 1, and that number gives both the tag and the image names: tool 3
// gets tag 103, Phase1_Self_Item_3.png and Phase1_Used_Tool_3.png. Table order must therefore
// follow the order of the tag constants.
std::vector<ToolRow> shelfRows() {
    std::vector<ToolRow> rows;
    for (int n = 1; n <= static_cast<int>(table::kToolCount); ++n) {
        const table::Tool& tool = table::tool(n);
        rows.push_back({.tag = tagOf(n),
                        .shelfImage = VekString::stringWithFormat("Phase1_Self_Item_%d.png", n).fetchstring(),
                        .shelfAt = tool.shelfAt,
                        .sound = {.file = tool.sound, .startsPaused = tool.soundStartsPaused},
                        .hintCard = tool.hintCard,
                        .inHand = {{.image = VekString::stringWithFormat("Phase1_Used_Tool_%d.png", n).fetchstring(),
                                    .home = tool.home,
                                    .anchor = tool.anchor}}});
    }
    return rows;
}

float w() { return layout::plainScaleX(); }
float h() { return layout::plainScaleY(); }

// A tool's reach from a point of its box, in window points.
Rect reachFrom(float x, float y, layout::Spot reach) { return Rect(x, y, reach.x * w(), reach.y * h()); }

engine::UserDefaults& store() { return engine::Engine::current().userDefaults(); }

} // namespace

// The three voice lines are the ones vocalStep 1 to 3 selects, so their order is fixed by build
// and lineOnPick.
Playarea1::Playarea1()
    : SceneBase(TreatmentRow{.face = kPlayarea1Face, .moveLog = "POSX*%.0f,POSY*%.0f"},
                SceneRow{.className = "Playarea1", .analyticsScreen = "Pellwick_Playarea1", .overlay = &lng4}, 1),
      tools(ShelfSettings{.menuZ = kShelfZ, .inHandZ = kShelfZ + 1}, shelfRows()),
      voice({"I think something's worng with my tongue.mp3", "Water spray please .mp3", "ohhh, its soothing.mp3"}) {}

// Resets the session's state only; the stored keys stay. build calls this before it creates a
// sprite, so nothing here may touch one.
void Playarea1::AllVariableInitialization() {
    for (int n = 1; n <= static_cast<int>(table::kToolCount); ++n) tools.setActive(tagOf(n), false);
    foamComplete = rinseDone = thanksPlayed = soresDone = germsDone = brushDone = suctionDone = false;
    toolSoundPlaying = 0;
    germKillCooldown = 0;
    face.expressionBusy = 0;
}

// The order matters: restoreProgress needs the germs, sores and mucus blob, DesignUsedTool reads
// the z order of a sprite made by DesignPanelItem, and hint.clears dereferences both menus.
bool Playarea1::build() {
    enableInput(true);
    for (const char* sound : {kGermKillerSound, kLineGermsWarning, kLineBrushingTime, kLineThanksForHelping, kLineThanks})
        VekSound::preloadEffect(sound);
    AllVariableInitialization();
    // PlayVocal reads vocalStep when the timer fires, not when it is scheduled.
    vocalStep = 1;
    scheduleOnce(&Playarea1::PlayVocal, 0.3f);
    addPatient();
    neckHolder = addPlainSprite("neck-holder.png", layout::treatment::kNeckHolder);
    shelf = addPlainSprite("Phase1_self.png", layout::treatment::kShelf);
    shelf->setScaleY(layout::plainScaleY() * layout::treatment::kShelfStretchY);
    addMouth();
    for (int frame = 1; frame <= 15; ++frame) germBlast.setObject(VekString::stringWithFormat("Phase1_Germ_Blast_%d.png", frame));
    // The frames must be in germBlast before this loop hands them to applyFrame. The leave action
    // waits 0.2 s so that the blast can be seen, then puts the germ at OUTXY, which is how
    // killGerms recognises a germ that is gone.
    for (GermKill& kill : germKills)
        kill = {VekFrameAnimation::applyFrame(0.01f, germBlast),
                VekSequence::applySequence(engine::DelayTime::create(0.2f),
                                           engine::CallFunc::create([](engine::Node* n) { n->setPosition(OUTXY); }))};
    addBubbles();
    addForwardButton();
    restoreProgress();
    DesignHint();
    DesignPanelItem();
    DesignUsedTool();
    startBlinking();
    addPhaseShell();
    addMenuButton();
    // While a card shows, the forward button fades out and the menu button steps out of reach.
    hint.clears(*forwardMenu, HintClears::FadeAndDisable);
    hint.clears(*menuButtonMenu, HintClears::Park, kMenuButtonAt);
    return true;
}

// Children are added from back to front, which puts the mucus blob behind the teeth. The mouth
// layer has to be added before mouthLayer is dereferenced for part 1 and for the water, sores and
// germs, which are its children.
void Playarea1::addMouth() {
    mouth.addMouthPart5(*this);
    mucusBlob = addPlainSprite("Phase1_btn_05.png", table::kMucus);
    mouth.addTeethOverlay(*this, OpenMouth::teethFromProgress());
    mouth.addMouthPart3And2(*this, rig.patient);
    mouth.addMouthLayer(*this);
    mouth.addMouthPart1(*mouth.mouthLayer);
    auto addToMouth = [this](const std::string& image, Point at) {
        auto sprite = engine::Sprite::create(image);
        sprite->setScale(layout::plainScaleX(), layout::plainScaleY());
        sprite->setPosition(layout::toPoints(at));
        // Taken before the move, which empties the owning pointer. The mouth layer owns the sprite
        // from then on.
        engine::Sprite* placed = sprite.get();
        mouth.mouthLayer->addChild(std::move(sprite));
        return placed;
    };
    mouthWater = addToMouth("Phase1_water-ani04.png", table::kMouthWater);
    // With no width the water stays unseen until spray() makes it grow.
    mouthWater->setScaleX(0);
    for (std::size_t i = 0; i < sores.size(); ++i)
        sores[i] = addToMouth(VekString::stringWithFormat("Phase1_inj0%d.png", static_cast<int>(i + 1)).fetchstring(), table::kSores[i]);
    for (std::size_t i = 0; i < germs.size(); ++i)
        germs[i] = addToMouth(VekString::stringWithFormat("Phase1_germ0%d.png", static_cast<int>(i + 1)).fetchstring(), table::kGerms[i]);
}

void Playarea1::addBubbles() {
    for (engine::Sprite*& bubble : bubbles) {
        bubble = addPlainSprite("Phase1_bubble.png", {0, 0});
        // Opacity is the amount of foam: brush() adds to it and spray() takes it off.
        bubble->setOpacity(0);
    }
    for (std::size_t i = 0; i < bubbles.size(); ++i) bubbles[i]->setPosition(layout::toPoints(table::kBubbles[i]));
}

void Playarea1::restoreProgress() {
    // These numbers must match the keys that killGerms, cleanTongue and suck write; sores[1], for
    // instance, is key 4.
    moveClearedAway(&keys::playArea1Injury, {{0, germs[0]}, {1, germs[1]}, {2, germs[2]}, {3, sores[0]}, {4, sores[1]},
                                           {5, sores[2]}, {kMucusKey, mucusBlob}});
}

void Playarea1::DesignHint() { hint.build(*this, HintSettings{.cardImages = table::kHintCardImages}); }

void Playarea1::DesignPanelItem() {
    tools.build(*this, [this](engine::MenuItem* sender) { ActionOnPanel(sender); }, &hint);
}

void Playarea1::DesignUsedTool() {
    auto spray = engine::ParticleSystem::create("WaterParticle.plist");
    spray->setScale(layout::plainScaleX(), layout::plainScaleY());
    // Emits nothing until the spray is picked and resetSystem starts it.
    spray->stopSystem();
    waterSpray = spray.get();
    // One step below the spray in the hand, so the water is drawn behind it.
    addChild(std::move(spray), tools.inHand(kSpray)->zOrder() - 1);
    completionBurst.build(*this, "particle_texture.plist", layout::treatment::kBurstAt, kBurstZ);
}

void Playarea1::PlayVocal(float) { voice.say(vocalStep); }

// Timer callback that ends the pause killGerms starts after each hit.
void Playarea1::EnabledMove(float) { germKillCooldown = 0; }

// Does nothing when the shelf refuses the pick.
void Playarea1::ActionOnPanel(engine::MenuItem* sender) {
    const int tag = sender->tag();
    if (!tools.pick(tag)) return;
    if (tag == kSpray) {
        // The home position is in layout units, so the offset is added before the conversion.
        // spray() scales the offset by itself because lastTouch is already in window points.
        waterSpray->setPosition(layout::toPoints(tools.row(kSpray)->inHand[0].home + Point(table::kSprayOffset)));
        waterSpray->resetSystem();
        // The spray's face comes before its line; the other tools speak first.
        faceOnPick(tag);
        lineOnPick(tag);
        return;
    }
    lineOnPick(tag);
    faceOnPick(tag);
}

// Speaks only while the tool still has work to do, judged by the session flag and, where one
// exists, the stored key. With sores 3 and 4 stored as treated and 5 not, the tongue cleaner still
// gets its line. The suction tool has no line and falls to the default.
void Playarea1::lineOnPick(int tag) {
    auto anyLeft = [](int first, int last) {
        for (int key = first; key <= last; ++key)
            if (!store().getBool(keys::playArea1Injury(key))) return true;
        return false;
    };
    switch (tag) {
    case kSpray:
        if (rinseDone) return;
        vocalStep = 2;
        PlayVocal();
        return;
    case kTongueCleaner:
        if (soresDone || !anyLeft(kFirstSoreKey, kFirstSoreKey + 2)) return;
        vocalStep = 3;
        PlayVocal();
        return;
    case kGermKiller:
        if (!germsDone && anyLeft(0, 2)) voice.sayFile(kLineGermsWarning);
        return;
    case kToothbrush:
        if (!brushDone && !store().getBool(keys::IsDoneBrush)) voice.sayFile(kLineBrushingTime);
        return;
    default: return;
    }
}

// Leaves a running expression alone. The germ killer gets no face here, because its happy one
// comes when the last germ is gone. The confused face shows at once and then every 5 s until
// releaseTool unschedules it.
void Playarea1::faceOnPick(int tag) {
    if (tag == kGermKiller || face.expressionBusy != 0) return;
    if (tag == kTongueCleaner) {
        ConfusedExpression();
        schedule(&Playarea1::ConfusedExpression, 5.0f);
        return;
    }
    // The blink timer's own key: the touch that picked the tool then holds it, as any touch does.
    EyeBlinkingExpression();
    startBlinking();
}

// With no tool out, or with the finger at or above the height limit, the step is ignored and the
// tool stays where it was. The tool is moved before its handler runs because the handlers measure
// their reach from its new box.
void Playarea1::onTouchMoved(const engine::Touch& touch) {
    const int tag = tools.activeTool();
    if (!tag || lastTouch.y >= table::kHighestFinger * h()) return;
    tools.inHand(tag)->setPosition(lastTouch);
    switch (tag) {
    case kSpray: spray(); break;
    case kTongueCleaner: cleanTongue(touch); break;
    case kGermKiller: killGerms(); break;
    case kToothbrush: brush(touch); break;
    case kSuction: suck(); break;
    default: break;
    }
}

void Playarea1::spray() {
    waterSpray->setPosition(lastTouch + Point{table::kSprayOffset.x * w(), table::kSprayOffset.y * h()});
    // Filling the mouth comes first: the water grows by 0.02 a step, about 50 steps at a mean
    // scale of 1, and only a step after it is full can reach the thanks.
    const bool atTheMouth = layout::windowToPoints(table::kRinseWindow).contains(lastTouch);
    if (atTheMouth) {
        if (mouthWater->scale() < layout::meanScale())
            mouthWater->setScale(mouthWater->scale() + 0.02f);
        else if (!rinseDone && allBubblesAtMost(99) && foamComplete && !thanksPlayed) {
            thankForTheRinse();
            rinseDone = true;
        }
    }
    const Rect nozzle = tools.inHand(kSpray)->boundingBox();
    const Rect jet = reachFrom(nozzle.midX(), nozzle.maxY(), table::kJetReach);
    // Foam loses 10 a step. From the 240 that brush() stops at, 15 steps bring a bubble to 90, the
    // first value that passes the limit of 99. Bubbles start at 0 and change by tens, so they end
    // at exactly 0.
    for (engine::Sprite* bubble : bubbles)
        if (bubble->boundingBox().intersectsRect(jet) && bubble->opacity() > 5) bubble->setOpacity(bubble->opacity() - 10);
}

// The flag has to change together with the sound, since cleanTongue and brush choose their next
// step from it.
void Playarea1::toggleToolSound(bool resume) {
    toolSoundPlaying = resume ? 1 : 0;
    if (resume)
        tools.resumeToolSound();
    else
        tools.pauseToolSound();
}

void Playarea1::cleanTongue(const engine::Touch& touch) {
    // A playing sound is paused by the next step at any speed; a paused one resumes only if the
    // finger moved more than 10 points since the previous position.
    if (toolSoundPlaying == 1)
        toggleToolSound(false);
    else
        toggleToolSound(lastTouch.distanceTo(touch.previousLocation()) > 10);
    const Rect cleaner = tools.inHand(kTongueCleaner)->boundingBox();
    for (engine::Sprite* sore : sores) {
        // The band reaches from the sore's centre to the right by its right edge's x, and down
        // from its top.
        const Rect box = sore->boundingBox();
        const Rect band(box.midX(), box.maxY(), box.maxX(), -table::kSoreBandDepth * h());
        // The first sore in order that is touched and not yet faded takes the whole step, so one
        // sore fades at a time. From 255, 25 steps leave it at 5, where it fades no further and
        // passes the test for at most 9.
        if (cleaner.intersectsRect(band) && sore->opacity() > 5) {
            sore->setOpacity(sore->opacity() - 10);
            break;
        }
    }
    const bool faded = std::all_of(sores.begin(), sores.end(), [](const engine::Sprite* s) { return s->opacity() <= 9; });
    if (!faded || soresDone) return;
    soresDone = true;
    completionBurst.play();
    // The three keys are written together once all sores have faded, so a half-finished tongue is
    // not stored.
    for (int key = kFirstSoreKey; key < kFirstSoreKey + 3; ++key) store().setBool(keys::playArea1Injury(key), true);
}

void Playarea1::killGerms() {
    const Rect killer = tools.inHand(kGermKiller)->boundingBox();
    const Rect nozzle = reachFrom(killer.minX(), killer.maxY(), table::kNozzleReach);
    for (std::size_t i = 0; i < germs.size(); ++i) {
        engine::Sprite& germ = *germs[i];
        // The hit below sets the cooldown at once, so one step kills at most one germ even if the
        // nozzle covers several, and the next kill must wait 0.2 s.
        if (!germ.boundingBox().intersectsRect(nozzle) || germKillCooldown != 0) continue;
        germ.runKeptAction(germKills[i].blast);
        germKillCooldown = 1;
        scheduleOnce(&Playarea1::EnabledMove, 0.2f);
        germ.runKeptAction(germKills[i].leave);
        VekSound::stopEffect(tools.toolSoundId);
        // Keeping the id in the shelf lets the next kill stop this sound before it starts its own.
        tools.toolSoundId = VekSound::playEffect(kGermKillerSound);
        store().setBool(keys::playArea1Injury(static_cast<int>(i)), true);
    }
    // The exact comparison works because the leave action sets this very constant. It does so 0.2
    // s after the hit, so the last germ counts as gone only on a later step. The stored IsGermDone
    // keeps the celebration from repeating in another session.
    const bool allGone = std::all_of(germs.begin(), germs.end(), [](const engine::Sprite* g) { return g->position().x == OUTXY.x; });
    if (!allGone || germsDone || store().getBool(keys::IsGermDone)) return;
    germsDone = true;
    completionBurst.play();
    voice.sayFile(kLineThanksForHelping);
    store().setBool(keys::IsGermDone, true);
    if (face.expressionBusy == 0) {
        HappyExpression();
        schedule(&Playarea1::HappyExpression, 5.0f);
    }
}

void Playarea1::brush(const engine::Touch& touch) {
    const Rect head = tools.inHand(kToothbrush)->boundingBox();
    const Rect bristles = reachFrom(head.minX(), head.midY(), table::kBristlesReach);
    // Foam grows by 10 a step and stops at 240, since 240 fails the test for at most 239.
    for (engine::Sprite* bubble : bubbles)
        if (bubble->boundingBox().intersectsRect(bristles) && bubble->opacity() <= 239)
            bubble->setOpacity(bubble->opacity() + 10);
    // The scan in bubble order: a playing sound pauses at the first bubble, then the first bubble
    // under a fast brush resumes it. Only where the scan ends is heard, so the sound is set once.
    const bool fast = lastTouch.distanceTo(touch.previousLocation()) > 10;
    // With the sound playing, bubble 0 is used up by the pause: a fast brush over bubble 0 alone
    // ends silent, while one that also covers bubble 1 ends with sound.
    const std::size_t firstResuming = toolSoundPlaying == 1 ? 1 : 0;
    bool resume = false;
    for (std::size_t i = firstResuming; fast && !resume && i < bubbles.size(); ++i)
        resume = bubbles[i]->boundingBox().intersectsRect(bristles);
    toggleToolSound(resume);
}

void Playarea1::suck() {
    const Rect tip = tools.inHand(kSuction)->boundingBox();
    // Both reach left of the tip by their width; their top offset is in the x factor.
    const float top = tip.maxY() - table::kSuctionTipDrop * w();
    // At a mean scale of 1, water at 0.35 shrinks to 0.25 and the next step takes it straight to
    // 0. That exact 0 is what the completion test below compares with.
    if (mouthWater->boundingBox().intersectsRect(reachFrom(tip.minX(), top, table::kWaterReach)))
        mouthWater->setScale(mouthWater->scale() < 0.3f * layout::meanScale() ? 0 : mouthWater->scale() - 0.1f);
    if (mucusBlob->boundingBox().intersectsRect(reachFrom(tip.minX(), top, table::kMucusReach))) {
        if (mucusBlob->scale() < 0.5f * layout::meanScale()) {
            mucusBlob->setScale(0);
            // Moved out of the way as well as shrunk, and its key is stored so that
            // restoreProgress can clear it next time.
            mucusBlob->setPosition(OUTXY);
            store().setBool(keys::playArea1Injury(kMucusKey), true);
        } else {
            mucusBlob->setScale(mucusBlob->scale() - 0.1f);
        }
    }
    if (mouthWater->scale() == 0 && mucusBlob->scale() == 0 && !suctionDone) {
        suctionDone = true;
        completionBurst.play();
    }
}

void Playarea1::onTouchEnded(const engine::Touch&) {
    if (const int tag = tools.activeTool()) releaseTool(tag);
}

// Stops the repeating face that belongs to the tool before putting it back: confused for the
// tongue cleaner, happy for the germ killer, blinking for the others.
void Playarea1::releaseTool(int tag) {
    if (tag == kTongueCleaner)
        unschedule(&Playarea1::ConfusedExpression);
    else if (tag == kGermKiller)
        unschedule(&Playarea1::HappyExpression);
    else
        stopBlinking();
    tools.release();
    if (tag == kSpray) {
        waterSpray->setPosition(layout::toPoints(tools.row(kSpray)->inHand[0].home));
        waterSpray->stopSystem();
        // Thanks can also come on release, when the foam is rinsed off but the water has not
        // filled the mouth.
        if (allBubblesAtMost(99) && foamComplete && !thanksPlayed) thankForTheRinse();
    }
    if (tag != kToothbrush) return;
    // The teeth count as brushed as soon as the first bubble is foamed; the foam is complete
    // only when all eleven are.
    for (engine::Sprite* bubble : bubbles) {
        // Ten brush steps from 0 give 100, which still fails; the eleventh gives 110 and passes.
        if (bubble->opacity() <= 100) {
            foamComplete = false;
            return;
        }
        foamComplete = true;
        // Teeth already marked by key 9 of the second play area keep the white image instead of
        // the brushed one.
        mouth.teethOverlay->setTexture(store().getBool(keys::playArea2Injury(9)) ? "OpenMouth_part04-white-teeth.png"
                                                                                 : "OpenMouth_part04-brush-teeth.png");
        store().setBool(keys::IsDoneBrush, true);
        if (!brushDone) {
            brushDone = true;
            completionBurst.play();
        }
    }
}

// Also true before any brushing, when all bubbles are at 0, so callers test foamComplete too.
bool Playarea1::allBubblesAtMost(int opacity) const {
    return std::all_of(bubbles.begin(), bubbles.end(), [opacity](const engine::Sprite* b) { return b->opacity() <= opacity; });
}

// Callers check thanksPlayed first; it is set here so that the other path cannot thank again.
void Playarea1::thankForTheRinse() {
    voice.sayFile(kLineThanks);
    thanksPlayed = true;
    completionBurst.play();
}
