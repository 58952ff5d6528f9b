/*
 * Chooses each touch from the scene's current state, so play can go on from wherever the bath
 * stands. step() finds the first stage not yet done, waits for it and hands it to useTool(),
 * showerStep() or tapPointed(), which aim at the hint arrow. playToFinale() repeats step() until
 * the cub celebrates; finish() then presses the next button and checks which scene follows.
 * noteStep() and noteArmed() share lastStep_, so an arming time counts from the last step noted.
 */
#include "tests/support/bath_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"

namespace bath_test {
namespace {

using sv::bath_view;
using Baby = bath_view::BabyState;
using Shower = bath_view::ShowerState;

constexpr double kFrame = 1.0 / 60;
// Touches nothing: between the tub and the top bar on the left.
constexpr sv::Vec2 kNowhere{120, 720};
constexpr sv::Vec2 kFoam{362, 593};
// Points a move: a quick finger's carry takes 20 moves, a child's slow one creeps.
constexpr int kFastMoves = 20;
constexpr float kSlowPace = 0.5f;

sv::Vec2 centre(const sv::Node* node) { return support::Game::centre(node); }

}  // namespace

void BathPlayer::noteStep() { lastStep_ = game_.time(); }

// Just the first arming under a name is kept, so a stage entered again after the cub cried does
// not overwrite it. With the last step at 12 s and the arming seen at 14.5 s, it stores 2.5.
void BathPlayer::noteArmed(const std::string& name) {
  if (!armedAfter.contains(name)) armedAfter[name] = game_.time() - lastStep_;
}

// The condition is asked before the clock, so one that already holds costs no game time. It runs
// once a frame, and callers rely on that to pester from inside it. The timeout is in game seconds.
bool BathPlayer::waitUntil(const std::function<bool()>& ready, const std::string& what, double timeout) {
  const double end = game_.time() + timeout;
  for (int frame = 0; !ready(); ++frame) {
    if (game_.time() > end) {
      ADD_FAILURE() << "the bath is stuck waiting for " << what << " at " << game_.time() << " s";
      return false;
    }
    game_.wait(float(kFrame));
  }
  return true;
}

void BathPlayer::calm() {
  while (scene()->babyState() == Baby::kCrying || scene()->babyState() == Baby::kCalming) {
    // One tap may not be enough, so it is repeated each frame while the cub cries; once calming
    // has begun, the loop just waits.
    if (scene()->babyState() == Baby::kCrying) game_.tap(kNowhere);
    game_.wait(float(kFrame));
  }
}

void BathPlayer::pesterMoving(const sv::Node* node) {
  if (!pester || !node) return;
  // The centre is read afresh for each touch, since the node may be sliding.
  game_.tap(centre(node));
  game_.down(centre(node));
  game_.move(centre(node) + sv::Vec2{-40, 30});
  game_.move(kFoam);
  game_.up();
  game_.tap(kNowhere);
}

// The tool is picked up where the arrow shows it and the finger lifted at once.
void BathPlayer::letGoShort(Tool tool) {
  bath_view* s = scene();
  // Read before the touch, because a pick-up can move the sprite and this is the place it must
  // return to.
  const sv::Vec2 home = s->draggedSprite(tool)->position();
  game_.down(hintTip());
  EXPECT_EQ(s->toolState(tool), ToolState::kInHand) << "tool " << int(tool) << " picked up at the arrow's tip";
  game_.up();
  EXPECT_EQ(s->toolState(tool), ToolState::kArmed) << "tool " << int(tool) << " let go early";
  // A tool used through a sprite of its own shows its thumb again; one dragged itself lies where it rests.
  if (s->draggedSprite(tool) != s->toolThumb(tool) || tool == Tool::kSponge) {
    EXPECT_TRUE(s->toolThumb(tool)->isVisible());
  }
  if (tool == Tool::kSponge || tool == Tool::kGoggles)
    EXPECT_EQ(s->draggedSprite(tool)->position(), home) << "tool " << int(tool) << " went home";
  else
    EXPECT_FALSE(s->draggedSprite(tool)->isVisible());
  // Set even when an expectation above failed, since EXPECT does not leave the function; each tool
  // is let go early at most once.
  letGo_[tool] = true;
}

// Follows the arrow as it is now, and a pick-up changes it, so callers copy the tip they need
// before touching.
sv::Vec2 BathPlayer::hintTip() const { return hintEnd == HintEnd::kFrom ? scene()->hintFrom : scene()->hintTo; }

bool BathPlayer::tapPointed(const std::function<bool()>& acted, const std::string& what) {
  if (!waitUntil([&] { return scene()->hintArrow->isVisible(); }, "the arrow over " + what)) return false;
  if (beforeTap) beforeTap();
  // Read after beforeTap has run, as the hook may let the scene move on.
  const sv::Vec2 tip = hintTip();
  game_.down(tip);
  // Noted between down and up, so the step counts from the touch, whatever time the lift takes.
  noteStep();
  game_.up();
  const Baby baby = scene()->babyState();
  // A tap lost to a crying cub still counts as success: the stage is unchanged, so the next step()
  // calms the cub and tries it again.
  if (acted() || baby == Baby::kCrying || baby == Baby::kCalming) return true;
  ADD_FAILURE() << "a tap at the arrow's tip " << tip.x << ", " << tip.y << " on " << what << " did nothing";
  return false;
}

// Expects the finger to be down already and leaves it down. The stop condition is asked before
// each move, so the finger rests where it came true.
void BathPlayer::slide(sv::Vec2 from, sv::Vec2 to, const std::function<bool()>& stop) {
  // For 100 points the fast pace makes 20 moves of 5 points, the slow one 200 moves of half a
  // point. The lower bound of 1 still gives one move when both ends are the same.
  const int moves = pace == Pace::kFast ? kFastMoves : std::max(1, int(std::ceil(from.distance(to) / kSlowPace)));
  for (int i = 1; i <= moves && !stop(); ++i) game_.move(from + (to - from) * (float(i) / float(moves)));
}

// A zero rub means that the tool must act on arrival; otherwise it is rubbed until done() holds.
// The finger is lifted on each way out after the touch.
bool BathPlayer::useTool(Tool tool, sv::Vec2 rub, const std::function<bool()>& done, const std::string& name) {
  bath_view* s = scene();
  if (done()) return true;
  if (letGoEarly && !letGo_[tool]) letGoShort(tool);
  // Taken after the early release, which may have changed the arrow.
  const sv::Vec2 from = hintTip();
  game_.down(from);
  if (s->toolState(tool) != ToolState::kInHand) {
    ADD_FAILURE() << name << " was not picked up at the hint's tip " << from.x << ", " << from.y;
    return false;
  }
  // The pick-up has moved the arrow on to the tool's target.
  const sv::Vec2 to = hintTip();
  slide(from, to, done);
  if (!done() && rub == sv::Vec2{}) {
    ADD_FAILURE() << name << " carried to the hint's tip " << to.x << ", " << to.y << " did nothing";
    game_.up();
    return false;
  }
  // To and fro about the target, starting from it.
  slide(to, to + rub, done);
  // Strokes swing across the target: with a target x of 300 and a rub of 40, the first goes from
  // 340 to 260 and the next back to 340. The limit of 400 ends a rub that never takes effect.
  for (int i = 0; i < 400 && !done(); ++i)
    slide(to + rub * (i % 2 ? 1.f : -1.f), to + rub * (i % 2 ? -1.f : 1.f), done);
  if (done()) noteStep();
  game_.up();
  if (!done()) ADD_FAILURE() << name << " did not finish its step";
  return done();
}

// Relies on the order of ShowerState, where a used state comes after its armed one. A shower
// already past the armed state counts as ready and is not tapped.
bool BathPlayer::showerStep(sv::bath_view::ShowerState armed, const std::string& name) {
  bath_view* s = scene();
  const bool ready = waitUntil(
      [&] {
        // Pestered only before it arms, since from then on a touch could use the shower and spoil
        // the measured step.
        if (s->showerState() < armed) pesterMoving(s->shower);
        return s->showerState() >= armed;
      },
      name);
  if (!ready) return false;
  noteArmed(name);
  if (s->showerState() == armed) tapPointed([&] { return s->showerState() > armed; }, "the " + name);
  pesterMoving(s->shower);
  return true;
}

// The stages are tested in the order the bath plays them, and each call handles one at most. True
// means that play may go on, not that a stage was completed.
bool BathPlayer::step() {
  bath_view* s = scene();
  calm();
  // A tool left in hand by a touch that went elsewhere goes home with the next lift.
  for (std::size_t i = 0; i < bath_view::kToolCount; ++i)
    if (s->toolState(Tool(i)) == ToolState::kInHand) {
      game_.down(kNowhere);
      game_.up();
    }
  if (s->babyState() == Baby::kCelebrating) {
    // The finale: on with the next button once it has arrived.
    if (s->frame().nextButton()->position() == s->frame().nextArrival()) {
      game_.tap(centre(s->frame().nextButton()));
    } else {
      // The button is still on its way, so this call only passes time and a later one taps it.
      game_.wait(0.1f);
    }
    return true;
  }
  auto done = [s](Tool t) { return s->toolState(t) == ToolState::kDone; };
  auto armed = [s](Tool t) { return s->toolState(t) == ToolState::kArmed; };
  // A tool that is already done also ends the wait, so the player cannot hang on one that needs no
  // more use.
  auto waitArmed = [&](Tool t, const std::string& name) {
    return waitUntil(
        [&] {
          if (!armed(t) && !done(t)) pesterMoving(s->toolThumb(t));
          // Each tool's arrow comes only after the step before it has hidden the last one.
          if (atFirstSight) return done(t) || s->hintArrow->isVisible();
          return armed(t) || done(t);
        },
        name);
  };

  if (s->tapState() == bath_view::TapState::kOff)
    return tapPointed([s] { return s->tapState() == bath_view::TapState::kOn; }, "the tap");
  if (s->babyState() == Baby::kWalkingIn || s->babyState() == Baby::kStanding) {
    // Waits for the walk to end rather than for standing, as the cub may go straight into another
    // state; the next step() then reads that state afresh.
    if (!waitUntil([s] { return s->babyState() != Baby::kWalkingIn; }, "the cub to stand")) return false;
    noteArmed("cub");
    if (s->babyState() == Baby::kStanding)
      return tapPointed([s] { return s->babyState() == Baby::kInTub; }, "the standing cub");
    return true;
  }
  if (!done(Tool::kMop)) {
    if (!waitArmed(Tool::kMop, "the mop")) return false;
    noteArmed(s->puddlesDry() == 0 ? "mop" : "mop 2");
    // One use of the mop ends when one more puddle is dry: starting with 0 it stops at 1, and a
    // later step starts from 1 and stops at 2. This stage comes round again until the mop itself
    // is done.
    const int dry = s->puddlesDry();
    return useTool(
        Tool::kMop, {40, 0}, [s, dry] { return s->puddlesDry() > dry; }, "the mop");
  }
  if (!done(Tool::kGel)) {
    if (!waitArmed(Tool::kGel, "the bubble gel")) return false;
    noteArmed("gel");
    return useTool(
        Tool::kGel, {}, [&] { return done(Tool::kGel); }, "the bubble gel");
  }
  // The showers fall between tools, so each is compared with its own used state; a later state
  // passes all the earlier checks.
  if (s->showerState() < Shower::kUsedFirst) return showerStep(Shower::kArmedFirst, "shower 1");
  if (!done(Tool::kSoap)) {
    if (!waitArmed(Tool::kSoap, "the soap")) return false;
    noteArmed("soap");
    return useTool(
        Tool::kSoap, {40, 0}, [&] { return done(Tool::kSoap); }, "the soap");
  }
  if (s->showerState() < Shower::kUsedSecond) return showerStep(Shower::kArmedSecond, "shower 2");
  if (!done(Tool::kShampoo)) {
    if (!waitArmed(Tool::kShampoo, "the shampoo")) return false;
    noteArmed("shampoo");
    return useTool(
        Tool::kShampoo, {}, [&] { return done(Tool::kShampoo); }, "the shampoo");
  }
  if (!done(Tool::kSponge)) {
    if (!waitArmed(Tool::kSponge, "the sponge")) return false;
    noteArmed("sponge");
    return useTool(
        Tool::kSponge, {40, 0}, [&] { return done(Tool::kSponge); }, "the sponge");
  }
  if (!done(Tool::kGoggles)) {
    if (!waitArmed(Tool::kGoggles, "the goggles")) return false;
    noteArmed("goggles");
    return useTool(
        Tool::kGoggles, {}, [&] { return done(Tool::kGoggles); }, "the goggles");
  }
  if (s->showerState() < Shower::kUsedThird) return showerStep(Shower::kArmedThird, "shower 3");
  if (s->babyState() == Baby::kInTub || s->babyState() == Baby::kReadyToLift) {
    if (!waitUntil(
            [&] {
              // The pestering stops once the cub can be lifted, because a touch on it would then
              // be the step itself.
              if (s->babyState() != Baby::kReadyToLift) pesterMoving(s->walkingBaby);
              return s->babyState() == Baby::kReadyToLift;
            },
            "the cub to be ready to lift"))
      return false;
    noteArmed("cub ready");
    // tapPointed() would wait for the arrow too; waiting here first lets its time be noted apart
    // from the cub's.
    if (!waitUntil([&] { return s->hintArrow->isVisible(); }, "the arrow over the cub")) return false;
    noteArmed("arrow over the cub");
    return tapPointed([s] { return s->babyState() == Baby::kLiftedOut; }, "the cub in the tub");
  }
  if (!done(Tool::kTowel)) {
    if (!waitArmed(Tool::kTowel, "the towel")) return false;
    noteArmed("towel");
    return useTool(
        Tool::kTowel, {10, 0}, [&] { return done(Tool::kTowel); }, "the towel");
  }
  return tapPointed([s] { return s->babyState() == Baby::kCelebrating; }, "the dried cub");
}

bool BathPlayer::playToFinale() {
  // The limit catches a bath in which step() keeps succeeding without getting on, for instance
  // because its taps keep going to a crying cub.
  for (int steps = 0; steps < 200; ++steps) {
    if (!scene()) {
      ADD_FAILURE() << "the bath is no longer running";
      return false;
    }
    if (scene()->babyState() == Baby::kCelebrating) return true;
    if (!step()) return false;
  }
  ADD_FAILURE() << "the bath did not end";
  return false;
}

void BathPlayer::pressNext() {
  const sv::Node* next = scene()->frame().nextButton();
  const sv::Vec2 arrival = scene()->frame().nextArrival();
  // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this one:
  // finish() still goes on to check the scene.
  ASSERT_TRUE(waitUntil([&] { return next->position() == arrival; }, "the next button", 3));
  game_.tap(centre(next));
  // Gives the scene change time to happen before finish() reads the class of the running scene.
  game_.wait(0.1f);
}

bool BathPlayer::finish() {
  if (!playToFinale()) return false;
  pressNext();
  return game_.sceneClass() == "Loading_AD";
}

}  // namespace bath_test
