// What SDL leaves undone for a window on the X window system; on any other these do nothing.
#pragma once

#include <SDL.h>

namespace sv::render::x11 {

// Writes the window's WM_NAME as a plain string, the type that tools finding windows by name read. SDL writes it
// as UTF-8 wherever the process has set a UTF-8 locale, as a Java VM does. Only a title of ASCII is written.
void setPlainTitle(SDL_Window* window, const char* title);

// Whether the window manager holds the window maximised or full screen, as it says on the window itself: SDL's
// flags miss a full screen that the window manager chose, and may hear of a maximising after its new size.
bool heldByWindowManager(SDL_Window* window);

}  // namespace sv::render::x11
