// The first-aid scene's set-up: what it builds, the opening, the timed functions its steps schedule, the devices
// that every step shares, and the finale.
#include <algorithm>
#include <cmath>
#include <string>

#include "activities/bath_aid/first_aid_kit_view.h"
#include "activities/bath_aid/first_aid_places.h"
#include "app/activity_sounds.h"
#include "app/hint_pointer.h"
#include "app/placing.h"
#include "app/praise.h"
#include "app/sound_cue.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/skeleton/skeleton_node.h"
#include "platform/ui/progress_timer.h"

using namespace first_aid;
using namespace sv;

namespace {

constexpr Vec2 kBackgroundPlace{384, 512};
constexpr Vec2 kLeftEye{290.815216f, 584.923584f}, kRightEye{456.703125f, 584.923584f};
constexpr Vec2 kPatientPlace{361, 188};
constexpr float kPatientScale = 0.7f, kPatientTimeScale = 0.2f;
constexpr Vec2 kBinPlace{355.199188f, 464.225403f};
constexpr Vec2 kBinGonePlace{638.399048f, 145.126968f};
constexpr Vec2 kBinMouth{344.39917f, 325.408539f};
// The kit box waits this far to the right of its place until dustbin_go slides it in. The
// thermometer panel waits at the same distance, and tapKit puts it in place.
constexpr float kKitWaits = 1500;
constexpr Vec2 kProbeStart{526.422546f, 96.000198f};
constexpr Vec2 kForeheadLight{365.567169f, 675.502197f};
constexpr Vec2 kReadingPlace{111.21991f, 186.490234f};  // in the thermometer's space
constexpr Vec2 kDropperHome{625.199036f, 113.577652f};
// These points match dropStart in the treatment's eye table. Each drop goes back to dropStart
// after a fall, so if the two disagree, the first drop falls from a different spot than the later
// ones.
constexpr Vec2 kLeftDropStart{286.719238f, 604.113892f}, kRightDropStart{456.703125f, 604.113892f};
constexpr Vec2 kTissueHome{637.199097f, 124.394562f};
constexpr Vec2 kSprayRingPlace{293.887238f, 446.752686f};
constexpr Vec2 kSprayThumbPlace{563.199097f, 136.63588f};
constexpr Vec2 kCrumbsPlace{344.39917f, 409.239502f};
constexpr Vec2 kBarInFrame{5.56003f, -1.066254f};
constexpr float kBarWaits = 100;
constexpr Vec2 kHintStart{130.799332f, 473.239471f};
constexpr float kHintNudge = 10;

// The tipped bin rocks on the spot three times while the scene opens.
constexpr std::array<float, 4> kShakeX{345.199188f, 355.199188f, 365.199188f, 355.199188f};
constexpr int kShakes = 3;
constexpr float kShakeStep = 0.2f;

struct Finale {
  const char* plist;
  Vec2 place;
  float seconds;  // of emission
};
constexpr std::array<Finale, 3> kFinale{{{"okicon.plist", {392, 512}, 5},
                                         {"effect_juqing01_star01.plist", {512, 512}, ParticleSystem::kEmitsForever},
                                         {"effect_juqing03_star01.plist", {377, 427}, 5}}};

// The skeleton's slots that are hidden or shown from the start.
constexpr std::array<const char*, 5> kHiddenSlots{"eyeblink_1", "eyeblink_2", "eyeblink_3", "bandage_use",
                                                  "bandage_use_02"};
constexpr std::array<const char*, 3> kWoundSlots{"injury_02", "injury_03", "injury_04"};

}  // namespace

std::unique_ptr<Scene> first_aid_kit_view::createScene() { return makeScene<first_aid_kit_view>(); }

