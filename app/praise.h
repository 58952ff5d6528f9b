// The praise voice after a success: one clip of the activity's list, drawn by the system random source.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/audio/audio.h"
#include "platform/base/random.h"

namespace sv {

// The ten praise lines that several activities draw from, in the order of their draw.
inline constexpr std::array<const char*, 10> kTenPraiseLines{"amazing.mp3",
                                                             "awesome.mp3",
                                                             "perfect.mp3",
                                                             "fantastic.mp3",
                                                             "great.mp3",
                                                             "welldone.mp3",
                                                             "wonderful.mp3",
                                                             "you_are_very_telented.mp3",
                                                             "you_have_got_skills.mp3",
                                                             "excellent.mp3"};

// The five that care and bedtime draw from.
inline constexpr std::array<const char*, 5> kFivePraiseLines{"excellent.mp3", "you_have_got_skills.mp3",
                                                             "you_are_very_telented.mp3", "great.mp3", "perfect.mp3"};

// `silent` more draws say nothing, for a scene that praises only some of the time.
inline void sayPraise(std::span<const char* const> clips, std::size_t silent = 0) {
  if (clips.empty()) return;
  const std::size_t draw = arc4random() % (clips.size() + silent);
  if (draw < clips.size()) audio::play(clips[draw]);
}

}  // namespace sv
