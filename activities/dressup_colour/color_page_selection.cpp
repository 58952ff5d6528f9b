/*
 * Lays the colouring pages out as a fixed grid and leaves taps, locks and unlocking to
 * ColourPages. Buttons are created before the badges that hang on them and before the popup that
 * shares their timer node.
 */
#include "activities/dressup_colour/color_page_selection.h"

#include "app/game_application.h"
#include "app/screens/screen_parts.h"
#include "platform/ui/button.h"

using namespace sv;

namespace {

constexpr int kColumns = 3;
constexpr float kFirstColumnX = 154, kColumnStep = 230;
constexpr float kFirstRowY = 880, kRowStep = 190;
// The pages are drawn for the list; in the grid they stand smaller.
constexpr float kPageScale = 0.65f;

// Page 5 gives column 1, row 1 and so {384, 690}; page 15 gives column 2, row 4 and so {614, 120}.
Vec2 gridPlace(int page) {
  const int column = (page - 1) % kColumns, row = (page - 1) / kColumns;
  return {kFirstColumnX + kColumnStep * float(column), kFirstRowY - kRowStep * float(row)};
}

}  // namespace

std::unique_ptr<Scene> ColorPageSelection::createScene() { return makeScene<ColorPageSelection>(); }

ColorPageSelection::~ColorPageSelection() {
  if (blorvixRewardListener == this) Blorvix::removeBlorvixRewardListener();
}

bool ColorPageSelection::init() {
  Blorvix::removeBlorvixRewardListener();
  viewScale(this);
  Blorvix::hideIconAd();

  background = placeSprite(this, "Firstaidkit_bg_FV.png", {384, 512});
  pages.createPageButtons(background, [this](std::unique_ptr<Button> button, int page) {
    // Multiplies the scale the button already has, so its flattened shape is kept: 1 by 0.9
    // becomes 0.65 by 0.585.
    button->setScale(button->scaleX() * kPageScale, button->scaleY() * kPageScale);
    place(this, std::move(button), gridPlace(page));
  });
  pages.createLockBadges();
  pages.buildPopup(this, this);
  return true;
}

void ColorPageSelection::onUserEarnedReward() { pages.unlockCurrentPage(); }