// The order matters: buildScene makes the bin that startOpening shakes, and the hint pointer must
// exist before startOpening, since pointAt moves it. If the base layer fails, nothing is built and
// the caller gets false.
bool first_aid_kit_view::init() {
  if (!Layer::init()) return false;
  frame.open(this, "FirstAidViewScreen");
  audio::preload("Claping.mp3");
  audio::preload("cheer.mp3");
  buildScene();
  buildTopBar();
  hintPointer = placeSprite(this, "Handpuppy_FV.png", kHintStart, {.z = 50, .shown = false});
  hintPointer->setRotation(90);
  startOpening();
  frame.startWobble();
  scheduleOnce(&first_aid_kit_view::touch_manage, 2.5f);
  frame.listen([this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
               [this](const Touch& t) { onTouchEnded(t); }, true, CancelledTouch::kLifted);
  return true;
}

// Nodes for later steps are built here once and wait hidden, transparent, at scale 0 or off to the
// side, so a step only has to reveal or move them. The waiting state has to suit the step that
// ends it: panelIn changes scale alone, so a panel it brings in must be visible at scale 0.
void first_aid_kit_view::buildScene() {
  placeSprite(this, "Firstaidkit_bg_FV.png", kBackgroundPlace);
  // The eye marks serve as targets while hidden, because overlap compares boxes and ignores
  // visibility. Their opacity is state too: dragDropper treats an eye only while its mark is at
  // 255, and dropIntoEye fades the mark to 0.
  leftEyeMark = placeSprite(this, "left_red_eye_FV.png", kLeftEye, {.scale = kToolScale, .z = 50, .shown = false});
  rightEyeMark = placeSprite(this, "right_red_eye_FV.png", kRightEye, {.scale = kToolScale, .z = 50, .shown = false});

  auto rig = SkeletonNode::create("firstaidview.json", "firstaidview.atlas", kPatientScale);
  rig->setPosition(kPatientPlace);
  rig->setTimeScale(kPatientTimeScale);
  rig->setOpacity(254);
  rig->setAnimation(0, "Normal", true);
  patient = addChild(std::move(rig));
  for (const char* slot : kHiddenSlots) setSlotAlpha(slot, 0);
  for (const char* slot : kWoundSlots) setSlotAlpha(slot, 1);

  bigWound = placeSprite(this, "big_injury_FV.png", kBigWoundPlace, {.shown = false});
  for (std::size_t k = 0; k < 2; ++k) {
    smallWounds[k] =
        placeSprite(this, "small_injury_" + std::to_string(k + 1) + "_FV.png", kSmallWoundPlaces[k], {.shown = false});
  }
  bigWoundRing = placeSprite(this, "Ring_FV.png", kBigWoundPlace, {.shown = false});
  for (std::size_t k = 0; k < 5; ++k) {
    dirtSpots[k] = placeSprite(this, "injury_00" + std::to_string(k + 1) + "_FV.png", kDirtSpotPlaces[k],
                               {.scale = 0.5f, .shown = false});
  }
  for (std::size_t k = 0; k < 5; ++k) {
    spotRings[k] = placeSprite(this, "Ring_FV.png", kDirtSpotPlaces[k], {.scale = 0.7f, .shown = false});
    // The endless spin is started once, while the ring is still hidden, so showing the ring later
    // needs no further action.
    spotRings[k]->run(repeatForever(rotateBy(kSpinSeconds, 360)));
  }

  tippedBin = placeSprite(this, "dustbin_01_FV.png", kBinPlace, {.scale = 1.2f});
  binBack = placeSprite(this, "dustbin_02_back_FV.png", kBinGonePlace, {.shown = false});
  constexpr const char* kLitterFiles[] = {"01_FV.png", "02_FV.png", "03_FV.png"};
  for (std::size_t k = 0; k < 3; ++k) litter[k] = placeSprite(this, kLitterFiles[k], kBinMouth, {.scale = 0});
  binTop = placeSprite(this, "dustbin_02_top_FV.png", kBinGonePlace, {.z = 2, .shown = false});

  kitBox = placeSprite(this, "first_aid_kit_close_FV.png", kKitPlace + Vec2{kKitWaits, 0});
  tipProbe = placeSprite(this, "CloseNormal_FV.png", kProbeStart, {.scale = kToolScale, .z = 5, .shown = false});
  thermometerPanel = placeSprite(this, "thermomiter_panel_FV.png", kPanelPlace + Vec2{kKitWaits, 0}, {.scale = 0});
  foreheadLight = placeSprite(this, "thermomiter_light_FV.png", kForeheadLight, {.scale = kToolScale, .shown = false});
  thermometer = placeSprite(this, "thermomiter_FV.png", kKitPlace, {.scale = kToolScale, .shown = false});
  thermometerReading = placeSprite(thermometer, "font_FV.png", kReadingPlace, {.shown = false});

  dropperPanel = placeSprite(this, "eyedrop_panel_FV.png", kPanelPlace, {.scale = 0});
  dropper = placeSprite(this, "eyedrop_use_FV.png", kDropperHome, {.scale = kToolScale, .shown = false});
  leftDrop = placeSprite(this, "eyedrop_water_FV.png", kLeftDropStart, {.scale = kToolScale});
  rightDrop = placeSprite(this, "eyedrop_water_FV.png", kRightDropStart, {.scale = kToolScale});
  // The drops are made clear by opacity and not hidden, because dropIntoEye fades them up to 255
  // and back to 0 for each fall.
  leftDrop->setOpacity(0);
  rightDrop->setOpacity(0);

  tissuePanel = placeSprite(this, "panel_paper_FV.png", kPanelPlace, {.scale = 0});
  tissue = placeSprite(this, "use_tissu-paper_FV.png", kTissueHome, {.scale = kToolScale, .shown = false});
  cottonPanel = placeSprite(this, "panel_liquid_FV.png", kPanelPlace, {.scale = 0});
  cottonClean = placeSprite(this, "cotton_01_FV.png", kCottonHome, {.shown = false});
  cottonUsed = placeSprite(this, "cotton_02_FV.png", kCottonHome);
  cottonUsed->setOpacity(0);

  creamBottle = placeSprite(this, "cream_bottle_FV.png", kBottlePlace, {.scale = 0});
  creamCap = placeSprite(creamBottle, "cream_bottle_top_FV.png", kCapOn);
  for (std::size_t k = 0; k < 2; ++k) {
    creamDabs[k] = placeSprite(this, "cream_use_0" + std::to_string(k + 1) + "_FV.png", kDabHome, {.shown = false});
  }

  bandagePanel = placeSprite(this, "bandage_panel_FV.png", kBottlePlace, {.scale = 0});
  for (std::size_t k = 0; k < 2; ++k) {
    smallWoundRings[k] = placeSprite(this, "Ring_FV.png", kSmallWoundPlaces[k], {.scale = 0.7f, .shown = false});
    smallWoundRings[k]->run(repeatForever(rotateTo(kSpinSeconds, kSpinTurn)));
  }
  for (std::size_t k = 0; k < 2; ++k) {
    bandageStrips[k] = placeSprite(this, "bandage_use_FV.png", kBottlePlace, {.shown = false});
  }

  sprayThumb = placeSprite(this, "sprey_FV.png", kSprayThumbPlace, {.scale = 0});
  sprayRing = placeSprite(this, "Ring_FV.png", kSprayRingPlace, {.scale = kToolScale, .shown = false});
  sprayCan = placeSprite(this, "sprey_00_FV.png", kSprayThumbPlace, {.shown = false});
  crumbs = placeParticles(this, "eating.plist", kCrumbsPlace, {.shown = false});
  cookie = placeSprite(this, "cookie_FV.png", kBottlePlace, {.scale = 0});

  progressFrame = placeSprite(this, "Prog_Back_FV.png", kBarShown - Vec2{kBarWaits, 0}, {.z = 10});
  auto bar = ProgressTimer::create("Prog_Up_FV.png");
  bar->setPosition(kBarInFrame);
  bar->setAnchor({0.1f, 0});
  // With a change rate of {0, 1} the percentage alters the bar's height and leaves its width
  // alone. The midpoint's y of 0 makes it fill from the bottom up.
  bar->setMidpoint({1, 0});
  bar->setBarChangeRate({0, 1});
  bar->setPercentage(0);
  progressBar = progressFrame->addChild(std::move(bar), 10);
}

void first_aid_kit_view::buildTopBar() {
  ActivityFrameValues values;
  values.topBar = {{TopBarButton::kLevel, "bathview_level_FV.png", {63.599339f, 940}, 1, 10},
                   {TopBarButton::kMoreGames, "bathview_more_FV.png", {183.599339f, 940}, 1, 10},
                   {TopBarButton::kNext, "bathview_next_FV.png", {53, 823}, 1, 10},
                   {TopBarButton::kPlayArea, "NewKzw_Play_Button.png", {413.599339f, 940}, 1, 0},
                   {TopBarButton::kVideoSponsor, "Game_Youtube_Btn.png", {303.599339f, 940}, 1, 0}};
  frame.buildTopBar(values);
}

// Three rounds of four 0.2 s moves take 2.4 s, which is also the pointer's wait, and init's unlock
// follows at 2.5 s. The last x in kShakeX equals kBinPlace.x, so the bin ends where it began. A
// change to the shake has to be carried over to both times.
void first_aid_kit_view::startOpening() {
  std::vector<ActionPtr> shake;
  for (int i = 0; i < kShakes; ++i)
    for (const float x : kShakeX) shake.push_back(moveTo(kShakeStep, {x, kBinPlace.y}));
  tippedBin->run(sequenceOf(std::move(shake)));
  pointAt(kHintStart, kHintNudge, 2.4f);
}

// --- Timed functions.

void first_aid_kit_view::touch_manage(float) { touchLock = 0; }

void first_aid_kit_view::callhandpointer(float) { glideHint(*hintPointer, hintFrom, hintTo); }

void first_aid_kit_view::table_object_scalling(float) {
  // Opacity doubles as a piece's state here: pieces at kWaiting get the endless pulse, one second
  // per round, and the others are left alone.
  for (Sprite* item : litter)
    if (item->opacity() == kWaiting) item->run(repeatForever(sequence(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1))));
}

