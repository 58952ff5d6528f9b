#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/base/trace.h"
#include "platform/io/assets.h"

namespace sv::audio {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
// The effect player's voices come first and form one group; the engine's sounds take the voices after them.
constexpr int kEffectVoices = 8;
constexpr int kStopFadeMs = 15;
constexpr int kEffectGroup = 1;
constexpr int kFirstSoundVoices = 16;
// A sound file this large is a tune of a dozen seconds or more: over 2 MB once decoded.
constexpr std::size_t kTuneBytes = std::size_t{256} * 1024;

double secondsOf(const Mix_Chunk& chunk) {
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0.0;
  const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  return bytesPerSecond > 0 ? chunk.alen / bytesPerSecond : 0.0;
}

int volumeOf(float volume) {
  return std::clamp(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

}  // namespace

void ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

Mixer::~Mixer() { close(); }

bool Mixer::openDevice(const char* driver) {
  if (SDL_WasInit(SDL_INIT_AUDIO)) {
    if (driver && SDL_AudioInit(driver) != 0) return false;
  } else {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystemStarted_ = true;
  }
  return Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) == 0;
}

void Mixer::open() {
  if (state_ != State::kClosed) return;
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (openDevice(nullptr)) {
    state_ = State::kDevice;
  } else {
    // The silent driver still decodes, so lengths and endings stay those of the real files.
    const std::string reason = SDL_GetError();
    state_ = openDevice("dummy") ? State::kSilentDevice : State::kNoOutput;
    trace::log("audio: no sound device (" + reason + "); the game plays silently");
  }
  if (state_ == State::kNoOutput) return;
  // The mixer marks a paused voice with the tick count, so a pause in SDL's first millisecond would not hold.
  while (SDL_GetTicks64() == 0) SDL_Delay(1);
  Mix_AllocateChannels(kEffectVoices + kFirstSoundVoices);
  Mix_GroupChannels(0, kEffectVoices - 1, kEffectGroup);
  held_.assign(kFirstSoundVoices, false);
}

void Mixer::close() {
  if (state_ == State::kClosed) return;
  if (state_ != State::kNoOutput) Mix_HaltChannel(-1);
  decoded_.clear();
  held_.clear();
  if (state_ != State::kNoOutput) Mix_CloseAudio();
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystemStarted_ = false;
  // The next open tries the real device again.
  if (state_ != State::kDevice) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  Mix_Quit();
  state_ = State::kClosed;
}

const Decoded& Mixer::load(const std::string& file) {
  open();
  auto found = decoded_.find(file);
  if (found != decoded_.end() && (found->second.chunk || !found->second.tune)) return found->second;
  Decoded& sound = found != decoded_.end() ? found->second : decoded_[file];
  if (state_ == State::kNoOutput) return sound;
  const auto data = assets::read(file);
  if (!data) {
    trace::error("missing sound " + file);
    return sound;
  }
  sound.tune = data->size() > kTuneBytes;
  decode(file, sound, *data);
  return sound;
}

void Mixer::preload(const std::string& file) {
  open();
  if (decoded_.contains(file) || state_ == State::kNoOutput) return;
  const auto data = assets::read(file);
  if (!data) {
    load(file);  // reports it
    return;
  }
  Decoded& sound = decoded_[file];
  sound.tune = data->size() > kTuneBytes;
  if (!sound.tune) decode(file, sound, *data);
}

void Mixer::decode(const std::string& file, Decoded& sound, const std::vector<std::uint8_t>& data) {
  // The bytes are copied into the chunk, so the buffer may go when the call returns.
  sound.chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(data.data(), int(data.size())), 1));
  if (!sound.chunk) {
    trace::error("damaged sound " + file + ": " + Mix_GetError());
    // Decoding it again would fail again, and report it again.
    sound.tune = false;
    return;
  }
  sound.seconds = secondsOf(*sound.chunk);
}

bool Mixer::heard(const Mix_Chunk* chunk) const {
  const int voices = kEffectVoices + int(held_.size());
  for (int voice = 0; voice < voices; ++voice) {
    if (Mix_GetChunk(voice) == chunk && Mix_Playing(voice)) return true;
  }
  return false;
}

void Mixer::dropSilentTunes() {
  for (auto& [file, sound] : decoded_) {
    if (sound.tune && sound.chunk && !heard(sound.chunk.get())) sound.chunk.reset();
  }
}

std::size_t Mixer::decodedBytes() const {
  std::size_t bytes = 0;
  for (const auto& [file, sound] : decoded_) bytes += sound.chunk ? sound.chunk->alen : 0;
  return bytes;
}

bool Mixer::valid(Voice voice) const { return voice >= kEffectVoices && voice - kEffectVoices < int(held_.size()); }

Mixer::Voice Mixer::freeVoice() {
  for (std::size_t i = 0; i < held_.size(); ++i) {
    if (!held_[i] && !Mix_Playing(int(i) + kEffectVoices)) return int(i) + kEffectVoices;
  }
  // Paused sounds keep their voices, so when all are taken there must be more.
  const std::size_t first = held_.size();
  held_.resize(first * 2, false);
  Mix_AllocateChannels(kEffectVoices + int(held_.size()));
  return int(first) + kEffectVoices;
}

Mixer::Voice Mixer::start(const Decoded& sound, bool loop, float volume) {
  if (!sound.chunk || state_ == State::kNoOutput) return kNoVoice;
  const Voice voice = freeVoice();
  Mix_Volume(voice, volumeOf(volume));
  if (Mix_PlayChannel(voice, sound.chunk.get(), loop ? -1 : 0) < 0) return kNoVoice;
  held_[voice - kEffectVoices] = true;
  return voice;
}

void Mixer::pause(Voice voice) {
  if (valid(voice)) Mix_Pause(voice);
}

void Mixer::resume(Voice voice) {
  if (valid(voice)) Mix_Resume(voice);
}

void Mixer::halt(Voice voice) {
  if (!valid(voice)) return;
  // A sound cut dead in mid-wave clicks: a playing one fades out over a few milliseconds instead, and its voice
  // stays busy until then. A paused one is silent already.
  if (Mix_Paused(voice)) {
    Mix_HaltChannel(voice);
  } else {
    Mix_FadeOutChannel(voice, kStopFadeMs);
  }
  release(voice);
}

void Mixer::release(Voice voice) {
  if (valid(voice)) held_[voice - kEffectVoices] = false;
}

void Mixer::startEffect(const Decoded& sound) {
  if (!sound.chunk || state_ == State::kNoOutput) return;
  int voice = Mix_GroupAvailable(kEffectGroup);
  if (voice < 0) voice = Mix_GroupOldest(kEffectGroup);
  if (voice < 0) return;
  Mix_Volume(voice, MIX_MAX_VOLUME);
  Mix_PlayChannel(voice, sound.chunk.get(), 0);
}

void Mixer::haltEffects() {
  if (state_ == State::kDevice || state_ == State::kSilentDevice) Mix_HaltGroup(kEffectGroup);
}

}  // namespace sv::audio
