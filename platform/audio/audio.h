// The audio engine: sounds and loops by file name, each with an id, over whichever output the host has.
// Its bookkeeping runs on game time, so that without a sound device ids, looping and endings stay the same.
#pragma once

#include <cstddef>
#include <string>

namespace sv::audio {

using SoundId = int;  // from 1, never reused; 0 is no sound

// Opens the output; without a device one message is logged and play goes on silently.
void open();
// Stops every sound and closes the output. The ids of before are then unknown: stopping, pausing or asking about
// them does nothing, at any time up to the process's very end. A later play opens the output again.
void close();

// Decodes a sound ahead of its first play; a tune (a long file) is decoded only when it plays.
void preload(const std::string& file);
SoundId play(const std::string& file, bool loop = false, float volume = 1.0f);
void stop(SoundId id);
void pause(SoundId id);
void resume(SoundId id);
// Pauses what plays now; resumeAll undoes exactly that and leaves alone what was paused singly.
void pauseAll();
void resumeAll();
void stopAll();
// True while a loop plays or is paused; false once stopped, or for a sound that plays once.
bool isLooping(SoundId id);
// True until the sound ends or is stopped, paused or not.
bool isPlaying(SoundId id);

// The memory that decoded sounds hold: tunes only while they play.
std::size_t decodedBytes();

// Advances game time: sounds that play once end when their length has passed.
void update(double seconds);

// The separate simple player of short effects: pause, resume and stop of all audio do not reach it.
namespace effects {
void play(const std::string& file);
void stopAll();
}  // namespace effects

}  // namespace sv::audio
