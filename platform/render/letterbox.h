// Where the game's picture stands on a surface of another shape, such as a maximised window: the largest box of
// the design frame's shape, centred, with plain bands beside it; and a place on the surface back in design points.
#pragma once

#include "platform/base/geometry.h"
#include "platform/render/device.h"

namespace sv::render {

// The largest box of `shape`'s proportions within the surface, centred on it, in whole pixels: the whole surface
// when it has that shape.
Viewport pictureWithin(PixelSize surface, Size shape);

// A place given in a window's points from its top left, as pointers and fingers give it, in the design points
// (y up) of the picture that the window's `drawable` pixels show: outside the design frame wherever it lies on a
// band. The points and the pixels differ on a dense screen.
Vec2 designPoint(Vec2 place, PixelSize window, PixelSize drawable, Size design);

}  // namespace sv::render
