// The OpenGL ES 2 drawing backend: batches quads that share a texture, blend and shading into one draw call.
#pragma once

#include <memory>

#include "platform/render/device.h"

namespace sv::render {

// Draws with the GL context that is current now, which must outlive the device; null (and logged) when that
// context cannot run the device's shaders. Textures that outlive the device release nothing.
std::unique_ptr<Device> makeGlDevice();

}  // namespace sv::render
