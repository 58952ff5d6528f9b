#include "hosts/window/game_loop.h"

#include <algorithm>
#include <chrono>

#include "app/game.h"
#include "hosts/window/view.h"
#include "platform/scene/director.h"

namespace sv::window {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
// A stall (a debugger, a busy device) counts as this much game time at most, so that actions do not leap.
constexpr float kLongestFrame = 0.1f;
constexpr auto kLongestParkingWait = std::chrono::seconds(1);
// In the background the window is looked at this often, for its coming back or its closing; the life cycle's
// coming back is heard at once.
constexpr auto kWindowLook = std::chrono::milliseconds(100);

}  // namespace

template <class F>
void GameLoop::outsideLock(std::unique_lock<std::mutex>& lock, F&& gameCode) {
  // Once parked, the thread stays here until the process is gone.
  while (parked_) wake_.wait(lock);
  inGameCode_ = true;
  lock.unlock();
  // Game code that throws has ended too: park() must not wait for it.
  struct Leaving {
    GameLoop& loop;
    std::unique_lock<std::mutex>& lock;
    ~Leaving() {
      lock.lock();
      loop.inGameCode_ = false;
      loop.wake_.notify_all();
    }
  } leaving{*this, lock};
  gameCode();
}

void GameLoop::run(View& view) {
  std::unique_lock lock(mutex_);
  auto last = Clock::now();
  auto due = last;
  while (!stopping_ && !parked_ && !view.closed() && !director().hasEnded()) {
    if (background_ || view.minimised()) {
      outsideLock(lock, [] { game::enterBackground(); });
      waitInBackground(lock, view);
      outsideLock(lock, [] { game::enterForeground(); });
      // The time spent in the background is no game time.
      last = due = Clock::now();
      continue;
    }
    outsideLock(lock, [&] {
      view.deliverEvents();
      const auto now = Clock::now();
      const float dt = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame);
      last = now;
      view.drawFrame(dt);
      // A late frame is not caught up: the next is due in its slot, or at once when that has passed.
      due = std::max(due + kFrame, Clock::now());
    });
    wake_.wait_until(lock, due, [this] { return stopping_ || background_; });
  }
  stopping_ = false;
  // What follows the loop is game code too.
  while (parked_) wake_.wait(lock);
}

void GameLoop::waitInBackground(std::unique_lock<std::mutex>& lock, View& view) {
  while (!stopping_ && !view.closed() && (background_ || view.minimised())) {
    const bool minimised = view.minimised();
    wake_.wait_for(lock, kWindowLook, [&] { return stopping_ || (!background_ && !minimised); });
    outsideLock(lock, [&] { view.deliverEvents(); });
  }
}

void GameLoop::stop() {
  const std::lock_guard lock(mutex_);
  stopping_ = true;
  wake_.notify_all();
}

void GameLoop::enterBackground() {
  const std::lock_guard lock(mutex_);
  background_ = true;
  wake_.notify_all();
}

void GameLoop::enterForeground() {
  const std::lock_guard lock(mutex_);
  background_ = false;
  wake_.notify_all();
}

void GameLoop::runGameCode(const std::function<void()>& gameCode) {
  std::unique_lock lock(mutex_);
  outsideLock(lock, gameCode);
}

bool GameLoop::park() {
  std::unique_lock lock(mutex_);
  parked_ = true;
  return wake_.wait_for(lock, kLongestParkingWait, [this] { return !inGameCode_; });
}

}  // namespace sv::window
