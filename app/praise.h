// The praise voice after a success: one clip of the activity's list, drawn by the system random source.
#pragma once

#include <span>

#include "platform/audio/audio.h"
#include "platform/base/random.h"

namespace sv {

// An empty entry in the list draws silence.
inline void sayPraise(std::span<const char* const> clips) {
  if (clips.empty()) return;
  const char* clip = clips[arc4random() % clips.size()];
  if (clip && *clip) audio::play(clip);
}

}  // namespace sv
