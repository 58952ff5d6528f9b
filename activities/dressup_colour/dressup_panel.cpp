// The dress-up panel: opening a category, turning between its two pages, and clearing the panel for either.
#include "activities/dressup_colour/dressup.h"
#include "activities/dressup_colour/dressup_places.h"
#include "app/sound_cue.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"

using namespace dressup_places;
using namespace sv;

// A category's button is asked only while the category is closed; the later tests still run on the same touch.
bool dressup::tapCategoryButtons() {
  bool opened = false;
  for (int c = 1; c <= kCategories; ++c) {
    if (categoryOpen[c] == 0 && hits(categoryButtons[c])) {
      openCategoryPanel(Category(c));
      opened = true;
    }
  }
  return opened;
}

void dressup::openCategoryPanel(Category c) {
  openCategory = c;
  touchLock = 1;
  for (int k = 1; k <= kCategories; ++k) categoryOpen[k] = k == int(c) ? 1 : 0;
  panelPage = 0;
  turnAndHop(categoryButtons[int(c)], 0);
  pageUpArrow->hide();
  Next_Move();
  pageDownArrow->run(after(kArrowShows, sv::show()));
  // The panel only travels the first time, but it announces itself at every opening.
  itemPanel->run(moveTo(kPanelSlide, kPanelOpen));
  audio::play("panel_come.mp3");
  showBadgesFor(c);
  growBadges(1);
  auto& thumbs = outfit(c).thumbs;
  for (int k = 1; k <= kPageItems; ++k) thumbs[k]->run(moveTo(kThumbMove, kSlots[k - 1]));
  scheduleOnce(&dressup::touch_manage_dressup, kCategoryLock);
}

bool dressup::tapPageDown() {
  if (!pageDownArrow->isVisible() || !hits(pageDownArrow)) return false;
  turnPage(panelPage + 1);
  if (panelPage == 1) {
    pageUpArrow->run(after(kArrowShows, sv::show()));
    pageDownArrow->hide();
  }
  return true;
}

bool dressup::tapPageUp() {
  if (!pageUpArrow->isVisible() || !hits(pageUpArrow)) return false;
  turnPage(panelPage - 1);
  if (panelPage == 0) {
    pageUpArrow->hide();
    pageDownArrow->run(after(kArrowShows, sv::show()));
  }
  return true;
}

// The items of the new page spin in from the parking place, each with its own woosh.
void dressup::turnPage(int to) {
  panelPage = to;
  touchLock = 1;
  audio::play("button_touch.mp3");
  scheduleOnce(&dressup::touch_manage_dressup, kPageLock);
  if (panelPage != 0 && panelPage != 1) return;
  Next_Move();
  const int first = panelPage * kPageItems + 1;
  growBadges(first);
  auto& thumbs = outfit(openCategory).thumbs;
  for (int k = first; k < first + kPageItems; ++k) {
    thumbs[k]->run(
        withSound("woosh-03.mp3", backInOut(moveTo(kThumbMove, kSlots[k - first])), rotateTo3D(kThumbMove, 0, 720, 0)));
  }
}

void dressup::growBadges(int first) {
  for (int k = first; k < first + kPageItems; ++k)
    lockBadges[k]->run(after(kBadgeWait, backOut(scaleTo(kBadgeGrow, 1))));
}

// Every thumbnail goes off screen at once, whatever it was doing, and every badge shrinks to nothing.
void dressup::Next_Move() {
  for (auto* thumbs : {&beltThumbs, &dressThumbs, &shoeThumbs, &goggleThumbs})
    for (int k = 1; k <= kItems; ++k) (*thumbs)[k]->setPosition(kThumbParked);
  for (int k = 1; k <= kItems; ++k) lockBadges[k]->setScale(0);
}
