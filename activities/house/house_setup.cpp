// The house scene's set-up: every object of every step, built once and parked until its step; the opening; the
// timed functions that all steps share; and the devices they use.
#include <string>

#include "activities/house/house_making.h"
#include "activities/house/house_places.h"
#include "app/hint_pointer.h"
#include "app/praise.h"
#include "app/shared_state.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/render_texture.h"
#include "platform/skeleton/skeleton_node.h"
#include "platform/ui/slider.h"

using namespace house;
using namespace sv;

namespace {

// random_sound() takes its remainder by this array's size, so each line is as likely as the
// others. The count is written out: raise it with the list, since a count larger than the list
// would leave null names to be played.
constexpr std::array<const char*, 3> kMissVoice{"Noo.mp3", "Oho.mp3", "no.mp3"};

// The number is not padded; the zero in a file's name belongs to the stem. "use_panel_part_0" with
// 1 gives "use_panel_part_01.png", and with 10 gives "use_panel_part_010.png".
std::string numbered(const char* stem, int k, const char* ext = ".png") { return stem + std::to_string(k) + ext; }

}  // namespace

std::unique_ptr<Scene> house_making::createScene() { return makeScene<house_making>(); }

house_making::~house_making() = default;

// The order of the builders is also a drawing order: among objects of equal z, the one added later
// is drawn over the earlier. Touches are listened for last, because the handlers use the objects
// without testing for null.
bool house_making::init() {
  if (!Layer::init()) return false;
  frame.open(this, "HouseMakingViewScreen");
  buildScenery();
  buildDrill();
  buildScrews();
  buildPaint();
  buildNameBoard();
  buildDog();
  buildJigsaw();
  buildTopBar();
  hintPointer = addSprite("Handpuppy.png", kHintStart, 1, 50);
  hintPointer->hide();
  hintPointer->setRotation(90);
  slideLogsIn();
  // The logs wait 0.5 s and travel for 1 s, so the hint comes at 1.5 s, just as they arrive.
  hintAt(kLogHint.from, kLogHint.to, 1.5f);
  frame.startWobble();
  frame.listen([this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
               [this](const Touch& t) { onTouchEnded(t); }, true, CancelledTouch::kLifted);
  return true;
}

// The layer takes ownership of the sprite; the pointer returned is only for reaching it later.
template <class T>
T* house_making::addSprite(const std::string& file, Vec2 place, float scale, int z) {
  auto sprite = T::create(file);
  sprite->setPosition(place);
  sprite->setScale(scale);
  return addChild(std::move(sprite), z);
}

ParticleSystem* house_making::burst(const std::string& plist, Vec2 place, float scale, float seconds, int z) {
  auto particles = ParticleSystem::create(plist);
  particles->setPosition(place);
  particles->setScale(scale);
  particles->setDuration(seconds);
  return addChild(std::move(particles), z);
}

void house_making::buildScenery() {
  background = addSprite("Dog_house_making_bg.png", kCentre);
  houseShadow = addSprite("shadow_house.png", kHouseShadow);
  houseBase = addSprite("house1.png", kHousePlace);
  for (std::size_t k = 0; k < 3; ++k) {
    logTargets[k] = addSprite(numbered("use_wood_log_0", int(k) + 1), kLogTargets[k]);
    logTargets[k]->hide();
  }
  for (std::size_t k = 0; k < 3; ++k) {
    logs[k] = addSprite(numbered("wood_log_panel_0", int(k) + 1), {kOffScreen, kLogsParkedY}, 1, kLogZ[k]);
    logs[k]->setRotation(kLogRotation[k]);
  }
}

void house_making::buildDrill() {
  // A hidden box for overlap(), which reads bounding boxes and so needs nothing visible. The
  // painting step reuses this node and enlarges it from 0.5 to 3, so its scale here does not last
  // the whole visit.
  tipProbe = addSprite("CloseNormal.png", kProbeStart, 0.5f, 5);
  tipProbe->hide();
  drillThumb = addSprite("hand_drill-machine.png", {kOffScreen, kDrillHome.y}, kDrillScale);
  for (std::size_t k = 0; k < 6; ++k) {
    holes[k] = addSprite("hole.png", kHoles[k].place);
    holes[k]->setOpacity(kUndrilled);
  }
  for (std::size_t k = 0; k < 6; ++k) {
    holeRings[k] = addSprite("white_ring.png", kHoles[k].place, 0.3f);
    holeRings[k]->hide();
    holeRings[k]->run(repeatForever(rotateTo(3, 720)));
  }
  auto dust = ParticleSystem::create("Woodparticle.plist");
  // A duration of -1 means emission without end, so the dust cannot run out while it waits hidden.
  dust->setDuration(-1);
  dust->hide();
  woodDust = addChild(std::move(dust), 10);
  drillInHand = addSprite("drill-machine_00.png", kDrillInHandStart, kDrillScale);
  drillInHand->hide();
}

void house_making::buildScrews() {
  screwHand = addSprite("screw_hand_HM.png", {kOffScreen, kScrewHandHome.y});
  screwThumb = addSprite("hand_screw.png", {kOffScreen, kScrewThumbHome.y});
  screwInHand = addSprite("screw_01.png", {kOffScreen, kScrewThumbHome.y});
  screwInHand->hide();
  for (std::size_t k = 0; k < 6; ++k) {
    screws[k] = addSprite("screw_01.png", kScrews[k].place);
    screws[k]->hide();
  }
  hammerThumb = addSprite("hammer.png", {kOffScreen, kHammerThumbHome.y});
  hammerInHand = addSprite("hammer_01.png", {kOffScreen, kHammerInHandHome.y});
  hammerInHand->hide();
  // The meter waits above the screen, not beside it. Each x is already final, while the panel and
  // pointer stand at y 1500 and the parts at about 954.6 + 500 = 1454.6, all beyond the 1024
  // points of height.
  meterPanel = addSprite("power_panel.png", {kMeterPanel.x, kOffScreen});
  for (std::size_t k = 0; k < 3; ++k)
    meterParts[k] = addSprite(numbered("power_", int(k) + 1), kMeterParts[k] + Vec2{0, kMeterPartsParkedUp});
  meterZone = addSprite("CloseNormal.png", kMeterZone, 1, 50);
  meterZone->setScale(0.7f, 1);
  meterZone->hide();
  meterPointer = addSprite("power_panel_point.png", {kPointerLeft.x, kOffScreen});
}

// The clip shows the painted house only where the mask has been drawn on. paintStroke() draws in
// touch coordinates without converting them, which works because the 768 by 1024 mask is centred
// on (384, 512): its corner is the layer's origin. Change the size or the place alone and the
// paint lands away from the brush.
void house_making::buildPaint() {
  auto mask = RenderTexture::create(768, 1024);
  mask->setPosition(kCentre);
  auto clip = ClippingNode::create();
  paintMask = clip->setStencil(std::move(mask));
  // The dots are opaque; the threshold leaves out nothing but the mask's untouched, transparent pixels.
  clip->setAlphaThreshold(0.5f);
  paintClip = addChild(std::move(clip));
  // Until the bucket comes the mask is untouched and shows nothing, though marking it would fill the screen.
  paintClip->hide();
  auto reveal = Sprite::create("gray_house.png");
  // The bare, revealed, painted and tinted houses all share this place, so swapping one for
  // another does not make the house jump.
  reveal->setPosition(kHousePlace);
  paintReveal = paintClip->addChild(std::move(reveal));
  // Kept out of the scene on purpose: paintStroke() fills it, draws it into the mask and clears
  // it, so it is never a child to be drawn on screen.
  paintDabs = DrawNode::create();

  for (std::size_t k = 0; k < kCheckpointPlaces.size(); ++k) {
    // The opacity of a checkpoint is its record of being counted, not its look. None is set here,
    // so kUnmarked has to equal a new sprite's opacity, or markCheckpoints() would count nothing.
    paintCheckpoints[k] = addSprite("CloseNormal.png", kCheckpointPlaces[k]);
    paintCheckpoints[k]->hide();
  }
  paintedHouse = addSprite("gray_house.png", kHousePlace);
  paintedHouse->hide();
  paintBucket = addSprite("color_.png", {kOffScreen, kBucketHome.y});
  brush = addSprite("brush_01.png", {kOffScreen, kBrushHome.y}, 1, 1);
  brush->hide();
  // A second brush for the moving bristles. Its endless animation starts here once, and
  // releaseBrush() stops all actions on the other brush only, so the animation survives until
  // finishPainting().
  brushStroke = addSprite("brush_01.png", {kOffScreen, kBrushHome.y}, 1, 1);
  brushStroke->hide();
  brushStroke->run(repeatForever(animate({"brush_01.png", "brush_02.png"}, 0.3f)));
  tintedHouse = addSprite<HueSprite>("house2.png", kHousePlace);
  tintedHouse->hide();
  tintedHouse->setHue(float(hair_value));
  tintPanel = addSprite("color_panel.png", {kOffScreen, kTintPanelHome.y}, 1, 10);
  tintPanel->setRotation(90);
  auto slider = Slider::create("color_panel_.png", "color_panel_.png", "color_panel_point.png");
  slider->setPosition(kOffScreen, kSliderHome.y);
  slider->setRotation(90);
  slider->setRange(kSliderMinimum, kSliderMaximum);
  // The value is set before the callback is attached, so the start cannot reach
  // valueChangedCallback(), which would swap the houses too early and use tintDone before it
  // exists. The start of 1.2 would truncate to 1.
  slider->setValue(kSliderStart);
  slider->setEnabled(true);
  slider->setCallback([this](Slider* sender) { valueChangedCallback(sender); });
  // At the maximum the knob stands under the done tick's top, which is drawn over it and keeps its taps.
  slider->setThumbLeaves([this](Vec2 at) { return tintDone->boundingBox().contains(toLocal(at)); });
  tintSlider = addChild(std::move(slider), 10);
  // Added after the slider at the same z, which is what puts the tick above the knob.
  // valueChangedCallback() shows it when a tint is chosen.
  tintDone = addSprite("color_select.png", {kOffScreen, kTintDoneHome.y}, 1, 10);
  tintDone->hide();
}

void house_making::buildNameBoard() {
  boardHand = addSprite("screw_hand_HM.png", {kOffScreen, kBoardHandHome.y});
  nameBoard = addSprite("name_board_01.png", {kOffScreen, kBoardHome.y}, 1, 1);
  nameBoardCopy = addSprite("name_board_01.png", {kOffScreen, 321.6f}, 1, 1);
  namePanel = addSprite("panel.png", {kOffScreen, kNamePanelHome.y}, 1, 1);
  // A scale of 0 parks an object unseen in its final place. The full bowl and the jigsaw's panels
  // wait likewise, and need their scale raised, not show().
  nameBoardDone = addSprite("name_board_done.png", kTickPlace, 0, 1);
  for (std::size_t k = 0; k < 6; ++k)
    nameChoices[k] = addSprite(numbered("panel_name_board_0", int(k) + 1), kNameParked, 1, 1);
}

void house_making::buildDog() {
  auto rig = SkeletonNode::create("HV_dog_1.json", "HV_dog_1.atlas", 1);
  rig->setPosition(kDogParked);
  rig->setScale(0.8f);
  rig->setTimeScale(0.5f);
  // The walk loops from the start, at half speed, while the dog is still off to the left; its
  // parked and home places share one y, so it only has to move sideways.
  rig->setAnimation(0, "walk", true);
  dog = addChild(std::move(rig));
  bowl = addSprite("bowl_00.png", kBowlHome + Vec2{kOffScreen, 0}, 1, 1);
  fullBowl = addSprite("bowl_01.png", kFullBowlPlace, 0, 1);
  food = addSprite("food_ani_01.png", kFoodHome + Vec2{kOffScreen, 0}, 1, 1);
}

void house_making::buildJigsaw() {
  puzzleBackdrop = addSprite("puzzle_black_bg.png", kCentre, 0, 1);
  puzzlePanel = addSprite("puzzle_panel.png", kCentre, 0, 1);
  puzzleDarkImage = addSprite("puzzle_dark_img.png", kCentre, 0, 1);
  puzzleSidePanel = addSprite("puzzle_side_panel.png", kSidePanelHome - Vec2{0, kTrayParkedDown}, 1, 1);
  puzzleSidePanel->setRotation(-90);
  for (std::size_t k = 0; k < kPieces; ++k) {
    puzzleTargets[k] = addSprite(numbered("use_panel_part_0", int(k) + 1), kPieceTargets[k], 1, 1);
    puzzleTargets[k]->hide();
  }
  for (std::size_t k = 0; k < kPieces; ++k) {
    // The first pieces wait 500 below their tray places, at y 85 - 500 = -415. The tray itself is
    // lowered by the same distance, so equal moves bring them up together. The rest share one spot
    // to the right, at x 1911.3.
    const Vec2 parked =
        k < kTraySlots ? kTrayPlaces[k] - Vec2{0, kTrayParkedDown} : kWaitingPieces + Vec2{kWaitingParkedRight, 0};
    puzzleThumbs[k] = addSprite(numbered("panel_puzzle_part_0", int(k) + 1), parked, 1, 1);
  }
  for (std::size_t k = 0; k < kTrayPlaces.size(); ++k) {
    puzzleSlots[k] = addSprite(numbered("panel_puzzle_part_0", int(k) + 1), kTrayPlaces[k], 1, 1);
    puzzleSlots[k]->hide();
  }
  // Both hidden and at scale 0, so it needs show() as well as a larger scale.
  puzzleDone = addSprite("puzzle_done.png", kPuzzleDoneHome, 0, 1);
  puzzleDone->hide();
  puzzleProbe = addSprite("CloseNormal.png", {kOffScreen, kOffScreen}, 1, 50);
  puzzleProbe->hide();
  // Added last at this z, so it covers the pieces; it is at full size and waits on its opacity
  // alone.
  puzzlePicture = addSprite("puzzle_img.png", kCentre, 1, 1);
  puzzlePicture->setOpacity(0);
}

void house_making::buildTopBar() {
  ActivityFrameValues values;
  values.topBar = {{TopBarButton::kLevel, "LEVEL.png", {61.2f, kTopBarY}, 0.9f, 10},
                   {TopBarButton::kMoreGames, "MOREGAMES.png", {161.2f, kTopBarY}, 0.9f, 10},
                   {TopBarButton::kNext, "NEXT.png", kNextArrival, 0.9f, 10},
                   {TopBarButton::kPlayArea, "NewKzw_Play_Button.png", {705, kTopBarY}, 0.9f, 10},
                   {TopBarButton::kVideoSponsor, "Game_Youtube_Btn.png", {53, 833}, 0.9f, 10}};
  frame.buildTopBar(values);
}

void house_making::slideLogsIn() {
  // The three logs move together, so only the first carries the sound; otherwise it would play
  // three times at once.
  for (std::size_t k = 0; k < 3; ++k) slide(logs[k], 0.5f, 1, kLogHomes[k], k == 0 ? "panel_come.mp3" : nullptr);
}

// --- Timed functions.

void house_making::callhandpointer(float) { glideHint(*hintPointer, hintFrom, hintTo); }

// The lock stops only new touches from reaching the steps. Moves and releases do not test it,
// which is why takeBrush() can lock and the brush still follows the finger.
void house_making::touch_manage(float) { touchLock = 0; }

// One draw in eleven is silence.
void house_making::appreciate_sound(float) { sayPraise(kTenPraiseLines, 1); }

void house_making::random_sound(float) { audio::play(kMissVoice[sv::arc4random() % kMissVoice.size()]); }

// --- Shared devices.

void house_making::hideHint() { stopHint(*hintPointer); }

void house_making::hintAt(Vec2 from, Vec2 to, float wait) {
  hintFrom = from;
  hintTo = to;
  scheduleOnce(&house_making::callhandpointer, wait);
}

// This only times the opening; the lock must already have been set, as takeBrush() does long
// before releaseBrush() comes here.
void house_making::unlockAt(float wait) { scheduleOnce(&house_making::touch_manage, wait); }

// Both are scheduled now with the same wait, so they run in the same frame and no touch comes between them.
void house_making::unlockWithHint(Vec2 from, Vec2 to, float wait) {
  unlockAt(wait);
  hintAt(from, to, wait);
}

// The timer runs on the layer, so stopping the actions of the object it will change does not
// cancel it.
void house_making::later(float wait, std::function<void()> fn) { run(after(wait, call(std::move(fn)))); }

// Boxes are in the parent's coordinates and touchPoint in the layer's, so the node should be a
// direct child of the layer. Visibility is not tested; callers check the step's state first.
bool house_making::hits(const Node* node) const { return node->boundingBox().contains(touchPoint); }

bool house_making::overlap(const Node* a, const Node* b) { return a->boundingBox().intersects(b->boundingBox()); }

// The wait encloses both move and sound, so the sound starts with the movement. The sound's
// pointer is kept until then, so pass a literal or something that lives as long. Stopping the
// node's actions drops a slide still waiting.
void house_making::slide(Node* node, float wait, float seconds, Vec2 to, const char* sound) {
  ActionPtr move = backInOut(moveTo(seconds, to));
  if (sound) move = spawn(std::move(move), call([sound] { audio::play(sound); }));
  node->run(after(wait, std::move(move)));
}

// Zero between strokes, since paintStroke() clears the shape after each draw into the mask.
std::size_t house_making::pendingPaintTriangles() const { return paintDabs->triangleCount(); }
