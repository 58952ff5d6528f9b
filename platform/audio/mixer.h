// The sound output over SDL2_mixer: the device, the decoded sounds and the voices they play on.
// It knows nothing of ids or game time; the engine in audio.cpp keeps those.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace sv::audio {

struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const;
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

// A decoded sound; no chunk when the file is missing or damaged, or when nothing could decode it, and none for a
// tune that no voice plays.
struct Decoded {
  ChunkPtr chunk;
  double seconds = 0.0;
  bool tune = false;
};

class Mixer {
 public:
  using Voice = int;
  static constexpr Voice kNoVoice = -1;

  ~Mixer();

  // Opens the device; without one, falls back to a silent device so that sounds still decode.
  // Everything else opens it on first use.
  void open();
  void close();

  // Decodes a file once and keeps it; a failure is reported once per file. A tune (a long file) is decoded when
  // it is played and kept only while a voice plays it: decoded whole, one takes several MB.
  const Decoded& load(const std::string& file);
  // Decodes ahead what is not a tune, so that its first play costs nothing.
  void preload(const std::string& file);
  // Lets go of the tunes that no voice plays, paused ones included.
  void dropSilentTunes();
  // The bytes that the decoded sounds hold.
  std::size_t decodedBytes() const;

  // Starts a sound on a voice of its own, adding voices when all are taken; kNoVoice without a chunk.
  Voice start(const Decoded& sound, bool loop, float volume);
  void pause(Voice voice);
  void resume(Voice voice);
  // Silences the voice and gives it back.
  void halt(Voice voice);
  // Gives the voice back without cutting its tail.
  void release(Voice voice);

  void startEffect(const Decoded& sound);
  void haltEffects();

 private:
  enum class State { kClosed, kDevice, kSilentDevice, kNoOutput };

  bool openDevice(const char* driver);
  Voice freeVoice();
  bool valid(Voice voice) const;
  bool heard(const Mix_Chunk* chunk) const;
  void decode(const std::string& file, Decoded& sound, const std::vector<std::uint8_t>& data);

  State state_ = State::kClosed;
  bool subsystemStarted_ = false;
  std::unordered_map<std::string, Decoded> decoded_;
  std::vector<bool> held_;  // per voice past the effects' own: a sound of the engine owns it
};

}  // namespace sv::audio