void first_aid_kit_view::appreciate_sound(float) { sayPraise(kTenPraiseLines); }

// Runs once, when three pieces are in the bin: any other count returns at once, and setting the
// count to 4 shuts out a second call. The bin drops away from 0.5 to 1 s, the kit slides in from 1
// to 2 s, touches unlock at 2.1 s and the pointer shows at 2.4 s.
void first_aid_kit_view::dustbin_go(float) {
  if (binnedCount != 3) return;
  // The nudge is written as a difference to name its far end: 506.4 - 495 gives 11.4, so the
  // pointer swings between x 495 and 506.4.
  pointAt({506.399078f, 67.605865f}, 506.399078f - 495, 2.4f);
  binnedCount = 4;
  binBack->run(after(0.5f, withSound("tool_fly_back.mp3", backInOut(moveBy(0.5f, {0, -500})))));
  binTop->run(after(0.5f, backInOut(moveBy(0.5f, {0, -500}))));
  binStage = BinStage::kGone;
  kitBox->run(after(1, withSound("panel_come.mp3", backInOut(moveTo(1, kKitPlace)))));
  treatStep = TreatStep::kKit;
  unlockAt(2.1f);
}

void first_aid_kit_view::end_particle(float) {
  frame.bringNextButton();
  for (const Finale& f : kFinale) {
    placeBurst(this, f.plist, f.place, f.seconds, {.z = 10});
  }
  audio::play("Claping.mp3");
  audio::play("cheer.mp3");
}

