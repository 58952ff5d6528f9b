// Rasterising TrueType text for labels: white glyphs, premultiplied, which the label tints.
#pragma once

#include <optional>
#include <string>

#include "platform/render/device.h"

namespace sv::render {

// Nothing when the font cannot be read (the caller reports it). A wrapWidth above 0 wraps lines at that many
// points; the lines are centred.
std::optional<Image> renderText(const std::string& fontFile, float pointSize, const std::string& utf8,
                                int wrapWidth = 0);

}  // namespace sv::render
