// The application: the GL surface it asks for, the launch sequence that ends on the splash, the life cycle, and
// the banner fit with its music watchdog that every activity runs on its layer.
#pragma once

#include <memory>

namespace sv {

class Node;

class GameApplication {
 public:
  struct GlContextAttributes {
    int red, green, blue, alpha, depth, stencil, samples;
  };
  static constexpr GlContextAttributes kGlContextAttributes{8, 8, 8, 8, 24, 8, 0};

  GlContextAttributes initGLContextAttrs() const { return kGlContextAttributes; }
  bool applicationDidFinishLaunching();
  // The frame loop stops in the background and starts again in the foreground; audio is left alone.
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();

  // The music check and the banner fit on one layer.
  static int GetBannerHeight(Node* node);
  static int isOpenFromList();
};

// The one application object, from the library's initialisation to the end of the process.
std::unique_ptr<GameApplication>& applicationOwner();

// Whether the frame loop runs: false in the background. The exit popup's Yes starts it again.
bool frameLoopRunning();
void setFrameLoopRunning(bool running);

// Restarts the background music when it no longer loops; a paused music still loops and is left alone.
void checkMusic();

// Runs the banner fit on the layer at once and then every second while the layer lives.
void viewScale(Node* node);

}  // namespace sv
