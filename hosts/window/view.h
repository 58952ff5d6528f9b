// The game's view: the window named "snorvale", of the 3:4 portrait shape and as large as the display comfortably
// holds, drawn every frame; maximised or full screen, the picture keeps that shape between plain bands. The mouse or a
// finger is the touch, Escape (and a phone's back key) the back key; minimising it is the game's background, and
// closing it ends the game as the player leaving does. Where SDL's offscreen driver is chosen
// (SDL_VIDEODRIVER=offscreen), the view is a surface that nothing shows, drawn all the same. Its window, drawing and
// events belong to one thread at a time.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/render/gl_context.h"

namespace sv::window {

class View {
 public:
  static constexpr const char* kTitle = "snorvale";

  // A view, or a sentence that tells the player what to do to get one, naming `underXvfb` as the way to run the
  // program under Xvfb. The view's drawing device becomes the director's, and its pixels the director's screen.
  struct Opened {
    std::unique_ptr<View> view;
    std::string error;
  };
  static Opened open(const std::string& underXvfb);

  // The director lets go of the device before the window goes.
  ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Delivers the events that have come to the window since the last call.
  void deliverEvents();
  bool minimised() const { return minimised_; }
  bool closed() const { return closed_; }
  // Runs one frame of the game at the view's size and shows it.
  void drawFrame(float dt);

  // For a thread that hands the view on: it hides, and the thread lets go of its drawing; the next thread shows
  // it and takes the drawing up.
  void handOver();
  void takeOver();

  explicit View(std::unique_ptr<render::GlContext> gl);

 private:
  void handle(const SDL_Event& e);

  std::unique_ptr<render::GlContext> gl_;
  bool minimised_ = false;
  bool closed_ = false;
};

}  // namespace sv::window
