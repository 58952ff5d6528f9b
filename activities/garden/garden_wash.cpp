// The house wash, steps 15 to 18: the house close-up opens, and the cobweb broom, the brush and the shower each
// fill the bar at the left edge while they work: cobwebs wiped, twenty soap bubbles raised, bubbles and dust
// rinsed off.
#include "activities/garden/garden_places.h"
#include "activities/garden/garden_view.h"
#include "activities/garden/hand_indication.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/scene/sprite.h"
#include "platform/ui/progress_timer.h"

namespace sv {

using namespace garden;
using View = RudadAdaroDazivoView;
using Code = View::Code;

namespace {

constexpr Vec2 kHouseMarker{214, 690};
constexpr Vec2 kWashReward{446, 455};
constexpr Vec2 kCobwebBroomTip{0, 100}, kBrushTip{0, 0}, kShowerTip{-150, -40};
constexpr int kCobwebTotal = 4;
// Twenty bubbles and three dust patches.
constexpr int kRinseTotal = 23;
constexpr std::uint8_t kBubbleFull = 240, kPopped = 10;
// A thumb waits a second and swings in for half a second; its glide hand comes once it is at rest, since a touch
// at the hand's start while the thumb swings past would miss it.
constexpr float kThumbWaits = 1, kThumbSwings = 0.5f, kThumbAtRest = kThumbWaits + kThumbSwings;

// A wash tool's thumb, the sprite in the finger, and where the thumb rests and waits.
struct WashTool {
  Sprite* View::*thumb;
  Sprite* View::*inHand;
  Vec2 rest, parked;
  Code next;  // the waiting code once this tool is done
  const char* reward;
  Vec2 rewardAt;
};

constexpr WashTool kWashTools[] = {
    {&View::cobwebBroomThumb,
     &View::cobwebBroom,
     {595, 118},
     {1095, 118},
     Code::kBrush,
     "after_shower.plist",
     kWashReward},
    {&View::brushThumb, &View::brush, {613, 119}, {1113, 119}, Code::kShower, "after_shower.plist", kWashReward},
    {&View::showerThumb, &View::shower, {635, 58}, {1135, 58}, Code::kWashed, "end_part.plist", kScreenCentre},
};

}  // namespace

void RudadAdaroDazivoView::showHouseMarker() {
  gardenState = Code::kHouseMarker;
  scheduleOnce(&View::touchmanage, 1);
  hand->Arrow1Indi(kHouseMarker, 1, 1, -1);
}

void RudadAdaroDazivoView::openHouseCloseUp() {
  set(Code::kCobwebBroom, Lock::kHeld);
  hand->HideArrow1();
  openCloseUp(houseCloseUp);
  offerWashThumb(0);
  later(1, [this] { ToolCome(16); });
}

void RudadAdaroDazivoView::offerWashThumb(int tool) {
  slideIn(this->*kWashTools[tool].thumb, kWashTools[tool].rest, kThumbSwings, kThumbWaits);
  scheduleOnce(&View::progressbar_Come, 1);
}

// Called a second after the tap on the house, when the broom's thumb is already at rest.
void RudadAdaroDazivoView::offerCobwebBroom() {
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kCobwebBroom, 1);
}

void RudadAdaroDazivoView::offerBrush() {
  offerWashThumb(1);
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kBrush, kThumbAtRest);
}

void RudadAdaroDazivoView::offerShower() {
  offerWashThumb(2);
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kShower, kThumbAtRest);
}

void RudadAdaroDazivoView::progressbar_Come(float) { progressBack->run(moveTo(0.4f, kBarIn)); }

void RudadAdaroDazivoView::progressbar_go(float) {
  progressBack->run(spawn(moveTo(0.5f, kBarOut), call([] { audio::play("tool_back_to_place.mp3"); })));
  progressBar->run(after(0.5f, call([this] { progressBar->setPercentage(0); })));
}

void RudadAdaroDazivoView::addToBar(float percent) { progressBar->setPercentage(progressBar->percentage() + percent); }

