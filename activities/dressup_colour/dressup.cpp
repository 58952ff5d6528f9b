// The dress-up scene's set-up: what it builds and in which order, the opening, and the touch handler.
#include "activities/dressup_colour/dressup.h"

#include <utility>

#include "activities/dressup_colour/dressup_places.h"
#include "app/placing.h"
#include "app/shared_state.h"
#include "app/sound_cue.h"
#include "app/wobble.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"

using namespace dressup_places;
using namespace sv;

namespace {

// The wobble's fourth button is the page-down arrow instead of the next button.
constexpr std::size_t kWobbledArrow = 3;

// No padding is added, so a stem carries its own zero: numbered("panel_botton_0", 2) gives
// "panel_botton_02.png".
std::string numbered(const char* stem, int n) { return stem + std::to_string(n) + ".png"; }

}  // namespace

std::unique_ptr<Scene> dressup::createScene() { return makeScene<dressup>(); }

dressup::~dressup() {
  // Only the scene that holds the registration clears it, so releasing an older scene cannot drop
  // a newer listener.
  if (blorvixRewardListener == this) Blorvix::removeBlorvixRewardListener();
}

bool dressup::init() {
  if (!Layer::init()) return false;
  frame.open(this, "DressUpViewScreen");
  // Holds back everything but the top bar until the opening lock runs out at 1.8 s; the last
  // category button starts its hop at 1.2 s and lands at 1.7 s.
  touchLock = 1;
  background = placeSprite(this, "DRess_up_bg.png", kBackgroundPlace);
  buildCharacter();
  buildCategoryButtons();
  buildPanel();
  buildFlyers();
  buildBadges();
  buildPopup();
  buildTopBar();
  // Taps act on touch-down alone; moves and lifts only keep touchPoint current.
  frame.listen([this](const Touch& t) { return onTouchBegan(t); },
               [this](const Touch& t) { touchPoint = toLocal(t.location); },
               [this](const Touch& t) { touchPoint = toLocal(t.location); }, true);
  scheduleOnce(&dressup::touch_manage_dressup, kOpeningLock);
  // Needs buildPanel to have run, since the arrow is null before it.
  frame.startWobble()->setButton(kWobbledArrow, pageDownArrow);
  return true;
}

// The worn dress and belt lie under the face; the goggles and shoes over it.
void dressup::buildCharacter() {
  characterBody = placeSprite(this, numbered("puppy_body", CharacterPass), kBodyPlace);
  // The puppy starts in item 1 of every category, but the worn flags stay false, so this outfit
  // does not count towards the next button.
  wornDress = placeSprite(this, wornFile(Category::kDresses, 1), kCategoryRows[1].wornPlace);
  wornBelt = placeSprite(this, wornFile(Category::kBelts, 1), kCategoryRows[0].wornPlace);
  eyeWhites = placeSprite(this, numbered("eye_white_part", CharacterPass), kFacePlace);
  leftLens = placeSprite(this, numbered("lens", CharacterPass), kLeftLensPlace);
  rightLens = placeSprite(this, numbered("lens", CharacterPass), kRightLensPlace);
  characterFace = placeSprite(this, numbered("puppy_face", CharacterPass), kFacePlace);
  characterMouth = placeSprite(this, numbered("happy_mouth", CharacterPass), kMouthPlace);
  wornGoggles = placeSprite(this, wornFile(Category::kGoggles, 1), kCategoryRows[3].wornPlace);
  wornShoes = placeSprite(this, wornFile(Category::kShoes, 1), kCategoryRows[2].wornPlace);
}

void dressup::buildCategoryButtons() {
  for (int c = 1; c <= kCategories; ++c) {
    categoryButtons[c] = placeSprite(this, numbered("panel_botton_0", c), kCategoryRows[c - 1].button);
    turnAndHop(categoryButtons[c], kIntroStep * float(c));
  }
}

// One full turn about the vertical axis while it hops on the spot, with a woosh as it leaves the ground.
void dressup::turnAndHop(Sprite* button, float wait) {
  // The landing place is read at the call, so a call in mid-hop would leave the button where it
  // then was. The opening and category locks both outlast the hop.
  button->run(sequence(delay(wait), withSound("woosh-03.mp3", rotateTo3D(kHopTime, 0, 720, 0),
                                              jumpTo(kHopTime, button->position(), kHopHeight, 1))));
}

