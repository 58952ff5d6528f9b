// What SDL leaves undone for a window on the X window system; on any other these do nothing.
#pragma once

#include <SDL.h>

namespace sv::render::x11 {

// Whether the window manager holds the window maximised or full screen, as it says on the window itself: SDL's
// flags miss a full screen that the window manager chose, and may hear of a maximising after its new size.
bool heldByWindowManager(SDL_Window* window);

}  // namespace sv::render::x11
