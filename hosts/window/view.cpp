/*
 * Opens the game's window with its drawing device, and carries input and frames between the window
 * and the director. The GL context comes first, since the device needs one to draw with. After
 * that the owner calls deliverEvents, whose events become touches and keys for the director or
 * change the closed and minimised flags, and drawFrame. All of them share the GlContext, whose
 * sizes both map pointer places and frame the picture.
 */
#include "hosts/window/view.h"

#include <SDL.h>

#include "platform/render/gl_device.h"
#include "platform/render/letterbox.h"
#include "platform/scene/director.h"

namespace sv::window {
namespace {

// The mouse's touch id. Fingers count from 1, so neither can move or end the other's touch.
constexpr int kMouse = 0;

// Window points to design points, y up, through the picture: a place on a band beside it lies outside the design
// frame, where a touch begins nothing.
Vec2 toDesign(float x, float y, const render::GlContext& gl) {
  // Both sizes are needed, as a high-density display can have more drawable pixels than window
  // points.
  return render::designPoint({x, y}, gl.windowSize(), gl.drawableSize(), kDesignSize);
}

bool isBack(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

// The game's screen is the picture, of the design frame's shape, in the middle of the window.
void takeScreenPixels(const render::GlContext& gl) {
  director().setScreen(render::pictureWithin(gl.drawableSize(), kDesignSize));
}

}  // namespace

View::Opened View::open(const std::string& underXvfb) {
  auto opened = render::GlContext::openWindow(kTitle, underXvfb);
  if (!opened.context) return {nullptr, opened.error};
  auto device = render::makeGlDevice();
  // The director has been given nothing yet, and the new context is destroyed with `opened` on
  // return.
  if (!device) return {nullptr, "This display's OpenGL ES 2 cannot run the game's shaders."};
  director().setDevice(std::move(device));
  takeScreenPixels(*opened.context);
  return {std::make_unique<View>(std::move(opened.context)), {}};
}

View::View(std::unique_ptr<render::GlContext> gl) : gl_(std::move(gl)) {}

View::~View() { director().setDevice(nullptr); }

void View::deliverEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

void View::handle(const SDL_Event& e) {
  auto& d = director();
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      d.end();
      break;
    // A touch screen's fingers come as mouse events too, which are left to the finger events.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        d.touchDown(kMouse, toDesign(float(e.button.x), float(e.button.y), *gl_));
      break;
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, so hovering moves no touch.
      if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
        d.touchMove(kMouse, toDesign(float(e.motion.x), float(e.motion.y), *gl_));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) d.touchUp(kMouse);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The mask bounds the id, so the result lies between 1 and 65536: finger 0 becomes touch 1.
      const int finger = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);
      const auto window = gl_->windowSize();
      // SDL gives finger places as fractions of the window: 0.5 in a window 600 points wide is
      // point 300.
      const Vec2 at = toDesign(e.tfinger.x * float(window.width), e.tfinger.y * float(window.height), *gl_);
      if (e.type == SDL_FINGERDOWN) d.touchDown(finger, at);
      if (e.type == SDL_FINGERMOTION) d.touchMove(finger, at);
      if (e.type == SDL_FINGERUP) d.touchUp(finger);
      break;
    }
    case SDL_KEYDOWN:
      if (isBack(e.key.keysym.sym)) d.keyPressed(Key::kBack);
      break;
    case SDL_KEYUP:
      d.keyReleased(isBack(e.key.keysym.sym) ? Key::kBack : Key::kOther);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised, so either event clears the flag.
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimised_ = false;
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
}

void View::drawFrame(float dt) {
  // Read afresh each frame, so that a resize reaches the director before it draws.
  takeScreenPixels(*gl_);
  director().frame(dt, true);
  if (!director().hasEnded()) gl_->swapBuffers();
}

// A GL context is current in one thread at a time, so this must finish on the old thread before
// takeOver runs on the new one.
void View::handOver() {
  gl_->show(false);
  gl_->releaseCurrent();
}

void View::takeOver() {
  gl_->makeCurrent();
  gl_->show(true);
}

}  // namespace sv::window
