// The game loop: frames at 60 a second on wall time on the thread that runs it, each drawn in the game's view,
// and none while the game is in the background. The other calls come from any thread.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace sv::window {

class View;

class GameLoop {
 public:
  // Runs frames in the view until stop(), or until the game ends itself (the player leaves from the main screen,
  // or closes the window). The game is in the background while the life cycle says so (enterBackground) or the
  // window is minimised; its background and foreground reach the game here, on this thread.
  void run(View& view);
  void stop();
  void enterBackground();
  void enterForeground();
  // Runs game code that is not a frame (the start and the end of a run) on the calling thread, with the same
  // guard: never once parked, and park() waits for it.
  void runGameCode(const std::function<void()>& gameCode);
  // For the process's exit: the loop runs no more game code, and never returns, so that the game can be torn
  // down while its thread still exists. Waits a moment for game code in progress to finish; true when none is in
  // progress any more, so that the caller may touch the game.
  bool park();

 private:
  // Runs game code with the lock released, so that the other calls never wait for a frame.
  template <class F>
  void outsideLock(std::unique_lock<std::mutex>& lock, F&& gameCode);
  // Waits while the game is in the background, until it comes back or is to end.
  void waitInBackground(std::unique_lock<std::mutex>& lock, View& view);

  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  bool background_ = false;
  bool parked_ = false;
  bool inGameCode_ = false;
};

}  // namespace sv::window
