/*
 * Talks to the X server directly about a window that SDL made. Both public functions first ask
 * xWindowOf for the display and window, and give up when the window is null or SDL runs on another
 * system.
 */
#include "platform/render/x11_window.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace sv::render::x11 {
namespace {

struct XWindow {
  Display* display;
  Window window;
};

std::optional<XWindow> xWindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads this version to know the layout of the struct, so it must be filled in before the
  // call.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return XWindow{info.info.x11.display, info.info.x11.window};
}

struct XFreer {
  void operator()(unsigned char* data) const { XFree(data); }
};

}  // namespace

void setPlainTitle(SDL_Window* window, const char* title) {
  const auto x = xWindowOf(window);
  const std::string_view text(title);
  // Control characters fail this test as well as bytes beyond ASCII; an empty title passes.
  if (!x || !std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; })) return;
  XStoreName(x->display, x->window, title);
  // Xlib only queues the request; the flush sends it now.
  XFlush(x->display);
}

bool heldByWindowManager(SDL_Window* window) {
  const auto x = xWindowOf(window);
  if (!x) return false;
  auto atom = [&](const char* name) { return XInternAtom(x->display, name, False); };
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  constexpr long kLongest = 64;  // states a window may be in, and more
  if (XGetWindowProperty(x->display, x->window, atom("_NET_WM_STATE"), 0, kLongest, False, XA_ATOM, &type, &format,
                         &count, &after, &data) != Success)
    return false;
  const std::unique_ptr<unsigned char, XFreer> owned(data);
  // The call also succeeds when the property is absent or of another type, so what came back is
  // checked before it is read as atoms.
  if (!data || type != XA_ATOM || format != 32) return false;
  // A property of 32-bit items comes as an array of longs.
  const std::span states(reinterpret_cast<const Atom*>(data), count);
  auto holds = [&](Atom state) { return std::find(states.begin(), states.end(), state) != states.end(); };
  // A window stretched in one direction only does not count as maximised.
  return holds(atom("_NET_WM_STATE_FULLSCREEN")) ||
         (holds(atom("_NET_WM_STATE_MAXIMIZED_VERT")) && holds(atom("_NET_WM_STATE_MAXIMIZED_HORZ")));
}

}  // namespace sv::render::x11
