// Test-only native methods, loaded beside the library: the same process and the same SDL, so that a test can see
// the game's view and touch it. A click is queued where the window system's own input goes, and the picture is
// read from the view's drawing on the game thread, where it is current.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <jni.h>

#include <string_view>
#include <vector>

namespace {

// SDL numbers its windows from 1 as it makes them; the library makes a few at most.
constexpr Uint32 kWindowsLookedAt = 64;

SDL_Window* gameView() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return nullptr;
  for (Uint32 id = 1; id <= kWindowsLookedAt; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window && std::string_view(SDL_GetWindowTitle(window)) == "snorvale") return window;
  }
  return nullptr;
}

bool pushButton(Uint32 type, SDL_Window* window, int x, int y) {
  SDL_Event e{};
  e.button.type = type;
  e.button.windowID = SDL_GetWindowID(window);
  e.button.which = 0;  // the mouse, not a finger
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  return SDL_PushEvent(&e) == 1;
}

jintArray ints(JNIEnv* env, const std::vector<jint>& values) {
  const jintArray array = env->NewIntArray(jsize(values.size()));
  if (array) env->SetIntArrayRegion(array, 0, jsize(values.size()), values.data());
  return array;
}

}  // namespace

extern "C" {

// The view's width and height in window points, or null when there is no view.
JNIEXPORT jintArray JNICALL Java_org_snorvale_ViewProbe_size(JNIEnv* env, jclass) {
  SDL_Window* window = gameView();
  if (!window) return nullptr;
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return ints(env, {width, height});
}

// A click at a place of the view given as fractions of its width and height from its top left; false when there
// is no view.
JNIEXPORT jboolean JNICALL Java_org_snorvale_ViewProbe_click(JNIEnv*, jclass, jfloat across, jfloat down) {
  SDL_Window* window = gameView();
  if (!window) return JNI_FALSE;
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  const int x = int(across * float(width)), y = int(down * float(height));
  return pushButton(SDL_MOUSEBUTTONDOWN, window, x, y) && pushButton(SDL_MOUSEBUTTONUP, window, x, y);
}

// Minimises the view or brings it back, as the window system tells it; false when there is no view.
JNIEXPORT jboolean JNICALL Java_org_snorvale_ViewProbe_minimise(JNIEnv*, jclass, jboolean minimised) {
  SDL_Window* window = gameView();
  if (!window) return JNI_FALSE;
  SDL_Event e{};
  e.window.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(window);
  e.window.event = minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
  return SDL_PushEvent(&e) == 1;
}

// Closes the view as the window system does when the player closes the last window: SDL's quit event. False
// when there is no view.
JNIEXPORT jboolean JNICALL Java_org_snorvale_ViewProbe_close(JNIEnv*, jclass) {
  if (!gameView()) return JNI_FALSE;
  SDL_Event e{};
  e.quit.type = SDL_QUIT;
  return SDL_PushEvent(&e) == 1;
}

// Queues an event of the test's own, which the view passes over, and waits up to the given milliseconds of real
// time for the game thread to take it, as it does at each frame: true once it has.
JNIEXPORT jboolean JNICALL Java_org_snorvale_ViewProbe_frameRuns(JNIEnv*, jclass, jlong millis) {
  if (!gameView()) return JNI_FALSE;
  SDL_Event e{};
  e.user.type = SDL_USEREVENT;
  if (SDL_PushEvent(&e) != 1) return JNI_FALSE;
  constexpr Uint32 kLook = 10;  // ms
  for (jlong waited = 0; waited <= millis; waited += kLook) {
    if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT) == 0) return JNI_TRUE;
    SDL_Delay(kLook);
  }
  return JNI_FALSE;
}

// On the game thread, where the view's drawing is current: its picture as {width, height, then ARGB pixels by
// rows from the top}, or null elsewhere. The offscreen view is one buffer, which holds the frame drawn last until
// the next one begins.
JNIEXPORT jintArray JNICALL Java_org_snorvale_ViewProbe_pixels(JNIEnv* env, jclass) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return nullptr;
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<GLubyte> rgba(std::size_t(width) * std::size_t(height) * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
  std::vector<jint> picture{width, height};
  picture.reserve(picture.size() + std::size_t(width) * std::size_t(height));
  for (int row = height - 1; row >= 0; --row) {
    for (int column = 0; column < width; ++column) {
      const GLubyte* p = &rgba[(std::size_t(row) * std::size_t(width) + std::size_t(column)) * 4];
      picture.push_back(jint(0xff000000u | unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | unsigned(p[2])));
    }
  }
  return ints(env, picture);
}

}  // extern "C"
