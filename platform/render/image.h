// Decoding PNG files into premultiplied pictures, and writing screenshots.
#pragma once

#include <optional>
#include <string>

#include "platform/render/device.h"

namespace sv::render {

// Nothing when the file is missing or damaged; the caller reports it.
std::optional<Image> decodeImage(const std::string& assetName);
// Writes rows from the bottom (as read back) to a PNG file on disk; false when it cannot.
bool writePng(const std::string& path, const Image& bottomUpPixels);

}  // namespace sv::render