// --- Shared devices.

void first_aid_kit_view::hintAt(Vec2 from, Vec2 to, float wait) {
  // The timer passes no places along, so they are kept in fields and callhandpointer reads them
  // when it fires.
  hintFrom = from;
  hintTo = to;
  scheduleOnce(&first_aid_kit_view::callhandpointer, wait);
}

// A hint belongs to its step: hidden, it also drops the loop that a release had scheduled for later.
void first_aid_kit_view::hideHint() {
  stopHint(*hintPointer);
  unschedule(&first_aid_kit_view::callhandpointer);
}

// A pointer that nudges left and right on the spot, in place of the loop from one place to another.
void first_aid_kit_view::pointAt(Vec2 at, float left, float showAfter) {
  hideHint();
  hintPointer->setPosition(at);
  hintPointer->run(after(showAfter, sv::show()));
  // The nudging starts at once, while the pointer is still hidden, and runs beside the delayed
  // show. hideHint has to come first, to end the previous hint's motion and timer.
  hintPointer->run(repeatForever(sequence(moveTo(0.5f, at - Vec2{left, 0}), moveTo(0.5f, at))));
}

// Also cancels a pending unlock, so that an earlier step's timer can't free the game in the middle
// of this one. Call it before unlockAt: the other way round, it would drop the new unlock and
// touches would stay locked.
void first_aid_kit_view::lock() {
  touchLock = 1;
  unschedule(&first_aid_kit_view::touch_manage);
}

