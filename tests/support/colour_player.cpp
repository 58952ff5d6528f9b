#include "tests/support/colour_player.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace colour_test {
namespace {

using sv::Vec2;

// A page is tapped once its button stands within this band of the list's part on screen (it reaches up to 498).
constexpr float kLowestTap = 120, kHighestTap = 400;
constexpr float kListX = 378, kDragFrom = 260, kLongestDrag = 220, kDragSpeed = 250;
// How far below its top a crayon is tapped, and how far a slow stroke goes.
constexpr float kCrayonTip = 10, kSlowLength = 80;

}  // namespace

bool Player::waitFor(const std::string& sceneClass, float seconds) {
  for (float t = 0; t < seconds && game_.sceneClass() != sceneClass; t += 0.1f) game_.wait(0.1f);
  return game_.sceneClass() == sceneClass;
}

bool Player::dragToward(int page) {
  const ColorLevelScreenScroll* s = scroll();
  const float y = support::Game::centre(s->pages.pageButtons[page]).y;
  if (y >= kLowestTap && y <= kHighestTap && !s->pageList->isMoving()) return false;
  const float target = (kLowestTap + kHighestTap) / 2;
  const float dy = std::clamp(target - y, -kLongestDrag, kLongestDrag);
  // Slowly, so that the list hardly coasts on; then the list settles.
  game_.drag({kListX, kDragFrom - dy / 2}, {kListX, kDragFrom + dy / 2}, std::abs(dy) / kDragSpeed + 0.2f);
  game_.wait(1.5f);
  return true;
}

bool Player::bringIntoView(int page) {
  for (int attempt = 0; attempt < 30; ++attempt) {
    if (!scroll()) return false;
    if (!dragToward(page)) return true;
  }
  return false;
}

bool Player::tapPage(int page) {
  if (!bringIntoView(page)) return false;
  game_.tap(support::Game::centre(scroll()->pages.pageButtons[page]));
  return true;
}

bool Player::openPage(int page) {
  if (!waitFor("ColorLevelScreenScroll", 2)) return false;
  game_.wait(1.5f);  // past the opening glide
  if (!tapPage(page)) return false;
  if (scroll() && scroll()->pages.isLocked(page)) {
    game_.wait(0.5f);
    game_.tap(support::Game::centre(scroll()->pages.popup.watchButton()));
    game_.run("reward earned");
    game_.wait(1.1f);
    if (!tapPage(page)) return false;
  }
  return waitFor("color_view", 1);
}

void Player::tapTool(const sv::Node* tool) {
  for (int i = 0; i < 20 && tool->scaleX() != 1; ++i) game_.wait(0.1f);
  const sv::Rect box = tool->worldBox();
  // A crayon by its tip, which stands out of the box; the front of the box hides its lower end.
  const bool crayon =
      std::find(canvas()->colourThumbs.begin(), canvas()->colourThumbs.end(), tool) != canvas()->colourThumbs.end();
  game_.tap({box.midX(), crayon ? box.maxY() - kCrayonTip : box.midY()});
}

bool Player::stroke(float y, float pointsPerFrame, float length, bool lift) {
  const Vec2 from{120, y}, to = from + Vec2{220, 40} * (length / Vec2{220, 40}.length());
  game_.stroke(from, to, pointsPerFrame, lift);
  return canvas() && canvas()->lastDot.distance(to) <= 1;
}

bool Player::paintAndMoveOn() {
  if (!canvas()) return false;
  game_.wait(1.1f);  // the tools wake a second after the canvas opens
  tapTool(canvas()->colourThumbs[3]);
  if (!stroke(700)) return false;
  if (!stroke(620, kSlow, kSlowLength)) return false;
  game_.tap({200, 560});  // a finger lifted at once paints nothing
  tapTool(canvas()->brushButtons[1]);
  tapTool(canvas()->colourThumbs[9]);
  if (!stroke(800, kSlow, kSlowLength)) return false;
  tapTool(canvas()->eraserButton);
  if (!stroke(760, kFast, 120, false)) return false;
  game_.cancel();  // taken away early: the stroke ends and the top bar comes back
  const color_view* before = canvas();
  tapTool(canvas()->replayButton);
  for (int i = 0; i < 10 && canvas() == before; ++i) game_.wait(0.1f);
  if (!canvas() || canvas() == before) return false;
  game_.wait(1.1f);
  tapTool(canvas()->colourThumbs[6]);
  if (!stroke(650)) return false;
  game_.tap(support::Game::centre(canvas()->frame.nextButton()));
  return waitFor("Loading_AD", 1);
}

bool Player::toCanvas(int page) {
  // A page tapped a moment ago may be on its way.
  for (float t = 0; t < 1.5f && scroll(); t += 0.1f) game_.wait(0.1f);
  if (canvas()) return true;
  if (ColorLevelScreenScroll* s = scroll(); s && s->pages.popup.isOpen()) {
    game_.wait(1.1f);  // past the popup's tap guard
    game_.tap(support::Game::centre(s->pages.popup.closeButton()));
    game_.wait(1.1f);
  }
  return openPage(page);
}

bool Player::finish() {
  if (scroll() && !toCanvas()) return false;
  if (!canvas()) return false;
  for (int i = 0; i < 20 && canvas()->touchLock != 0; ++i) game_.wait(0.1f);
  tapTool(canvas()->colourThumbs[5]);
  stroke(720, kSlow, kSlowLength);
  game_.tap(support::Game::centre(canvas()->frame.nextButton()));
  return waitFor("Loading_AD", 1);
}

void Player::step() {
  if (canvas()) return stepOnCanvas();
  ColorLevelScreenScroll* s = scroll();
  if (!s) return game_.wait(0.1f);
  if (s->pages.popup.isOpen()) {
    game_.tap(support::Game::centre(s->pages.popup.watchButton()));
    game_.run("reward earned");
    game_.wait(0.5f);
    return;
  }
  if (dragToward(page_)) return;
  game_.tap(support::Game::centre(s->pages.pageButtons[page_]));
  game_.wait(0.5f);
  if (canvas()) {
    page_ = page_ % ColourPages::kPages + 1;
    canvasMoves_ = 0;
  }
}

void Player::stepOnCanvas() {
  color_view& c = *canvas();
  if (c.touchLock != 0) return game_.wait(0.1f);
  const int move = canvasMoves_++;
  switch (move % 10) {
    case 0:
      return tapTool(c.colourThumbs[1 + (move / 10) % color_view::kColours]);
    case 2:
      return tapTool(c.brushButtons[1 + (move / 10) % color_view::kBrushes]);
    case 4:
      return tapTool(c.eraserButton);
    case 6:
      tapTool(c.replayButton);
      return game_.wait(0.5f);
    case 7:
      return tapTool(c.colourThumbs[12 - (move / 10) % color_view::kColours]);
    case 9:
      return game_.tap(support::Game::centre(c.frame.nextButton()));
    case 3:
    case 8:
      stroke(float(600 + 40 * (move % 5)), kSlow, kSlowLength);
      return;
    default:
      stroke(float(600 + 40 * (move % 5)));
      return;
  }
}

}  // namespace colour_test
