#include "platform/render/gl_context.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/render/letterbox.h"
#include "platform/render/x11_window.h"

namespace sv::render {
namespace {

// One reference to SDL's video subsystem, which counts them. Once a context has opened on it, it stays for the
// rest of the process with the GL driver: Mesa frees its state only as it is unloaded, which SDL does when the last
// GL window goes, so a program that opens contexts one after another would reload it each time and leak checks
// would report what it dropped.
class VideoSubsystem {
 public:
  VideoSubsystem() : ready_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
  ~VideoSubsystem() {
    if (ready_ && !kept_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;

  bool ready() const { return ready_; }
  void keepForProcess() {
    [[maybe_unused]] static const bool driverHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    kept_ = true;
  }

 private:
  bool ready_;
  bool kept_ = false;
};

struct WindowDestroyer {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct ContextDeleter {
  void operator()(void* context) const { SDL_GL_DeleteContext(context); }
};

constexpr Size kPortrait{3, 4};
constexpr float kDisplayShare = 0.9f;  // of the usable display, leaving room for the window's frame

constexpr char kUnderXvfb[] = "xvfb-run ./play";

std::string noDisplay(std::string_view underXvfb) {
  return "No display found: run under a desktop session or Xvfb (" + std::string(underXvfb) + ")";
}

PixelSize portraitWithin(PixelSize room) {
  const Viewport picture = pictureWithin(room, kPortrait);
  return {picture.width, picture.height};
}

void requestAttributes() {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::string noGl(std::string_view what, std::string_view underXvfb) {
  return std::string(what) + " (" + SDL_GetError() + "): install Mesa's drivers (libgl1-mesa-dri) or run under Xvfb (" +
         std::string(underXvfb) + ")";
}

}  // namespace

struct GlContext::Handles {
  VideoSubsystem video;  // first in, last out
  std::unique_ptr<SDL_Window, WindowDestroyer> window;
  std::unique_ptr<void, ContextDeleter> context;

  // Empty when it worked.
  std::string open(const char* title, PixelSize size, Uint32 flags, std::string_view underXvfb = kUnderXvfb) {
    requestAttributes();
    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                  flags | SDL_WINDOW_OPENGL));
    if (!window) return noGl("Could not open a window for OpenGL ES 2", underXvfb);
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) return noGl("Could not start OpenGL ES 2", underXvfb);
    video.keepForProcess();
    return {};
  }
};

GlContext::GlContext(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}
GlContext::~GlContext() = default;

GlContext::Opened GlContext::openWindow(const std::string& title, const std::string& underXvfb) {
  auto handles = std::make_unique<Handles>();
  if (!handles->video.ready()) return {nullptr, noDisplay(underXvfb)};
  // Without a display SDL falls back to drivers that show nothing; only a deliberate choice of one is honoured.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER"))
    return {nullptr, noDisplay(underXvfb)};
  SDL_Rect usable{0, 0, 768, 1024};
  SDL_GetDisplayUsableBounds(0, &usable);
  const PixelSize size =
      portraitWithin({static_cast<int>(usable.w * kDisplayShare), static_cast<int>(usable.h * kDisplayShare)});
  std::string error = handles->open(title.c_str(), size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, underXvfb);
  if (!error.empty()) return {nullptr, error};
  x11::setPlainTitle(handles->window.get(), title.c_str());
  SDL_SetWindowMinimumSize(handles->window.get(), 240, 320);
  SDL_GL_SetSwapInterval(1);
  return {std::make_unique<GlContext>(std::move(handles)), {}};
}

GlContext::Opened GlContext::openOffscreen(PixelSize size) {
  if (size.width <= 0 || size.height <= 0) return {nullptr, "An offscreen drawing needs a size of at least 1x1"};
  // The offscreen driver needs no display; a hidden window of the usual driver stands in where it is missing.
  // A driver chosen in the environment wins over both.
  std::string error = noDisplay(kUnderXvfb);
  for (const char* driver : {"offscreen", ""}) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    auto handles = std::make_unique<Handles>();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!handles->video.ready()) continue;
    error = handles->open("Snorvale", size, SDL_WINDOW_HIDDEN);
    if (error.empty()) {
      SDL_GL_SetSwapInterval(0);
      return {std::make_unique<GlContext>(std::move(handles)), {}};
    }
  }
  return {nullptr, error};
}

PixelSize GlContext::drawableSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(handles_->window.get(), &size.width, &size.height);
  return size;
}

PixelSize GlContext::windowSize() const {
  PixelSize size;
  SDL_GetWindowSize(handles_->window.get(), &size.width, &size.height);
  return size;
}

void GlContext::makeCurrent() { SDL_GL_MakeCurrent(handles_->window.get(), handles_->context.get()); }

void GlContext::releaseCurrent() { SDL_GL_MakeCurrent(handles_->window.get(), nullptr); }

void GlContext::show(bool shown) { (shown ? SDL_ShowWindow : SDL_HideWindow)(handles_->window.get()); }

void GlContext::swapBuffers() { SDL_GL_SwapWindow(handles_->window.get()); }

void GlContext::keepShape() {
  SDL_Window* window = handles_->window.get();
  if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) || x11::heldByWindowManager(window))
    return;
  const PixelSize now = windowSize();
  const PixelSize shaped = portraitWithin(now);
  if (shaped != now) SDL_SetWindowSize(window, shaped.width, shaped.height);
}

}  // namespace sv::render
