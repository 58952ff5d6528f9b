// The dress-up locks: which items carry a video badge, the popup that a badged item opens, and the reward that
// frees a whole category for good.
#include "activities/dressup_colour/dressup.h"
#include "activities/dressup_colour/dressup_places.h"
#include "app/placing.h"
#include "app/shared_state.h"
#include "platform/store/store.h"

using namespace dressup_places;
using namespace sv;

namespace {

constexpr int kFirstLockable = 3;

}  // namespace

std::string dressup::unlockKey(Category c) { return "BA_ThumbButtons" + std::to_string(int(c)); }

// One badge per item number, shared by the four categories; no badge shows before a video has loaded in this run.
void dressup::buildBadges() {
  for (int k = 1; k <= kItems; ++k) {
    const int row = (k - 1) % kPageItems + 1;
    badgePlaces[k] = {75, kBadgeTop - kBadgeStep * float(row)};
    lockBadges[k] = placeSprite(this, "BA_video_bt.png", badgePlaces[k], {.scale = 0});
  }
  for (int k = 1; k < kFirstLockable; ++k) lockBadges[k]->setPosition(kFreeBadgeParked);
  hideBadges(1, kFirstLockable - 1);
  if (!LockManage) hideBadges(1, kItems);
}

void dressup::buildPopup() {
  popup.build(this, background, this,
              {.image = "BA_item_pop_up.png",
               .imagePlace = {384, 512},
               .watchImage = "BA_watch.png",
               .watchPlace = {384, 350},
               .closeImage = "BA_close_btn.png",
               .closePlace = {570, 670},
               .backdropParked = {3840, 5120},
               .layerParked = {0, 0},
               .layerBuiltScale = 0,
               .backdropFadeIn = 0.2f,
               .layerOpenWait = 0.2f,
               .layerGrow = 0.3f,
               .openHop = 100,
               .backdropCloseWait = 0.2f,
               .backdropFadeOut = 0.1f,
               .backdropClosed = {3840, 5120},
               .layerShrink = 0.2f,
               .closeHop = 100});
}

// A video that loads while a category is open shows its badges only from the next opening on.
void dressup::showBadgesFor(Category c) {
  if (store::getInt(unlockKey(c)) != 0)
    hideBadges(1, kItems);
  else if (LockManage)
    for (int k = 1; k <= kItems; ++k) lockBadges[k]->show();
  hideBadges(1, kFirstLockable - 1);
}

void dressup::hideBadges(int from, int to) {
  for (int k = from; k <= to; ++k) lockBadges[k]->hide();
}

// The category open when the reward arrives is the one freed, whichever item opened the popup.
void dressup::onUserEarnedReward() {
  const std::string key = unlockKey(openCategory);
  store::increment(key);
  hideBadges(1, kItems);
  Blorvix::removeBlorvixRewardListener();
}
