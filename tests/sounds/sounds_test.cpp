// Every sound the asset build makes, decoded by the same SDL_mixer call the game's audio edge uses, must be audible,
// unclipped, and, where the game loops it, seamless.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Frames per second, so lengths follow by division: kRate / 20 is 2205 frames, or 50 ms.
constexpr int kRate = 44100;
constexpr int kChannels = 2;

// Sounds the game starts looping: each must run on past its end without a click or a gap.
constexpr std::array<std::string_view, 32> kLoops = {
    "new_bg_sound.mp3",
    "LaughSong.mp3",
    "Mainscreen.mp3",
    "radio_lullaby.mp3",
    "toy_radio.mp3",
    "abc.mp3",
    "Sleeping_Music.mp3",
    "crying_baby.mp3",
    "boyangrysound.mp3",
    "girleat.mp3",
    "drink.mp3",
    "eating_short.mp3",
    "salting.mp3",
    "rubbing_soap.mp3",
    "towel.mp3",
    "towel_use.mp3",
    "cotton.mp3",
    "brush_brushing_hair.mp3",
    "paint_sound.mp3",
    "Vorny_broom1.mp3",
    "garden_shovel_hit_after_covering_sand.mp3",
    "pour_water.mp3",
    "garden_pouring_seeds.mp3",
    "pour.mp3",
    "Effect_water.mp3",
    "spa_shower.mp3",
    "cleaningSpray 2.mp3",
    "bottle_shake.mp3",
    "pacifiers.mp3",
    "toy-rattle.mp3",
    "drill.mp3",
    "targetDetected.mp3",
};

// Extensions that mark a sound source. Files with other extensions in the source tree are skipped
// and not counted.
constexpr std::array<std::string_view, 3> kSourceSuffixes = {".voice", ".sfx", ".abc"};

// As an amplitude about 0.0056 of full scale; the peak ceiling of -1 dB is about 0.89.
constexpr double kSilentRmsDb = -45.0;  // whole-clip RMS under this is inaudible in play
constexpr double kPeakCeilingDb = -1.0;
constexpr int kFullScale = 32767;
constexpr int kClippedRun = 3;  // this many samples in a row at full scale is a flattened wave

// Hands the chunk back to the mixer that allocated it, which has to happen before the audio is
// closed.
struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

// The floor keeps the logarithm finite: an amplitude of 0 gives -180 dB.
double toDb(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9)); }

// Interleaved stereo frames of a decoded clip, as floats in [-1, 1].
struct Decoded {
  std::vector<float> samples;

  std::size_t frames() const { return samples.size() / kChannels; }
  // Does no range check: the frame must be below frames() and the channel 0 or 1. Left and right
  // alternate, so frame 3 of channel 1 is sample 7.
  float at(std::size_t frame, int channel) const { return samples[frame * kChannels + channel]; }
};

class Sounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024), 0) << Mix_GetError();
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    // Asks what was really opened. decode() reads the bytes as 16-bit stereo, and the lengths in
    // frames assume kRate, so another format would make the measurements meaningless.
    Mix_QuerySpec(&rate, &format, &channels);
    ASSERT_EQ(rate, kRate);
    ASSERT_EQ(channels, kChannels);
    ASSERT_EQ(format, AUDIO_S16SYS);
  }

  static void TearDownTestSuite() {
    Mix_CloseAudio();
    SDL_Quit();
  }

  static Decoded decode(const fs::path& file) {
    // The final 1 makes the mixer close the file handle itself. The samples are copied out below,
    // so the chunk is freed on return.
    Chunk chunk(Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1));
    EXPECT_TRUE(chunk) << file << ": " << Mix_GetError();
    Decoded out;
    // An undecodable file is reported above and gives an empty clip, which the callers' length
    // checks then stop.
    if (!chunk) return out;
    // The chunk's length is in bytes, so it is divided by 2 to count samples.
    std::span<const std::int16_t> pcm(reinterpret_cast<const std::int16_t*>(chunk->abuf),
                                      chunk->alen / sizeof(std::int16_t));
    out.samples.reserve(pcm.size());
    for (std::int16_t s : pcm) out.samples.push_back(static_cast<float>(s) / 32768.0f);
    return out;
  }

  static std::vector<fs::path> builtSounds() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(SNORVALE_ASSETS))
      if (entry.path().extension() == ".mp3") files.push_back(entry.path());
    // A directory is listed in no fixed order; sorting makes reports come out alike from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
  }
};

double rms(const Decoded& clip, std::size_t first, std::size_t count) {
  double sum = 0;
  // Cuts the range at the clip's end: in a clip of 1000 frames, 441 from frame 900 become 100. A
  // start beyond the end leaves 0, and the result is then 0.
  count = std::min(count, clip.frames() - std::min(first, clip.frames()));
  for (std::size_t f = first; f < first + count; ++f)
    for (int c = 0; c < kChannels; ++c) sum += double(clip.at(f, c)) * clip.at(f, c);
  return count ? std::sqrt(sum / double(count * kChannels)) : 0.0;
}

