/*
 * Plays the dress-up scene one touch at a time, reading the scene afresh in each step. A step
 * first closes an open popup or waits out a lock or running popup animation, then works on the
 * first category with nothing worn yet, and heads for the next button once all four are worn.
 * Progress is read from the scene; the player itself remembers only its detour through the belts.
 */
#include "tests/support/dressup_player.h"

#include <cmath>

#include "activities/dressup_colour/dressup_places.h"
#include "platform/ui/button.h"

namespace dressup_test {

using Category = dressup::Category;

// Paces of a carried item, in points a frame.
constexpr float kSlow = 0.5f, kFast = 12;

bool Player::finish(double seconds) {
  const double end = game_.time() + seconds;
  while (game_.time() < end) {
    if (game_.sceneClass() == "Loading_AD") return true;
    if (!scene()) return false;
    step();
  }
  return false;
}

void Player::tap(const sv::Node* node) { game_.tap(support::Game::centre(node)); }

void Player::step() {
  // The scene is used unchecked, so callers test scene() before each step, as finish() does.
  dressup& s = *scene();
  if (s.popup.popupLayer()->scaleX() > 0 && s.popup.popupLayer()->runningActions() == 0) {
    game_.wait(1.1f);  // past the popup buttons' guard
    tap(s.popup.closeButton());
    game_.wait(0.5f);
    return;
  }
  if (s.touchLock != 0 || s.popup.popupLayer()->runningActions() > 0) {
    game_.wait(0.1f);
    return;
  }
  if (s.beltWorn && s.dressWorn && s.shoesWorn && s.gogglesWorn) {
    sv::Sprite* next = s.frame.nextButton();
    if (next->isVisible() && next->position() == s.frame.nextArrival())
      tap(next);
    else
      game_.wait(0.2f);
    return;
  }
  Category c = Category::kBelts;
  // The order is belt, dress, shoes, goggles: with belt and dress worn but no shoes, this gives
  // kShoes.
  if (s.beltWorn) c = s.dressWorn ? (s.shoesWorn ? Category::kGoggles : Category::kShoes) : Category::kDresses;
  chooseIn(s, c);
}

void Player::chooseIn(dressup& s, Category c) {
  if (s.openCategory != c) {
    tap(s.categoryButtons[int(c)]);
    game_.wait(1.2f);
    return;
  }
  const bool touring = tour_ && !toured_ && c == Category::kBelts;
  if (touring && s.panelPage == 0) {
    if (s.pageDownArrow->isVisible()) tap(s.pageDownArrow);
    game_.wait(1.3f);
    return;
  }
  if (touring) {
    if (const int free = itemOnPage(s, false)) {
      toured_ = true;
      ++secondPageChoices_;
      tap(s.beltThumbs[free]);
      game_.wait(0.9f);
      return;
    }
    // The popup this tap opens is closed by a later step(). With lockedTries_ then at 1, the next
    // visit falls through and ends the tour.
    if (const int locked = itemOnPage(s, true); locked && lockedTries_ == 0) {
      ++lockedTries_;
      tap(s.beltThumbs[locked]);
      game_.wait(0.6f);
      return;
    }
    toured_ = true;
  }
  if (const int free = itemOnPage(s, false)) return choose(s, c, free);
  // Every item shown is locked: the first page always has free ones.
  if (s.pageUpArrow->isVisible()) tap(s.pageUpArrow);
  game_.wait(1.3f);
}

void Player::choose(dressup& s, Category c, int item) {
  // The goal is where the worn piece sits, not the middle of the puppy.
  const sv::Vec2 from = support::Game::centre(s.outfit(c).thumbs[item]), to = s.outfit(c).worn->position();
  if (c == Category::kDresses)
    game_.stroke(from, to, kSlow);
  else if (c == Category::kShoes)
    game_.stroke(from, (from + to) / 2, kFast);  // let go half way
  else
    game_.tap(from);
  game_.wait(0.9f);
}

int Player::itemOnPage(dressup& s, bool locked) const {
  const auto& thumbs = s.outfit(s.openCategory).thumbs;
  for (int k = 1; k <= dressup::kItems; ++k) {
    const sv::Vec2 at = thumbs[k]->position();
    bool inSlot = false;
    // Positions are floats, so a thumb counts as in a slot when it is under half a point off on
    // both axes.
    for (const sv::Vec2 slot : dressup_places::kSlots)
      inSlot = inSlot || (std::abs(at.x - slot.x) < 0.5f && std::abs(at.y - slot.y) < 0.5f);
    if (inSlot && s.lockBadges[k]->isVisible() == locked) return k;
  }
  return 0;
}

}  // namespace dressup_test
