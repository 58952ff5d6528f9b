// snorvale: the game in a desktop window. The mouse or a finger is the touch, Escape the back key, and
// minimising the window sends the game to the background.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/io/assets.h"
#include "platform/java/bridges.h"
#include "platform/render/gl_context.h"
#include "platform/render/gl_device.h"
#include "platform/scene/director.h"
#include "platform/store/store.h"

namespace {

constexpr const char* kUsage =
    "usage: snorvale [--store FILE] [--assets DIR]\n"
    "Plays Snorvale in a window. Click or touch to play, Escape is the back key.\n"
    "  --store FILE   keep progress in FILE (default: the user's data folder)\n"
    "  --assets DIR   read the game's pictures and sounds from DIR (default: beside the program)\n";

// Game time never jumps by more than this, however long a frame took (building a scene, a stalled window).
constexpr float kLongestStep = 1.f / 20;
constexpr std::uint32_t kFrameMs = 16;

struct Options {
  std::string store, assets;
  bool help = false;
  std::string error;
};

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if ((a == "--store" || a == "--assets") && i + 1 < argc) {
      (a == "--store" ? o.store : o.assets) = argv[++i];
    } else {
      o.error = a == "--store" || a == "--assets" ? a + " needs a value" : "unknown option " + a;
    }
  }
  return o;
}

std::string sdlPath(char* owned, const std::string& fallback) {
  std::unique_ptr<char, decltype(&SDL_free)> path(owned, &SDL_free);
  return path ? std::string(path.get()) : fallback;
}

// Window points to design points, y up.
sv::Vec2 toDesign(float x, float y, const sv::render::GlContext& gl) {
  const auto size = gl.windowSize();
  return {x / float(std::max(1, size.width)) * sv::kDesignSize.width,
          (1 - y / float(std::max(1, size.height))) * sv::kDesignSize.height};
}

class Window {
 public:
  explicit Window(sv::render::GlContext& gl) : gl_(&gl) {}

  // Handles one event; false when the game should close.
  bool handle(const SDL_Event& e) {
    auto& d = sv::director();
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          d.touchDown(kMouse, toDesign(float(e.button.x), float(e.button.y), *gl_));
        break;
      case SDL_MOUSEMOTION:
        if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
          d.touchMove(kMouse, toDesign(float(e.motion.x), float(e.motion.y), *gl_));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) d.touchUp(kMouse);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const int finger = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);
        const sv::Vec2 at{e.tfinger.x * sv::kDesignSize.width, (1 - e.tfinger.y) * sv::kDesignSize.height};
        if (e.type == SDL_FINGERDOWN) d.touchDown(finger, at);
        if (e.type == SDL_FINGERMOTION) d.touchMove(finger, at);
        if (e.type == SDL_FINGERUP) d.touchUp(finger);
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) d.keyPressed(sv::Key::kBack);
        break;
      case SDL_KEYUP:
        d.keyReleased(e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK ? sv::Key::kBack
                                                                                          : sv::Key::kOther);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
            if (!background_) game::enterBackground();
            background_ = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            if (background_) game::enterForeground();
            background_ = false;
            gl_->keepShape();
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            gl_->keepShape();
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
    return true;
  }

  int run() {
    std::uint64_t last = SDL_GetTicks64();
    for (;;) {
      SDL_Event e;
      // In the background the game waits for the window to come back instead of spinning.
      if (background_ && SDL_WaitEvent(&e) && !handle(e)) return 0;
      while (SDL_PollEvent(&e))
        if (!handle(e)) return 0;
      if (background_) {
        last = SDL_GetTicks64();
        continue;
      }
      const std::uint64_t now = SDL_GetTicks64();
      const float dt = std::min(kLongestStep, float(now - last) / 1000.f);
      last = now;
      const auto pixels = gl_->drawableSize();
      sv::director().setScreenPixels(pixels.width, pixels.height);
      sv::director().frame(dt, true);
      if (sv::director().hasEnded()) return 0;
      gl_->swapBuffers();
      // Swapping waits for the display where it can; elsewhere keep to about 60 frames a second.
      const std::uint64_t spent = SDL_GetTicks64() - now;
      if (spent < kFrameMs) SDL_Delay(static_cast<std::uint32_t>(kFrameMs - spent));
    }
  }

 private:
  static constexpr int kMouse = 0;
  sv::render::GlContext* gl_;
  bool background_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!options.error.empty()) {
    std::fprintf(stderr, "snorvale: %s\n%s", options.error.c_str(), kUsage);
    return 2;
  }
  sv::assets::setFolder(options.assets.empty() ? sdlPath(SDL_GetBasePath(), "") + "assets" : options.assets);
  sv::store::open(options.store.empty() ? sdlPath(SDL_GetPrefPath("Snorvale", "Snorvale"), "") + "store.json"
                                        : options.store);
  sv::java::setBridge(std::make_unique<sv::java::DesktopBridge>());

  auto opened = sv::render::GlContext::openWindow();
  if (!opened.context) {
    std::fprintf(stderr, "snorvale: %s\n", opened.error.c_str());
    return 1;
  }
  auto device = sv::render::makeGlDevice();
  if (!device) {
    std::fprintf(stderr, "snorvale: this display's OpenGL ES 2 cannot run the game's shaders.\n");
    return 1;
  }
  sv::director().setDevice(std::move(device));
  const auto pixels = opened.context->drawableSize();
  sv::director().setScreenPixels(pixels.width, pixels.height);

  game::initialise();
  int status = 1;
  if (game::launch()) {
    Window window(*opened.context);
    status = window.run();
  }
  // The scenes and the device let go of their textures while the context still exists.
  game::shutdown();
  sv::director().setDevice(nullptr);
  opened.context.reset();
  return status;
}
