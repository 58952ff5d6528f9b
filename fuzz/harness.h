// What the fuzz targets share: a quiet trace, so that a damaged input costs no printing, and the input as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/trace.h"

namespace sv::fuzz {

// Errors are the expected answer to most inputs: count them, print none.
inline void silenceTrace() {
  trace::setSink({});
  trace::setLogSink({});
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace sv::fuzz
