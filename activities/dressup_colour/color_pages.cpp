/*
 * Carries a page from button to canvas for whichever screen lays the pages out. A tap stores the
 * page number in the shared select_scatch, then either opens the reward popup or starts the change
 * to the canvas. A visible badge is what makes a page locked; the store is read just once, when
 * the badges are made. The screen must call createPageButtons before the badge and popup methods,
 * which use its buttons and timer.
 */
#include "activities/dressup_colour/color_pages.h"

#include "activities/dressup_colour/color_view.h"
#include "app/bridges/blorvix.h"
#include "app/shared_state.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/store/store.h"

using namespace sv;

namespace {

constexpr float kPageWidthScale = 1, kPageHeightScale = 0.9f;
constexpr float kOpenCanvasAfter = 0.4f;

const RewardPopupValues kPopup{
    .image = "Pop_PAge_new_fin.png",
    .imagePlace = {384, 262},
    .watchImage = "watch-add_AD.png",
    .watchPlace = {384, 120},
    .closeImage = "close-button_AD.png",
    .closePlace = {550, 390},
    // The backdrop lies over the pages, under the popup.
    .backdropZ = 0,
    .layerZ = 1000,
    .backdropParked = {384 + 10000, 512},
    .layerParked = {2000, 2000},
    .layerBuiltScale = 1,
    .backdropFadeIn = 0.2f,
    .layerOpenWait = 0,
    .layerGrow = 0.3f,
    .backdropCloseWait = 0,
    .backdropFadeOut = 0.3f,
    .backdropClosed = {2000, 2000},
    .layerShrink = 0.3f,
    .layerAfterClose = Vec2{2000, 2000},
    .layerAfterWatch = Vec2{20000, 200000},
    .closeSound = "button_sound.mp3",
    .watchSound = "button_touch123k.mp3",
};

}  // namespace

// Purchases of a page live under this key across runs, so changing its form would lock pages
// already freed.
std::string ColourPages::unlockKey(int page) { return "SUBLEVEL" + std::to_string(page); }

void ColourPages::createPageButtons(Node* timer, const std::function<void(std::unique_ptr<Button>, int)>& add) {
  timer_ = timer;
  for (int page = 1; page <= kPages; ++page) {
    auto button = Button::create("ZlotNEW_COLOR_" + std::to_string(page) + ".png");
    button->setScale(kPageWidthScale, kPageHeightScale);
    // The tag carries the page number to OnButtonClick, which all the buttons share.
    button->setTag(page);
    button->setCallback([this](Button* sender, ButtonEvent event) { OnButtonClick(sender, event); });
    // Taken before the button is moved away. Pages index the array directly, so slot 0 stays null.
    pageButtons[page] = button.get();
    add(std::move(button), page);
  }
}

void ColourPages::createLockBadges() {
  for (int page = 1; page <= kPages; ++page) {
    Button* button = pageButtons[page];
    auto badge = Sprite::create("Watch_AD_level.png");
    badge->setPosition(button->contentSize().width / 2, button->contentSize().height / 8);
    // Shown only here, at construction: a video that loads later locks nothing until the screen is built again.
    badge->setVisible(LockManage && page > kFreePages && !store::getBool(unlockKey(page)));
    lockBadges[page] = button->addChild(std::move(badge));
  }
}

void ColourPages::buildPopup(Layer* screen, BlorvixRewardListener* listener) {
  popup.build(screen, timer_, listener, kPopup);
}

// Numbers outside 1 to 15 and pages without a badge count as unlocked. Hiding the badge is
// therefore enough to open a page at once.
bool ColourPages::isLocked(int page) const {
  return page >= 1 && page <= kPages && lockBadges[page] && lockBadges[page]->isVisible();
}

void ColourPages::OnButtonClick(Button* sender, ButtonEvent event) {
  // The guard drops further taps while a popup is opening or the canvas is on its way.
  if (event != ButtonEvent::kEnded || clickGuard) return;
  clickGuard = true;
  // A locked page merely tapped becomes the current page too: a reward that arrives later unlocks it.
  select_scatch = sender->tag();
  if (isLocked(select_scatch)) {
    openLockedPage();
  } else {
    openFreePage();
  }
}

void ColourPages::openLockedPage() {
  popup.open([this] { clickGuard = false; });
}

// The guard stays up: the canvas replaces this screen, and no second page may start on its way.
void ColourPages::openFreePage() {
  audio::play("bring2.mp3");
  Blorvix::showInterstitialAds();
  Blorvix::showBannerAdsTop();
  Blorvix::hideRectangleBanner();
  // The call captures nothing, so it does not depend on this object when it runs 0.4 seconds
  // later.
  timer_->run(after(kOpenCanvasAfter, call([] { director().replaceScene(color_view::createScene()); })));
}

void ColourPages::unlockCurrentPage() {
  // The store keeps the page free in later runs; hiding the badge frees it in this one.
  store::setBool(unlockKey(select_scatch), true);
  // The range test keeps the index on slots that hold a badge, as select_scatch is shared state
  // and not a checked argument.
  if (select_scatch >= 1 && select_scatch <= kPages) lockBadges[select_scatch]->hide();
  // With the listener gone, a further reward unlocks nothing until one is registered again.
  Blorvix::removeBlorvixRewardListener();
}