void first_aid_kit_view::unlockAt(float wait) { scheduleOnce(&first_aid_kit_view::touch_manage, wait); }

// Runs as an action on the layer and hands back nothing to cancel it with, unlike the named
// timers. Steps must therefore choose times that fit around calls already made, as closeEyeDrops
// does with 7 s after 6.5 s.
void first_aid_kit_view::later(float wait, std::function<void()> fn) { run(after(wait, call(std::move(fn)))); }

void first_aid_kit_view::panelIn(Node* thumb, float wait, float size) {
  thumb->run(after(wait, withSound("panel_come.mp3", backOut(scaleTo(0.5f, size)))));
}

// The panel was hidden when its tool was taken, so it is shown again for 0.2 s before it shrinks
// for 0.5 s. With a wait of 4.5 it shows at 4.5 s, shrinks from 4.7 s and is gone at 5.2 s, and
// the next panel can start at 5.3 s.
void first_aid_kit_view::panelOut(Node* thumb, float wait) {
  thumb->run(sequence(delay(wait), sv::show(), delay(0.2f), withSound("pop_up_close.mp3", backIn(scaleTo(0.5f, 0)))));
}

// The flight takes 0.5 s and the tool hides on arrival. Callers show the panel again after the
// same 0.5 s, so the two swap in place; a new flight time here needs new waits there.
void first_aid_kit_view::sendHome(Node* tool, Vec2 home) {
  tool->run(sequence(backInOut(moveTo(0.5f, home)), sv::hide()));
}

void first_aid_kit_view::successFlash(Vec2 at) {
  placeParticles(this, "success.plist", at, {.scale = 0.5f});
  audio::play("coloring_selected.mp3");
  praiseAt(0.1f);
}

void first_aid_kit_view::praiseAt(float wait) { scheduleOnce(&first_aid_kit_view::appreciate_sound, wait); }

// The two halves of the bin get the same steps, each with its own set of actions, so they rock as
// one. The four steps take 0.8 s, and the last, {1, 0}, leaves both upright at full height.
void first_aid_kit_view::wobbleBin() {
  struct Step {
    float scaleY, degrees;
  };
  constexpr std::array<Step, 4> kSteps{{{1.1f, -2}, {1.2f, 0}, {1.1f, 2}, {1, 0}}};
  for (Node* part : {static_cast<Node*>(binTop), static_cast<Node*>(binBack)}) {
    std::vector<ActionPtr> steps;
    steps.reserve(kSteps.size());
    for (const Step& s : kSteps) steps.push_back(spawn(scaleTo(0.2f, 1, s.scaleY), rotateTo(0.2f, s.degrees)));
    part->run(sequenceOf(std::move(steps)));
  }
}

void first_aid_kit_view::setSlotAlpha(const std::string& slot, float alpha) {
  const float a = std::clamp(alpha, 0.0f, 1.0f);
  patient->setSlotColor(slot, {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255))});
}

// Tests the box alone, whether or not the node is visible. The step fields decide which node is on
// offer, so check the step before calling this.
bool first_aid_kit_view::hits(const Node* node) const { return node->boundingBox().contains(touchPoint); }

bool first_aid_kit_view::overlap(const Node* a, const Node* b) { return a->boundingBox().intersects(b->boundingBox()); }

// The offset runs from the finger to the tool's tip, because the drag handlers put the tool itself
// at touchPoint.
void first_aid_kit_view::placeProbe(Vec2 offset) { tipProbe->setPosition(touchPoint + offset); }
