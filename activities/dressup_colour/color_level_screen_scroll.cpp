#include "activities/dressup_colour/color_level_screen_scroll.h"

#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

using namespace sv;

namespace {

constexpr float kListHeight = 2374;
// Odd pages left, even pages right; the first row at the top of the content.
constexpr float kLeftColumn = 632.f / 2 - 155, kRightColumn = 632.f / 2 + 125;
constexpr float kFirstRow = 2214, kRowStep = 268;
constexpr float kKnobTop = 364, kKnobLowest = 99;

Vec2 pagePlace(int page) {
  const int row = (page - 1) / 2;
  return {page % 2 == 1 ? kLeftColumn : kRightColumn, kFirstRow - kRowStep * float(row)};
}

}  // namespace

std::unique_ptr<Scene> ColorLevelScreenScroll::createScene() { return makeScene<ColorLevelScreenScroll>(); }

ColorLevelScreenScroll::~ColorLevelScreenScroll() {
  if (blorvixRewardListener == this) Blorvix::removeBlorvixRewardListener();
}

bool ColorLevelScreenScroll::init() {
  screen.open(this, "ColorLevelScrollViewScreen");
  auto list = screen.buildList(kListHeight, kKnobTop, kKnobLowest);
  scrollKnob = screen.knob;
  pageList = list.get();
  // Pages 1 and 2 end at the top once the list has glided there.
  pages.createPageButtons(screen.background, [this](std::unique_ptr<Button> button, int page) {
    button->setPosition(pagePlace(page));
    pageList->addChild(std::move(button));
  });
  addChild(std::move(list));
  pages.createLockBadges();
  screen.buildButtons();
  pages.buildPopup(this, this);
  screen.listen();
  return true;
}

void ColorLevelScreenScroll::onUserEarnedReward() { pages.unlockCurrentPage(); }
