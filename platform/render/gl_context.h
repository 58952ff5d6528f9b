// The OpenGL ES 2 context that a host draws with: a window on the desktop, or an offscreen surface for replays.
#pragma once

#include <memory>
#include <string>

#include "platform/render/device.h"

namespace sv::render {

class GlContext {
 public:
  // A current context, or a sentence that tells the player what to do to get one.
  struct Opened {
    std::unique_ptr<GlContext> context;
    std::string error;
  };
  // A resizable window of the 3:4 portrait shape with this title, as large as the display comfortably holds. Where
  // there is no display, or it cannot draw, the error names `underXvfb`: how to run the program under Xvfb.
  static Opened openWindow(const std::string& title, const std::string& underXvfb);
  // A surface of the given pixels that nothing shows.
  static Opened openOffscreen(PixelSize size);

  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  PixelSize drawableSize() const;
  // In the window system's points, which pointer events are given in; smaller than the drawable on dense screens.
  PixelSize windowSize() const;
  void makeCurrent();
  // The context is current on no thread after this, so that another thread may make it current.
  void releaseCurrent();
  void show(bool shown);
  void swapBuffers();
  // For the host to call when the window was resized: the window returns to 3:4 within its new size, unless it
  // is maximised or full screen, where the picture keeps its shape between bands instead (letterbox.h).
  void keepShape();

  // The window, the context and the subsystem under them, which only the two openers above can make.
  struct Handles;
  explicit GlContext(std::unique_ptr<Handles> handles);

 private:
  std::unique_ptr<Handles> handles_;
};

}  // namespace sv::render
