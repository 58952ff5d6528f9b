// The chore engine: the three touch handlers, and the pick, drag and release that every chore shares, driven by
// one table. Each chore's own effects live in the file of its phase.
#include "activities/garden/garden_places.h"
#include "activities/garden/garden_view.h"
#include "activities/garden/hand_indication.h"
#include "app/activity_sounds.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/scene/sprite.h"

namespace sv {

using View = RudadAdaroDazivoView;
using Code = View::Code;

// How touch began takes a chore's object.
enum class Grip {
  kTap,    // a tap opens something; nothing is carried
  kPiece,  // the first waiting piece of a family under the finger
  kTool,   // the object itself is carried
  kThumb,  // the thumb is touched and a sprite of its own is carried in its place
};

// One row of the table that drives the shared handlers. Sprites and effects are member pointers,
// so the same static row works for whichever view object handles the touch. The grip decides which
// entries are read, and a null effect means that the chore has nothing to add at that point.
struct RudadAdaroDazivoView::Chore {
  Code waiting;
  Grip grip;
  Family family;
  // Null for the piece families, whose sprite is found through the family and selectedIndex
  // instead.
  Sprite* View::*target;  // tapped, carried, or the thumb
  // Wins over the piece or target in dragged(). The poo row needs this: a piece is picked, but
  // heldPoo is what follows the finger.
  Sprite* View::*inHand;  // carried in the thumb's or piece's place
  const char* pickSound;
  // Started paused at the pick. The chore's work resumes it, as scoopSoil does, so carrying a tool
  // about is silent.
  const char* loop;
  Vec2 hintFrom, hintTo;  // the glide hand after a release; families pulse instead
  void (View::*taken)();  // a tap's whole effect, or what a pick does besides the shared steps
  void (View::*moved)();  // the work and the success test
  // Runs at the end of release(), after the flight home has been started. It is skipped when the
  // drag has already succeeded.
  void (View::*released)();

