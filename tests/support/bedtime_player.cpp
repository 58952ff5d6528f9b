#include "tests/support/bedtime_player.h"

#include <cmath>

#include "platform/scene/sprite.h"

namespace bedtime_test {
namespace {

constexpr float kStep = 0.1f;
constexpr sv::Vec2 kShortOfTheCub{0, 120};
// How each tool is played: taken at the arrow's tip where its hop onto the thumb ends (else where it starts), and
// carried slowly, under a point a frame (else quickly, in 40 moves).
constexpr bool kAtHopEnd[] = {false, true, true, false, false};
constexpr bool kSlowly[] = {true, false, true, false, true};
constexpr float kSlowPace = 0.5f;
constexpr int kQuickMoves = 40;

}  // namespace

bool Player::waitForArmed(int tool, float seconds) {
  for (float waited = 0; waited <= seconds; waited += kStep) {
    Sleeping_View* view = scene();
    if (!view) return false;
    if (view->turn() == tool && view->thumb(tool)->opacity() == std::uint8_t(ThumbState::kArmed)) return true;
    game_.wait(kStep);
  }
  return false;
}

void Player::letGoEarly() {
  const sv::Vec2 from = scene()->hintStart();
  game_.drag(from, from + kShortOfTheCub, 0.3f);
}

void Player::followHint(int tool) {
  // After a release the arrow loops from the thumb to the cub, so only its start is on the thumb.
  const bool hopOntoThumb = scene()->hintEnd() != Sleeping_View::dropRect(tool).origin;
  const sv::Vec2 from = kAtHopEnd[tool - 1] && hopOntoThumb ? scene()->hintEnd() : scene()->hintStart();
  game_.down(from);
  // Once the tool is held the pointer shows the way to the cub.
  const sv::Vec2 to = scene()->hintEnd();
  const int steps = kSlowly[tool - 1] ? int(std::ceil(from.distance(to) / kSlowPace)) : kQuickMoves;
  for (int i = 1; i <= steps && !scene()->used(tool); ++i) game_.move(from + (to - from) * (float(i) / float(steps)));
  game_.up();
}

bool Player::playTurn(int tool, bool letGoFirst) {
  if (!waitForArmed(tool)) return false;
  if (letGoFirst) {
    letGoEarly();
    if (scene()->used(tool)) return false;
    game_.wait(0.6f);
  }
  followHint(tool);
  return scene()->used(tool);
}

void Player::step() {
  Sleeping_View* view = scene();
  const int tool = view->turn();
  if (tool <= Sleeping_View::kTools && !view->used(tool) &&
      view->thumb(tool)->opacity() == std::uint8_t(ThumbState::kArmed))
    return followHint(tool);
  const sv::Sprite* next = view->frame().nextButton();
  if (tool > Sleeping_View::kTools && next->position() == view->frame().nextArrival()) {
    game_.tap(game_.centre(next));
    return;
  }
  game_.wait(kStep);
}

bool Player::finish(bool letGoFirst) {
  for (int tool = scene()->turn(); tool <= Sleeping_View::kTools; tool = scene()->turn()) {
    if (!scene()->used(tool) && !playTurn(tool, letGoFirst)) return false;
    // The tool's scene plays; the cub comes back with the next tool (or the finale).
    for (float waited = 0; scene()->turn() == tool; waited += kStep) {
      if (waited > 25) return false;
      game_.wait(kStep);
    }
  }
  const sv::Sprite* next = scene()->frame().nextButton();
  for (float waited = 0; next->position() != scene()->frame().nextArrival(); waited += kStep) {
    if (waited > 5) return false;
    game_.wait(kStep);
  }
  game_.tap(game_.centre(next));
  game_.wait(0.1f);
  return game_.sceneClass() == "Loading_AD";
}

}  // namespace bedtime_test
