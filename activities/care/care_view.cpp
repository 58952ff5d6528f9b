/*
 * Builds the baby-care scene and connects it to its frame, timer and touch handlers. The init
 * method opens the frame, sets the first step, then has one build method per area create its
 * sprites and keep pointers to them in n, which the rest of the class uses to reach them. Tools
 * and props for later steps are created up front and wait hidden, transparent, at scale 0 or far
 * outside the window. Touches are connected last, when the nodes are in place.
 */
#include "activities/care/care_view.h"

#include <string>

#include "activities/care/care_view_tables.h"
#include "app/placing.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"

namespace sv {
namespace {

using namespace care;

// A full-window layer that opens over the room; closed, it waits at scale 0.
Node* addPopupLayer(Node* parent, int z) {
  Node* layer = parent->addChild(std::make_unique<Layer>(), z);
  // Scaling the layer takes its children along, so a popup's contents need no hiding of their own.
  layer->setScale(0);
  return layer;
}

// The diaper parts of the rig, which the scene shows one by one as the new diaper goes on.
constexpr std::array kDiaperSlots{"dyper",
                                  "dyper_cut_up",
                                  "dyper_cut_laft_close",
                                  "dyper_cut_laft_open",
                                  "dyper_cut_right_close",
                                  "dyper_cut_right_open",
                                  "left_hand",
                                  "right_hand"};

}  // namespace

std::unique_ptr<Scene> Care_view::createScene() { return makeScene<Care_view>(); }

bool Care_view::init() {
  if (!Layer::init()) return false;
  frame_.open(this, "CareViewScreen");
  currentStep = CareStep::BinDiaper;

  buildRoom();
  buildTray();
  buildBinAndRadio();
  buildPacifierPopup();
  buildNailView();
  buildTopBar();
  n.hintPointer = placeSprite(this, "pointer_hand.png", {20000, 395}, 3);

  scheduleOnce(&Care_view::poo, 1);
  frame_.startWobble();
  // A touch that the system cancels ends as a lift, so that no tool stays in the air for the next touch to pull.
  frame_.listen([this](const Touch& touch) { return onTouchBegan(touch); },
                [this](const Touch& touch) { onTouchMoved(touch); },
                [this](const Touch& touch) { onTouchEnded(touch); }, false, CancelledTouch::kLifted);
  return true;
}

void Care_view::buildRoom() {
  n.background = placeSprite(this, "care_view_bg.png", {384, 512});
  n.leftFlap = placeSprite(this, "dyper_cut_laft_open.png", {226, 350}, {.z = 1, .shown = false});
  n.rightFlap = placeSprite(this, "dyper_cut_right_open.png", {556, 350}, {.z = 1, .shown = false});

  auto baby = SkeletonNode::create("Main_Character.json", "Main_Character.atlas", 1);
  baby->setSkin("default");
  baby->addAnimation(0, "Active", true);
  baby->setPosition(465, 236);
  n.baby = addChild(std::move(baby));
  n.baby->setTimeScale(0.5f);
  // White with alpha 0 hides the part but keeps its own colours, so raising the alpha is enough to
  // bring it into view.
  for (const char* slot : kDiaperSlots) n.baby->setSlotColor(slot, {255, 255, 255, 0});

  n.leftFlapClosed = placeSprite(this, "dyper_cut_laft_close.png", {310, 360}, {.z = 1, .shown = false});
  n.rightFlapClosed = placeSprite(this, "dyper_cut_right_close.png", {472, 360}, {.z = 1, .shown = false});
  // Dark spots and cream dots are placed from the same table, so dot i lies exactly on spot i. The
  // arrays in n need at least as many entries as kDarkSpots, because the table's size drives both
  // loops.
  for (std::size_t i = 0; i < kDarkSpots.size(); ++i) n.darkSpots[i] = placeSprite(this, "dark.png", kDarkSpots[i]);
  for (std::size_t i = 0; i < kDarkSpots.size(); ++i)
    n.creamDots[i] = placeSprite(this, "cream_dot.png", kDarkSpots[i], {.shown = false});
  n.snot = placeSprite(this, "snot.png", {415, 571});
}

// The thumbs are children of the scene and not of the tray, so moving the tray does not carry them
// along. Those placed at x 830 to 860 have their centres past the right edge of a window 768 wide,
// which is twice the background's centre x of 384.
void Care_view::buildTray() {
  n.tray = placeSprite(this, "tool_tray.png", kTrayOut);
  n.tissueThumb = placeSprite(this, "tissue_btn.png", {860, 138});
  n.creamThumb = placeSprite(this, "cream_btn.png", kThumbWaiting);
  n.powderThumb = placeSprite(this, "powder_btn.png", {840, 138});
  n.diaperThumb = placeSprite(this, "dyper_btn.png", kThumbWaiting);
  n.magnifier = placeSprite(this, "magnifying_glass_btn.png", {830, 120});
  n.pacifier = placeSprite(this, "pacifier_2.png", kThumbWaiting);
  n.tissueInHand = placeSprite(this, "tissue_use.png", {519, 392}, {.shown = false});
  n.creamInHand = placeSprite(this, "cream-use.png", {519, 392}, {.shown = false});
  n.tipProbe = placeSprite(this, "snot.png", {519, 392}, {.shown = false});
  n.powderInHand = placeSprite(this, "Powder_Use.png", kOffScreen);
  n.cleanDiaper = placeSprite(this, "dyper.png", {389, 322});
  // Lies within one unit of the clean diaper, so swapping which of the two is visible looks like a
  // change of one diaper.
  n.dirtyDiaper = placeSprite(this, "durty_dyper.png", {388, 323}, {.shown = false});
}

void Care_view::buildBinAndRadio() {
  n.radio = placeSprite(this, "redio.png", {-155, 100});
  n.dustbinBack = placeSprite(this, "dustbin_back.png", kBinOut);
  // Made between the back and front halves of the bin; keep this order, as the front half has to
  // cover it. It is parked far outside the window until it is needed.
  n.binnedDiaper = placeSprite(this, "dusbin_dyper.png", {20000, 2000});
  n.binnedDiaper->setScale(0.8f);
  n.dustbinFront = placeSprite(this, "dustbin_up.png", kBinOut);
}

void Care_view::buildPacifierPopup() {
  n.pacifierPopup = addPopupLayer(this, 0);
  placeSprite(n.pacifierPopup, "pacifier_popup_black_bg.png", {384, 512});
  placeSprite(n.pacifierPopup, "pacifier_popup.png", {393, 319});
  // Picture names count from 1 and the table from 0, so entry 0 uses panel_pacifier_1.png. A
  // longer table needs a matching picture for each new entry.
  for (std::size_t i = 0; i < kPacifierChoices.size(); ++i)
    n.pacifierChoices[i] =
        placeSprite(n.pacifierPopup, "panel_pacifier_" + std::to_string(i + 1) + ".png", kPacifierChoices[i]);
}

// Each long nail is placed over the normal nail of the same number, so taking the long one away
// uncovers a trimmed nail. The tray and cutter here are children of this layer, separate from the
// room's tray, so they open and close with the view.
void Care_view::buildNailView() {
  n.nailView = addPopupLayer(this, 2);
  placeSprite(n.nailView, "magnifying_glass_bg_2.png", {384, 512});
  for (std::size_t i = 0; i < kNails.size(); ++i)
    n.normalNails[i] = placeSprite(n.nailView, "normal_nail_" + std::to_string(i + 1) + ".png", kNails[i]);
  for (std::size_t i = 0; i < kNails.size(); ++i)
    n.longNails[i] = placeSprite(n.nailView, "big_nail_" + std::to_string(i + 1) + ".png", kNails[i]);
  n.nailTray = placeSprite(n.nailView, "tool_tray.png", kTrayOut);
  n.cutterThumb = placeSprite(n.nailView, "nail_cutter_btn.png", kThumbWaiting);
  n.cutterInHand = placeSprite(n.nailView, "nail_cutter_open.png", {20000, 138});
}

void Care_view::buildTopBar() {
  ActivityFrameValues values;
  values.topBar = {
      {TopBarButton::kPlayArea, "NewKzw_Play_Button.png", {375, 943}, 1, 10},
      {TopBarButton::kMoreGames, "more-games.png", {175, 943}, 1, 10},
      {TopBarButton::kLevel, "LEVEL.png", {65, 943}, 1, 10},
      {TopBarButton::kNext, "NEXT.png", kNextArrival, 1, 10},
      {TopBarButton::kVideoSponsor, "Game_Youtube_Btn.png", {275, 943}, 0.9f, 10},
  };
  frame_.buildTopBar(values);
}

}  // namespace sv