  // Relies on the enum placing every held code directly after its waiting code. A new code put
  // between such a pair would break the match in the move and end handlers.
  Code held() const { return Code(int(waiting) + 1); }
};

namespace {

constexpr const char* kTouch = "button_touch.mp3";
constexpr const char* kPick = "pick_up_tool.mp3";
constexpr const char* kBroomLoop = "Vorny_broom1.mp3";
constexpr Vec2 kBroomHintFrom{639, 143}, kBroomHintTo{418, 540};
constexpr Vec2 kThumbHintFrom{635, 102};
constexpr Vec2 kToPot{247, 524};
constexpr Vec2 kRoofToolHintFrom{544, 147}, kRoofToolHintTo{316, 644};
constexpr Vec2 kWashHintTo{437, 578};
// Touches open again this long after a release, and the glide hand comes back with them.
constexpr float kAfterRelease = 0.6f;
// Shorter than kAfterRelease: an object lands 0.5 s after the release and touches open at 0.6 s,
// so nothing can be grabbed in flight.
constexpr float kHomeFlight = 0.5f;

}  // namespace

// In ascending order of waiting code: the order in which touch began tries them.
const RudadAdaroDazivoView::Chore RudadAdaroDazivoView::kChores[] = {
    {Code::kGarbage,
     Grip::kPiece,
     Family::kGarbage,
     nullptr,
     nullptr,
     kTouch,
     nullptr,
     {},
     {},
     &View::pickGarbage,
     &View::dragGarbage,
     &View::releaseGarbage},
    {Code::kPooMarker,
     Grip::kTap,
     Family::kNone,
     &View::yardPoo1,
     nullptr,
     kTouch,
     nullptr,
     {},
     {},
     &View::openPooCloseUp,
     nullptr,
     nullptr},
    {Code::kPoo,
     Grip::kPiece,
     Family::kPoo,
     nullptr,
     &View::heldPoo,
     kTouch,
     nullptr,
     {},
     {},
     &View::pickPoo,
     &View::dragPoo,
     &View::releasePoo},
    {Code::kBroom, Grip::kTool, Family::kNone, &View::broom, nullptr, kPick, kBroomLoop, kBroomHintFrom, kBroomHintTo,
     nullptr, &View::sweepLeaves, nullptr},
    {Code::kDustpan,
     Grip::kTool,
     Family::kNone,
     &View::dustpan,
     nullptr,
     kPick,
     nullptr,
     {99, 583},
     {189, 269},
     nullptr,
     &View::tipDustpanIntoBag,
     nullptr},
    {Code::kBag,
     Grip::kTool,
     Family::kNone,
     &View::foldedBag,
     nullptr,
     kPick,
     nullptr,
     {181, 211},
     {605, 398},
     &View::liftBinLid,
     &View::dropBagInBin,
     &View::lowerBinLid},
    {Code::kPotMarker,
     Grip::kTap,
     Family::kNone,
     &View::brokenPotView,
     nullptr,
     kTouch,
     nullptr,
     {},
     {},
     &View::openPotCloseUp,
     nullptr,
     nullptr},
    {Code::kPotPiece,
     Grip::kPiece,
     Family::kPotPiece,
     nullptr,
     nullptr,
     kTouch,
     nullptr,
     {},
     {},
     &View::pickPotPiece,
     &View::dragPotPiece,
     &View::releasePotPiece},
    {Code::kPotBroom, Grip::kTool, Family::kNone, &View::broom, nullptr, kPick, kBroomLoop, kBroomHintFrom,
     kBroomHintTo, nullptr, &View::sweepPlantAndSoil, nullptr},
    {Code::kPotDustpan,
     Grip::kTool,
     Family::kNone,
     &View::dustpan,
     nullptr,
     kPick,
     nullptr,
     {97, 551},
     {605, 398},
     &View::liftBinLid,
     &View::tipDustpanIntoBin,
     &View::lowerBinLid},
    {Code::kShovel,
     Grip::kTool,
     Family::kNone,
     &View::shovel,
     nullptr,
     kPick,
     "garden_shovel_hit_after_covering_sand.mp3",
     {515, 346},
     kToPot,
     nullptr,
     &View::scoopSoil,
     nullptr},
    {Code::kSeeds, Grip::kTool, Family::kNone, &View::seedsThumb, nullptr, kPick, "pour.mp3", kThumbHintFrom, kToPot,
     nullptr, &View::pourSeeds, nullptr},
    {Code::kCan, Grip::kTool, Family::kNone, &View::canThumb, nullptr, kPick, "Effect_water.mp3", kThumbHintFrom,
     kToPot, nullptr, &View::waterPot, nullptr},
    {Code::kSun,
     Grip::kTool,
     Family::kNone,
     &View::sunThumb,
     nullptr,
     kPick,
     "Sleeping_Music.mp3",
     kThumbHintFrom,
     {530, 863},
     nullptr,
     &View::placeSun,
     nullptr},
    {Code::kHouseMarker,
     Grip::kTap,
     Family::kNone,
     &View::houseView,
     nullptr,
     kTouch,
     nullptr,
     {},
     {},
     &View::openHouseCloseUp,
     nullptr,
     nullptr},
    {Code::kCobwebBroom,
     Grip::kThumb,
     Family::kNone,
     &View::cobwebBroomThumb,
     &View::cobwebBroom,
     kPick,
     kBroomLoop,
     kThumbHintFrom,
     {399, 670},
     &View::takeWashTool,
     &View::wipeCobwebs,
     nullptr},
    {Code::kBrush, Grip::kThumb, Family::kNone, &View::brushThumb, &View::brush, kPick, "rubbing_soap.mp3",
     kThumbHintFrom, kWashHintTo, &View::takeWashTool, &View::scrubBubbles, nullptr},
    {Code::kShower, Grip::kThumb, Family::kNone, &View::showerThumb, &View::shower, kPick, "spa_shower.mp3",
     kThumbHintFrom, kWashHintTo, &View::takeWashTool, &View::rinseHouse, nullptr},
    {Code::kRoofMarker,
     Grip::kTap,
     Family::kNone,
     &View::cleanHouse,
     nullptr,
     kTouch,
     nullptr,
     {},
     {},
     &View::openRoofPopUp,
     nullptr,
     nullptr},
    {Code::kBrokenRoof,
     Grip::kTool,
     Family::kNone,
     &View::brokenRoof,
     nullptr,
     kPick,
     nullptr,
     {289, 605},
     {595, 250},
     &View::liftRoofBinLid,
     &View::dropRoofInBin,
     &View::lowerRoofBinLid},
    {Code::kNewRoof, Grip::kTool, Family::kNone, &View::roofThumb, nullptr, kPick, nullptr, kRoofToolHintFrom,
     kRoofToolHintTo, nullptr, &View::placeNewRoof, nullptr},
    {Code::kDriller, Grip::kThumb, Family::kNone, &View::drillerThumb, &View::driller, kPick, nullptr,
     kRoofToolHintFrom, kRoofToolHintTo, nullptr, &View::startDrilling, nullptr},
    {Code::kHammer, Grip::kThumb, Family::kNone, &View::hammerThumb, &View::hammer, kPick, nullptr, kRoofToolHintFrom,
     kRoofToolHintTo, nullptr, &View::startHammering, nullptr},
};

// The top bar is asked before the lock is read, so it answers even while an animation holds the
// lock. Any other touch during a lock is swallowed without effect.
bool RudadAdaroDazivoView::onTouchBegan(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  if (frame_.handleTopBar(touchPoint)) return true;
  if (touchLock != Lock::kFree) return true;
  // The break matters because a row that succeeds may change gardenState, and later rows would
  // then be compared with the new code within the same touch. A row that matches but is not hit
  // lets the search go on.
  for (const Chore& chore : kChores)
    if (gardenState == chore.waiting && tryChore(chore)) break;
  decorationTests();
  return true;
}

// The rows are walked from last to first, with state and lock read again for each one. A drag that
// succeeds moves the state on to a later code, whose row has already been passed, so one move
// event cannot drive two chores.
void RudadAdaroDazivoView::onTouchMoved(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  if (touchLock != Lock::kHeld) return;
  for (auto chore = std::rbegin(kChores); chore != std::rend(kChores); ++chore)
    if (chore->grip != Grip::kTap && gardenState == chore->held() && touchLock == Lock::kHeld) drag(*chore);
}

// Only a drag that has not succeeded is released here. Success changes the state, and usually the
// lock too, so the test fails and the object is not sent home. The success path must therefore
// stop the tool loop and place the object itself.
void RudadAdaroDazivoView::onTouchEnded(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  for (auto chore = std::rbegin(kChores); chore != std::rend(kChores); ++chore)
    if (chore->grip != Grip::kTap && gardenState == chore->held() && touchLock == Lock::kHeld) release(*chore);
}

// A bounding box is given in the parent's space, so it is carried up through each ancestor until
// this view is reached. The result is then comparable with touchPoint and with boxes from other
// layers. It stays an upright rectangle, so a rotated ancestor makes it larger than the drawn
// shape.
Rect RudadAdaroDazivoView::box(const Node* node) const {
  Rect r = node->boundingBox();
  for (const Node* p = node->parent(); p && p != this; p = p->parent()) r = p->nodeToParent().applyToRect(r);
  return r;
}

// Pure geometry: neither visibility nor opacity is read here. Sprites are kept out of reach by
// parking them off the screen or by the state and opacity tests of the callers.
bool RudadAdaroDazivoView::hit(const Node* node) const { return box(node).contains(touchPoint); }

bool RudadAdaroDazivoView::overlaps(const Node* a, const Node* b) const { return box(a).intersects(box(b)); }

void RudadAdaroDazivoView::set(Code code, Lock lock) {
  gardenState = code;
  touchLock = lock;
}

// Index counts from 1, as selectedIndex does, while the arrays count from 0. Family::kNone gives
// null.
Sprite* RudadAdaroDazivoView::piece(Family family, int index) const {
  switch (family) {
    case Family::kGarbage:
      return garbagePieces[index - 1];
    case Family::kPoo:
      return closeUpPoos[index - 1];
    case Family::kPotPiece:
      return potPieces[index - 1];
    case Family::kNone:
      break;
  }
  return nullptr;
}

// Returns the lowest-numbered waiting piece when several lie under the finger, and null when there
// is none. It also stores the number in selectedIndex, which the drag, the release and the chore's
// own effects read later, so it must not be called while a piece is held.
Sprite* RudadAdaroDazivoView::pieceUnderFinger(Family family) {
  const int count = family == Family::kGarbage ? 7 : family == Family::kPoo ? 4 : 3;
  for (int k = 1; k <= count; ++k) {
    Sprite* p = piece(family, k);
    // Opacity doubles as the state of a piece: kWaiting can be picked, kInFinger is carried,
    // kBagged is done. A fade on a piece would therefore change what can be picked.
    if (hit(p) && p->opacity() == kWaiting) {
      selectedIndex = k;
      return p;
    }
  }
  return nullptr;
}

// Returns false with nothing changed when the finger misses. A tap leaves both state and lock to
// its effect; the other grips take them here before anything else happens.
bool RudadAdaroDazivoView::tryChore(const Chore& chore) {
  if (chore.grip == Grip::kTap) {
    if (!hit(this->*chore.target)) return false;
    audio::play(chore.pickSound);
    (this->*chore.taken)();
    return true;
  }
  // A piece has already passed its hit test inside pieceUnderFinger, so only tools and thumbs are
  // tested here.
  Sprite* picked = chore.grip == Grip::kPiece ? pieceUnderFinger(chore.family) : this->*chore.target;
  if (!picked || (chore.grip != Grip::kPiece && !hit(picked))) return false;
  set(chore.held(), Lock::kHeld);
  // Must be read before the first drag moves the object. Both release() and flyHomeAfterWork() fly
  // back to this point.
  toolHome = picked->position();
  hand->HideHand();
  audio::play(chore.pickSound);
  if (chore.loop) startToolLoop(chore.loop);
  if (chore.grip == Grip::kThumb) {
    picked->hide();
    (this->*chore.inHand)->show();
  }
  // Comes last, so the chore's own effect finds selectedIndex, toolHome and the held state already
  // set and may override them.
  if (chore.taken) (this->*chore.taken)();
  return true;
}

Sprite* RudadAdaroDazivoView::dragged(const Chore& chore) const {
  if (chore.inHand) return this->*chore.inHand;
  if (chore.grip == Grip::kPiece) return piece(chore.family, selectedIndex);
  return this->*chore.target;
}

void RudadAdaroDazivoView::drag(const Chore& chore) {
  // A piece follows the finger only while it carries the mark set by its pick. Once it is dropped,
  // as dragPotPiece does with kBagged, a further move cannot pull it back out.
  if (chore.grip == Grip::kPiece && piece(chore.family, selectedIndex)->opacity() != kInFinger) return;
  // The object moves first, because the success test that follows measures its box at the new
  // place.
  dragged(chore)->setPosition(touchPoint);
  (this->*chore.moved)();
}

// Undoes a pick that came to nothing. The state returns to waiting at once, but the lock stays
// held until touchmanage runs. Without that gap, a new pick in mid-flight would store a point on
// the way as toolHome, and the object would never get back to its real place.
void RudadAdaroDazivoView::release(const Chore& chore) {
  gardenState = chore.waiting;
  stopToolLoop();
  Sprite* carried = dragged(chore);
  Sprite* thumb = chore.grip == Grip::kPiece ? piece(chore.family, selectedIndex) : this->*chore.target;
  auto flight = spawn(backInOut(moveTo(kHomeFlight, toolHome)), call([] { audio::play("tool_back_to_place.mp3"); }));
  // The carried sprite hides on arrival, and the thumb or piece it stood for reappears after the
  // same 0.5 s, so the two swap without a gap.
  if (chore.inHand) {
    carried->run(sequence(std::move(flight), sv::hide()));
    thumb->run(after(kHomeFlight, sv::show()));
  } else if (chore.grip == Grip::kPiece) {
    carried->run(std::move(flight));
  } else {
    carried->run(sequence(std::move(flight), sv::show()));
  }
  scheduleOnce(&View::touchmanage, kAfterRelease);
  // Restoring kWaiting is what makes the piece pickable again; without it pieceUnderFinger would
  // pass it over.
  if (chore.grip == Grip::kPiece) {
    thumb->setOpacity(kWaiting);
    pulse(thumb);
  } else {
    showDragHintFor(chore.waiting, kAfterRelease);
  }
  if (chore.released) (this->*chore.released)();
}

// Uses the first row with this waiting code and does nothing if there is none. Tap and piece rows
// have empty hint points, so it suits only tool and thumb codes.
void RudadAdaroDazivoView::showDragHintFor(Code waiting, float delay) {
  for (const Chore& chore : kChores)
    if (chore.waiting == waiting) return hand->OneWayMove(chore.hintFrom, chore.hintTo, 100, delay, 1, -1);
}

// The loop is paused straight away and its id kept for the later resume and stop. There is one id
// for all tools, so a running loop has to be stopped before the next one starts, or it can no
// longer be reached.
void RudadAdaroDazivoView::startToolLoop(const char* file) {
  toolSoundId = activity_sounds::playLoop(file);
  audio::pause(toolSoundId);
}

void RudadAdaroDazivoView::resumeToolLoop() { audio::resume(toolSoundId); }

void RudadAdaroDazivoView::stopToolLoop() { audio::stop(toolSoundId); }

// With the offset {-30, -120}, a finger at {400, 700} puts the probe at {370, 580}.
void RudadAdaroDazivoView::placeTip(Vec2 offset) { tipProbe->setPosition(touchPoint + offset); }

// Scheduled callback that opens the lock whatever the state is. Whoever schedules it must pick a
// delay that outlasts the movement it covers.
void RudadAdaroDazivoView::touchmanage(float) { touchLock = Lock::kFree; }

}  // namespace sv