// The tool in the finger starts where its thumb was touched.
void RudadAdaroDazivoView::takeWashTool() {
  const int tool = (int(gardenState) - int(Code::kCobwebBroomHeld)) / 2;
  (this->*kWashTools[tool].inHand)->setPosition(toolHome);
}

// The cobwebs, bubbles and dust are tested by a box of their own size about their place, so a pulsing or popped
// bubble keeps its reach.
Rect RudadAdaroDazivoView::washBox(const Node* item) const {
  Rect at(item->x(), item->y(), 0, 0);
  for (const Node* p = item->parent(); p && p != this; p = p->parent()) at = p->nodeToParent().applyToRect(at);
  const Size s = item->contentSize();
  return {at.minX() - s.width / 2, at.minY() - s.height / 2, s.width, s.height};
}

void RudadAdaroDazivoView::wipeCobwebs() {
  placeTip(kCobwebBroomTip);
  const Rect tip = box(tipProbe);
  for (Sprite* web : cobwebs) {
    if (!washBox(web).intersects(tip) || web->opacity() == 0) continue;
    resumeToolLoop();
    web->setOpacity(std::uint8_t(web->opacity() - 5));
    addToBar(0.5f);
    if (web->opacity() > 20) continue;
    washCount += 1;
    web->setOpacity(0);
    hand->Particle(web->position(), 1, 1, "startBlink.plist");
    if (washCount >= kCobwebTotal) return washToolDone(0);
  }
}

void RudadAdaroDazivoView::scrubBubbles() {
  placeTip(kBrushTip);
  for (Sprite* bubble : bubbles) {
    if (overlaps(tipProbe, bubble) && bubble->opacity() < kBubbleFull) {
      resumeToolLoop();
      bubble->setOpacity(std::uint8_t(bubble->opacity() + 20));
      addToBar(0.41f);
    }
    if (bubble->opacity() == kBubbleFull) {
      bubble->setOpacity(255);
      pulse(bubble);
    }
  }
  if (progressBar->percentage() > 98) washToolDone(1);
}

void RudadAdaroDazivoView::rinseHouse() {
  placeTip(kShowerTip);
  const Rect tip = box(tipProbe);
  for (Sprite* bubble : bubbles) {
    if (!washBox(bubble).intersects(tip) || bubble->tag() == kPopped) continue;
    resumeToolLoop();
    bubble->stopAllActions();
    bubble->setScale(0);
    bubble->setOpacity(0);
    bubble->hide();
    bubble->setTag(kPopped);
    washCount += 1;
    addToBar(0.58f);
    if (washCount >= kRinseTotal) return washToolDone(2);
  }
  for (Sprite* dust : houseDust) {
    if (!washBox(dust).intersects(tip) || dust->opacity() == 0) continue;
    resumeToolLoop();
    dust->setOpacity(std::uint8_t(dust->opacity() - 5));
    addToBar(0.58f);
    if (dust->opacity() <= 5) {
      dust->setOpacity(0);
      washCount += 1;
    }
    if (washCount >= kRinseTotal) return washToolDone(2);
  }
}

void RudadAdaroDazivoView::washToolDone(int tool) {
  switch (tool) {
    case 0:
      washCount = 0;
      progressBar->setPercentage(100);
      break;
    case 1:
      for (Sprite* bubble : bubbles) bubble->setOpacity(255);
      break;
    default:
      washCount = 0;
      for (Sprite* bubble : bubbles) bubble->setOpacity(0);
      for (Sprite* dust : houseDust) dust->setOpacity(0);
      progressBar->setPercentage(100);
      break;
  }
  stopToolLoop();
  audio::stopAll();
  hand->Particle(kWashTools[tool].rewardAt, 1, 1, kWashTools[tool].reward);
  set(kWashTools[tool].next, Lock::kBusy);
  ToolOut(11 + tool);
}

void RudadAdaroDazivoView::washToolAway(int tool) {
  const WashTool& t = kWashTools[tool];
  flyInHandHome(this->*t.inHand, this->*t.thumb, t.parked);
  scheduleOnce(&View::progressbar_go, 1);
  later(2, [this, tool] { ToolCome(17 + tool); });
}

}  // namespace sv
