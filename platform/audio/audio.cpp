#include "platform/audio/audio.h"

#include <map>
#include <memory>

#include "platform/audio/mixer.h"
#include "platform/base/trace.h"

namespace sv::audio {
namespace {

// Frames of 1/60 s add up to a length with a rounding error; a sound ends on the frame that reaches it.
constexpr double kTimeSlack = 1e-9;

struct Sound {
  bool loop = false;
  double remaining = 0.0;  // game time left for a sound that plays once
  bool pausedSingly = false;
  bool pausedByAll = false;
  Mixer::Voice voice = Mixer::kNoVoice;

  bool paused() const { return pausedSingly || pausedByAll; }
};

struct Engine {
  Mixer mixer;
  std::map<SoundId, Sound> sounds;  // only those that play or are paused
  SoundId lastId = 0;

  Sound* find(SoundId id) {
    const auto found = sounds.find(id);
    return found == sounds.end() ? nullptr : &found->second;
  }
  void setPaused(Sound& sound, bool wasPaused) {
    if (sound.paused() == wasPaused) return;
    if (sound.paused()) {
      mixer.pause(sound.voice);
    } else {
      mixer.resume(sound.voice);
    }
  }
};

// Never destroyed: whatever order the process's statics go in at its exit, a scene that stops its sound as it
// dies finds the engine still there. The device closes only with close(), which a host calls at its end.
Engine& engine() {
  static Engine& e = *std::make_unique<Engine>().release();
  return e;
}

}  // namespace

void open() { engine().mixer.open(); }

void close() {
  stopAll();
  engine().mixer.close();
}

void preload(const std::string& file) { engine().mixer.preload(file); }

std::size_t decodedBytes() { return engine().mixer.decodedBytes(); }

SoundId play(const std::string& file, bool loop, float volume) {
  Engine& e = engine();
  const SoundId id = ++e.lastId;
  trace::emit(loop ? "loop" : "play", {file});
  const Decoded& decoded = e.mixer.load(file);
  Sound sound{.loop = loop, .remaining = decoded.seconds};
  // A sound of no length is over at once; a loop goes on, heard or not, until it is stopped.
  if (!loop && sound.remaining <= kTimeSlack) return id;
  sound.voice = e.mixer.start(decoded, loop, volume);
  e.sounds.emplace(id, sound);
  return id;
}

void stop(SoundId id) {
  Engine& e = engine();
  Sound* sound = e.find(id);
  if (!sound) return;
  e.mixer.halt(sound->voice);
  e.sounds.erase(id);
}

void pause(SoundId id) {
  Engine& e = engine();
  if (Sound* sound = e.find(id)) {
    const bool was = sound->paused();
    sound->pausedSingly = true;
    e.setPaused(*sound, was);
  }
}

// Resuming one sound by name makes it play, whichever way it was paused.
void resume(SoundId id) {
  Engine& e = engine();
  if (Sound* sound = e.find(id)) {
    const bool was = sound->paused();
    sound->pausedSingly = false;
    sound->pausedByAll = false;
    e.setPaused(*sound, was);
  }
}

void pauseAll() {
  Engine& e = engine();
  for (auto& [id, sound] : e.sounds) {
    if (sound.paused()) continue;
    sound.pausedByAll = true;
    e.setPaused(sound, false);
  }
}

void resumeAll() {
  Engine& e = engine();
  for (auto& [id, sound] : e.sounds) {
    const bool was = sound.paused();
    sound.pausedByAll = false;
    e.setPaused(sound, was);
  }
}

void stopAll() {
  Engine& e = engine();
  for (auto& [id, sound] : e.sounds) e.mixer.halt(sound.voice);
  e.sounds.clear();
}

bool isLooping(SoundId id) {
  const Sound* sound = engine().find(id);
  return sound && sound->loop;
}

bool isPlaying(SoundId id) { return engine().find(id) != nullptr; }

void update(double seconds) {
  Engine& e = engine();
  e.mixer.dropSilentTunes();
  for (auto it = e.sounds.begin(); it != e.sounds.end();) {
    Sound& sound = it->second;
    if (!sound.loop && !sound.paused()) sound.remaining -= seconds;
    if (!sound.loop && sound.remaining <= kTimeSlack) {
      // Its last samples may still be in the mixer: the voice is given back, not cut.
      e.mixer.release(sound.voice);
      it = e.sounds.erase(it);
    } else {
      ++it;
    }
  }
}

namespace effects {

void play(const std::string& file) {
  trace::emit("play", {file});
  Mixer& mixer = engine().mixer;
  mixer.startEffect(mixer.load(file));
}

void stopAll() { engine().mixer.haltEffects(); }

}  // namespace effects

}  // namespace sv::audio
