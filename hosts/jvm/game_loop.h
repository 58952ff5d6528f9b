// The game loop of the library: frames at 60 a second on wall time on the thread that runs it, none while the app
// is in the background. The other calls come from any Java thread.
#pragma once

#include <condition_variable>
#include <mutex>

namespace sv::jvm {

class GameLoop {
 public:
  enum class Ending { kStopped, kGameEnded };

  // Runs frames until stop() or until the game ends itself (the player leaves from the main screen). The life
  // cycle's background and foreground reach the game here, on this thread.
  Ending run();
  void stop();
  void enterBackground();
  void enterForeground();

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  bool background_ = false;
};

}  // namespace sv::jvm