void dressup::buildPanel() {
  itemPanel = placeSprite(this, "panel_.png", kPanelParked);
  itemPanel->setFlippedX(true);
  pageDownArrow = placeSprite(this, "panel_next_button.png", kPageDownPlace, {.scale = kArrowScale});
  pageDownArrow->setFlippedY(true);
  pageDownArrow->hide();
  pageUpArrow = placeSprite(this, "panel_next_button.png", kPageUpPlace, {.scale = kArrowScale});
  pageUpArrow->hide();
  for (const Category c : {Category::kBelts, Category::kDresses, Category::kGoggles, Category::kShoes}) {
    // The temporary Outfit holds references to members, so this one stays valid after the
    // temporary is gone.
    auto& thumbs = outfit(c).thumbs;
    for (int k = 1; k <= kItems; ++k) thumbs[k] = placeSprite(this, thumbFile(c, k), kThumbParked);
  }
}

void dressup::buildFlyers() {
  for (int c = 1; c <= kCategories; ++c)
    outfit(Category(c)).fly = placeSprite(this, kCategoryRows[c - 1].flyFirst, kFlyerParked, {.scale = 0});
}

void dressup::buildTopBar() {
  frame.buildTopBar({.topBar = {{TopBarButton::kLevel, "LEVEL.png", {63.6f, 960}, 1, 10},
                                {TopBarButton::kMoreGames, "MOREGAMES.png", {183.6f, 960}, 1, 10},
                                {TopBarButton::kNext, "NEXT.png", {705, 960}, 1, 10},
                                {TopBarButton::kPlayArea, "NewKzw_Play_Button.png", {419.2f, 958.0f}, 1, 0},
                                {TopBarButton::kVideoSponsor, "Game_Youtube_Btn.png", {303.6f, 960}, 1, 0}}});
  // bringNextWhenDressed takes a visible button as already brought, so it has to start hidden.
  frame.nextButton()->hide();
}

void dressup::touch_manage_dressup(float) { touchLock = 0; }

bool dressup::onTouchBegan(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  if (frame.handleTopBar(touchPoint)) return true;
  // Asked once per touch: a lock set by one test below does not stop the next. Turning down cannot
  // turn straight back up, because the up arrow shows only a second later.
  if (touchLock != 0) return true;
  tapCategoryButtons();
  tapPageDown();
  tapPageUp();
  tapItems();
  bringNextWhenDressed();
  return true;
}

// Compares in this layer's space, so the node must be its direct child. Visibility is not asked;
// the arrow tests check it themselves.
bool dressup::hits(const Node* node) const { return node->boundingBox().contains(touchPoint); }

// kNone falls through to the goggles. turnPage passes openCategory, which is set by then because
// the arrows stay hidden until a category opens.
dressup::Outfit dressup::outfit(Category c) {
  switch (c) {
    case Category::kBelts:
      return {beltThumbs, wornBelt, flyBelt, chosenBelt, beltWorn};
    case Category::kDresses:
      return {dressThumbs, wornDress, flyDress, chosenDress, dressWorn};
    case Category::kShoes:
      return {shoeThumbs, wornShoes, flyShoes, chosenShoes, shoesWorn};
    case Category::kGoggles:
    case Category::kNone:
      break;
  }
  return {goggleThumbs, wornGoggles, flyGoggles, chosenGoggles, gogglesWorn};
}

// The "0" before the number belongs to the name: item 10 is "..._010.png".
std::string dressup::thumbFile(Category c, int item) {
  // Needs a real category, as kNone would index before the first row. The brackets make a string
  // first, since two character pointers cannot be added. Shoes, item 3: row 2, "panel_cap_03.png".
  return kCategoryRows[int(c) - 1].thumb + ("0" + std::to_string(item)) + ".png";
}

std::string dressup::wornFile(Category c, int item) {
  return kCategoryRows[int(c) - 1].worn + ("0" + std::to_string(item)) + ".png";
}