// True when every sample of the frames is digital silence, as decoder padding is.
bool silentRun(const Decoded& clip, std::size_t first, std::size_t count) {
  // The threshold of 1e-4 is about 3.3 steps of a 16-bit sample, so values up to 3 still pass as
  // silence. An empty range counts as silent.
  for (std::size_t f = first; f < std::min(first + count, clip.frames()); ++f)
    for (int c = 0; c < kChannels; ++c)
      if (std::abs(clip.at(f, c)) > 1e-4f) return false;
  return true;
}

int longestFullScaleRun(const Decoded& clip) {
  int longest = 0;
  // Goes through one channel at a time, since neighbours in the interleaved data belong to
  // different channels and would break up a run.
  for (int c = 0; c < kChannels; ++c) {
    int run = 0;
    for (std::size_t f = 0; f < clip.frames(); ++f) {
      // Scales back to 16-bit values, so both 32767 and -32768 count as full scale.
      bool full = std::abs(clip.at(f, c) * 32768.0f) >= kFullScale;
      run = full ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

TEST_F(Sounds, EverySourceHasItsBuiltSound) {
  const fs::path sources = fs::path(SNORVALE_SOURCE) / "assets" / "sounds";
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    const std::string ext = entry.path().extension().string();
    if (std::find(kSourceSuffixes.begin(), kSourceSuffixes.end(), ext) == kSourceSuffixes.end()) continue;
    ++count;
    // Only the file name is kept, so sources in subfolders are all expected side by side in one
    // folder: a/x.sfx becomes x.mp3.
    fs::path built = fs::path(SNORVALE_ASSETS) / entry.path().filename().replace_extension(".mp3");
    EXPECT_TRUE(fs::exists(built)) << entry.path() << " has no " << built.filename();
  }
  // Without this the test would pass if the folder held no sources.
  EXPECT_GT(count, 0) << "no sound sources under " << sources;
  for (std::string_view loop : kLoops)
    EXPECT_TRUE(fs::exists(fs::path(SNORVALE_ASSETS) / loop)) << "looping sound " << loop << " was not built";
}

TEST_F(Sounds, EveryBuiltSoundIsAudibleAndUnclipped) {
  const auto files = builtSounds();
  ASSERT_FALSE(files.empty()) << "no MP3 in " << SNORVALE_ASSETS;
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const Decoded clip = decode(file);
    // Also catches a clip that failed to decode, with 0 frames. Being fatal, it ends the test, and
    // the files after it are not examined.
    ASSERT_GT(clip.frames(), kRate / 20) << "shorter than 50 ms";
    EXPECT_GT(toDb(rms(clip, 0, clip.frames())), kSilentRmsDb) << "silent";
    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    EXPECT_LE(toDb(peak), kPeakCeilingDb) << "peak too high";
    EXPECT_LT(longestFullScaleRun(clip), kClippedRun) << "clipped";
  }
}

// The step from the last frame back to the first must look like any other step of the clip, and neither side of
// the seam may be digital silence while the other side sounds: that is what an encoder's padding would leave.
TEST_F(Sounds, LoopsJoinWithoutAClickOrAGap) {
  for (std::string_view name : kLoops) {
    SCOPED_TRACE(std::string(name));
    const Decoded clip = decode(fs::path(SNORVALE_ASSETS) / name);
    // Besides the buzz, this ensures that the frame subtractions below cannot wrap round and that
    // there are steps to rank.
    ASSERT_GE(clip.frames(), std::size_t(kRate / 2)) << "a loop this short would be heard as a buzz";
    for (int c = 0; c < kChannels; ++c) {
      std::vector<float> steps;
      steps.reserve(clip.frames());
      for (std::size_t f = 1; f < clip.frames(); ++f) steps.push_back(std::abs(clip.at(f, c) - clip.at(f - 1, c)));
      // Puts the step at the 99.9 per cent mark in its sorted place without sorting the rest. One
      // second of sound has 44099 steps, so index 44054 is read and the 44 ranked above it are
      // left out, which keeps a few sharp attacks from excusing a jump at the seam.
      std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
      const float usual = steps[steps.size() * 999 / 1000];
      const float seam = std::abs(clip.at(0, c) - clip.at(clip.frames() - 1, c));
      // The lower bound of 0.001 stops a very quiet clip, whose usual step is almost nothing, from
      // failing over a tiny difference.
      EXPECT_LE(seam, std::max(usual, 1e-3f)) << "jump at the seam, channel " << c;
    }
    // 441 frames, or 10 ms, on each side of the seam.
    const std::size_t edge = kRate / 100;
    const bool headSounds = toDb(rms(clip, 0, edge)) > -50.0;
    const bool tailSounds = toDb(rms(clip, clip.frames() - edge, edge)) > -50.0;
    // Silence at one end is a fault only if the other end sounds; a loop that is quiet at both
    // ends passes.
    EXPECT_FALSE(headSounds && silentRun(clip, clip.frames() - edge, edge)) << "gap before the seam";
    EXPECT_FALSE(tailSounds && silentRun(clip, 0, edge)) << "gap after the seam";
  }
}

}  // namespace
