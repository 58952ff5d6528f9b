// The looping sounds of the activity being played (crying, a drill, a lullaby). Pushed screens leave them as
// they are; they end once the activity is left for good, so that no later "resume all" can wake them.
#pragma once

#include <string>

#include "platform/audio/audio.h"

namespace sv::activity_sounds {

// Starts a loop that belongs to the activity being played.
audio::SoundId playLoop(const std::string& file, float volume = 1.0f);
// Counts a loop started elsewhere as the activity's.
void keep(audio::SoundId id);
// Stops every loop of the activity that is being left.
void endAll();

}  // namespace sv::activity_sounds
