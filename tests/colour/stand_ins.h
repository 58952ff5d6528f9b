// The built assets with stand-ins for the colouring pictures that are not drawn yet, at the sizes that the
// scenes' boxes are written against. The pages are a fixture of their own: the left half of the drawing is
// opaque and the right half empty, and the outline is one dark band across the page.
#pragma once

#include <string>

#include "platform/base/geometry.h"

namespace colour_test {

const std::string& assetsWithStandIns();

// The stand-in page, in design points: where its drawing is opaque, and the outline's band.
inline constexpr sv::Rect kPage{57, 200, 654, 816};
inline constexpr float kDrawingRightEdge = 384;
inline constexpr float kBandBottom = 580, kBandTop = 620;
inline constexpr sv::Color4 kBackground{200, 200, 200, 255}, kDrawing{255, 255, 255, 255}, kBand{30, 20, 10, 255};

}  // namespace colour_test
