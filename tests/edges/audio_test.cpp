/*
 * Drives the audio engine on SDL's dummy driver with sounds written by the tests themselves, and
 * checks ids, lengths, pausing, decoding and tracing. Two clocks are at work: a sound's length is
 * counted in game time, which moves only through audio::update, while the mixer fades stopped
 * voices out in real time. The sound files are written once for the suite, but the engine is
 * opened and closed around each test. What the engine does is read from its own queries, from
 * SDL_mixer's channel counts and from the recorded trace.
 */
#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "platform/io/assets.h"
#include "support.h"

namespace sv {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kRate = 44100;  // the mixer's own rate, so that the decoded length is exactly the written one

// A RIFF file of 16-bit stereo samples: a quiet tone of the given length.
void writeWav(const std::filesystem::path& path, double seconds) {
  // Half a second gives 22050 frames, and at 2 channels of 2 bytes each 88200 bytes of data.
  const auto frames = std::uint32_t(seconds * kRate);
  const std::uint32_t dataBytes = frames * 4;
  std::ofstream out(path, std::ios::binary);
  // Numbers go out in the machine's own byte order, which is the one RIFF wants on a little-endian
  // machine.
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36.
  u32(36 + dataBytes);
  out << "WAVEfmt ";
  // The format chunk: 16 bytes long, PCM, 2 channels, the rate, bytes per second, bytes per frame,
  // bits per sample.
  u32(16);
  u16(1);
  u16(2);
  u32(kRate);
  u32(kRate * 4);
  u16(4);
  u16(16);
  out << "data";
  u32(dataBytes);
  for (std::uint32_t i = 0; i < frames; ++i) {
    // A step of 0.06 radians at 44100 Hz is a tone of about 421 Hz.
    const auto sample = std::int16_t(2000 * std::sin(i * 0.06));
    u16(std::uint16_t(sample));
    u16(std::uint16_t(sample));
  }
}

// Steps frame by frame as the game does, so that rounding adds up as it would in play; 30 steps
// make half a second.
void advance(int frames) {
  for (int i = 0; i < frames; ++i) audio::update(kFrame);
}

class Audio : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    writeWav(folder().path / "half.wav", 0.5);
    writeWav(folder().path / "tune.wav", 2.0);
    std::ofstream(folder().path / "damaged.mp3") << "this is no sound at all, only a few words of text";
  }
  // A static inside a function, so the folder is made on first use and the files written there
  // last for the whole suite.
  static testing::ScratchFolder& folder() {
    static testing::ScratchFolder f;
    return f;
  }
  void SetUp() override {
    // SDL reads the variable when audio is opened, so it must be set first, and anew for each test
    // because one of them changes it.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    assets::setFolder(folder().path.string());
    audio::open();
  }
  void TearDown() override {
    // The engine's own stopAll does not reach the effect player, which has to be silenced
    // separately.
    audio::effects::stopAll();
    audio::close();
  }

  testing::Recorder record;
};

TEST_F(Audio, IdsStartAtOneAndAreNeverReused) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Ids run on through the whole process, so the first one can be checked only in a fresh process.
  // The threadsafe style starts the test program again for this, and the exit code carries the
  // result back.
  EXPECT_EXIT(std::exit(audio::play("half.wav") == 1 ? 0 : 1), ::testing::ExitedWithCode(0), "");

  const audio::SoundId first = audio::play("tune.wav", true);
  audio::stop(first);
  const audio::SoundId second = audio::play("tune.wav", true);
  EXPECT_GT(first, 0);
  EXPECT_GT(second, first);
  // A stale id and the zero id reach nothing, in particular not the sound that came after.
  audio::stop(first);
  audio::stop(0);
  audio::pause(first);
  EXPECT_TRUE(audio::isLooping(second));
  // Longer than the tune's 2 s, so only a loop can still be there.
  audio::update(3.0);
  EXPECT_TRUE(audio::isLooping(second));
  EXPECT_FALSE(audio::isLooping(0));
}

TEST_F(Audio, ASoundThatPlaysOnceEndsWhenItsLengthOfGameTimeHasPassed) {
  const audio::SoundId id = audio::play("half.wav");
  EXPECT_FALSE(audio::isLooping(id));
  advance(29);
  EXPECT_TRUE(audio::isPlaying(id));
  advance(1);  // 0.5 s is 30 frames, not 31
  EXPECT_FALSE(audio::isPlaying(id));

  // Paused, it keeps the rest of its time.
  const audio::SoundId paused = audio::play("half.wav");
  // 15 frames before the pause and 14 + 1 after it make the 30 of half a second; the 120 in
  // between must not count.
  advance(15);
  audio::pause(paused);
  advance(120);
  EXPECT_TRUE(audio::isPlaying(paused));
  audio::resume(paused);
  advance(14);
  EXPECT_TRUE(audio::isPlaying(paused));
  advance(1);
  EXPECT_FALSE(audio::isPlaying(paused));
}

// A long file takes megabytes once decoded: it is decoded when it plays and let go once no voice plays it, and
// comes back whole.
TEST_F(Audio, ATuneIsDecodedOnlyWhileAVoicePlaysIt) {
  audio::preload("half.wav");
  const std::size_t effects = audio::decodedBytes();
  EXPECT_GT(effects, 0u) << "a short sound is decoded ahead";
  audio::preload("tune.wav");
  EXPECT_EQ(audio::decodedBytes(), effects) << "a tune waits for its first play";

  const audio::SoundId loop = audio::play("tune.wav", true);
  const std::size_t playing = audio::decodedBytes();
  EXPECT_GT(playing, effects);
  audio::pause(loop);
  advance(60);
  EXPECT_EQ(audio::decodedBytes(), playing) << "a paused tune is kept";
  audio::resume(loop);
  audio::stop(loop);
  advance(1);
  EXPECT_EQ(audio::decodedBytes(), playing) << "kept until its fade-out is over";
  // The fade-out runs on the mixer's real time, hence the delay, and the update after it gives the
  // engine a chance to let the tune go. The limit of 2 s keeps a failure from hanging.
  for (int ms = 0; ms < 2000 && audio::decodedBytes() > effects; ms += 10) {
    SDL_Delay(10);
    advance(1);
  }
  EXPECT_EQ(audio::decodedBytes(), effects);

  const audio::SoundId once = audio::play("tune.wav");
  // 2 s are 120 frames: the tune decoded a second time has its full length again.
  advance(119);
  EXPECT_TRUE(audio::isPlaying(once));
  advance(1);
  EXPECT_FALSE(audio::isPlaying(once));
}

TEST_F(Audio, ALoopLoopsWhilePlayingOrPausedUntilStopped) {
  const audio::SoundId music = audio::play("tune.wav", true, 0.2f);
  audio::update(10.0);
  EXPECT_TRUE(audio::isLooping(music));
  audio::pause(music);
  EXPECT_TRUE(audio::isLooping(music));
  audio::resume(music);
  audio::pauseAll();
  EXPECT_TRUE(audio::isLooping(music));
  audio::resumeAll();
  audio::stop(music);
  EXPECT_FALSE(audio::isLooping(music));
  EXPECT_FALSE(audio::isPlaying(music));

  const audio::SoundId other = audio::play("tune.wav", true);
  audio::stopAll();
  EXPECT_FALSE(audio::isLooping(other));
  // The mixer lets stopped voices fade out over a few milliseconds rather than click.
  for (int waited = 0; Mix_Playing(-1) > 0 && waited < 500; waited += 10) SDL_Delay(10);
  // Mix_Playing counts paused channels too, so zero means that no voice is held at all.
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Audio, ResumeAllUndoesOnlyWhatPauseAllPaused) {
  const audio::SoundId playing = audio::play("half.wav");
  const audio::SoundId pausedBefore = audio::play("half.wav");
  audio::pause(pausedBefore);
  audio::pauseAll();
  const audio::SoundId startedAfter = audio::play("half.wav");
  const audio::SoundId pausedAfter = audio::play("half.wav");
  audio::pause(pausedAfter);  // covered by the pause of all and paused singly as well
  // The three are playing, pausedBefore and pausedAfter; startedAfter runs on.
  EXPECT_EQ(Mix_Paused(-1), 3);

  // A paused sound keeps its time, so which of them ended shows which were paused.
  advance(60);
  EXPECT_TRUE(audio::isPlaying(playing));
  EXPECT_TRUE(audio::isPlaying(pausedBefore));
  EXPECT_FALSE(audio::isPlaying(startedAfter)) << "pauseAll must not reach what starts later";
  EXPECT_TRUE(audio::isPlaying(pausedAfter));

  audio::resumeAll();
  // The two that were paused singly stay paused. The released one had used none of its time, so 30
  // frames end it.
  EXPECT_EQ(Mix_Paused(-1), 2);
  advance(30);
  EXPECT_FALSE(audio::isPlaying(playing));
  EXPECT_TRUE(audio::isPlaying(pausedBefore));
  EXPECT_TRUE(audio::isPlaying(pausedAfter));
}

TEST_F(Audio, PausedSoundsNeverUseUpTheVoices) {
  // Far more than the 8 channels SDL_mixer starts with, so the engine has to add voices.
  constexpr int kPaused = 60;
  for (int i = 0; i < kPaused; ++i) audio::pause(audio::play("tune.wav", true));
  const audio::SoundId fresh = audio::play("tune.wav", true, 0.2f);
  EXPECT_EQ(Mix_Paused(-1), kPaused);
  EXPECT_EQ(Mix_Playing(-1), kPaused + 1) << "the new sound must have a voice of its own";

  int quiet = 0;
  // An argument of -1 only asks for the number of channels and changes nothing.
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    // Full volume is 128 in SDL_mixer, and a fifth of it, 25.6, rounds to 26.
    if (Mix_Playing(channel) && !Mix_Paused(channel) && Mix_Volume(channel, -1) == 26) ++quiet;
  }
  EXPECT_EQ(quiet, 1) << "the music plays at a fifth of full volume";
  EXPECT_TRUE(audio::isLooping(fresh));
}

TEST_F(Audio, EachPlayIsTracedAsPlayOrLoop) {
  audio::play("half.wav");
  audio::play("tune.wav", true);
  audio::effects::play("half.wav");
  EXPECT_EQ(record.lines, (std::vector<std::string>{"play\thalf.wav", "loop\ttune.wav", "play\thalf.wav"}));
}

TEST_F(Audio, AMissingOrDamagedSoundIsReportedOnceAndPlayGoesOn) {
  for (const std::string file : {"missing.mp3", "damaged.mp3"}) {
    SCOPED_TRACE(file);
    const int errorsBefore = trace::errorCount();
    const audio::SoundId once = audio::play(file);
    const audio::SoundId again = audio::play(file);
    const audio::SoundId loop = audio::play(file, true);
    // Three plays of the same bad file add one error between them, yet each still gets an id.
    EXPECT_EQ(trace::errorCount(), errorsBefore + 1);
    ASSERT_FALSE(record.of("error").empty());
    EXPECT_NE(record.of("error").back().find(file), std::string::npos);

    EXPECT_GT(again, once);
    EXPECT_FALSE(audio::isPlaying(once)) << "a sound that cannot be decoded has no length";
    EXPECT_TRUE(audio::isLooping(loop));
    audio::update(5.0);
    EXPECT_TRUE(audio::isLooping(loop));
    audio::stop(loop);
    EXPECT_FALSE(audio::isLooping(loop));
  }
  // Totals over both files: two single plays and one loop for each, traced although nothing could
  // be heard.
  EXPECT_EQ(record.of("play").size(), 4u);
  EXPECT_EQ(record.of("loop").size(), 2u);
}

TEST_F(Audio, TheEffectPlayerIsOutOfReachOfTheEngine) {
  const audio::SoundId loop = audio::play("tune.wav", true);
  audio::effects::play("tune.wav");
  audio::pauseAll();
  // Only the engine's loop is paused; the effect with the same file is not.
  EXPECT_EQ(Mix_Paused(-1), 1);
  audio::stopAll();
  EXPECT_EQ(Mix_Playing(-1), 1) << "the effect goes on";

  const audio::SoundId again = audio::play("tune.wav", true);
  audio::effects::stopAll();
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(audio::isLooping(again));
  EXPECT_FALSE(audio::isLooping(loop));
}

TEST_F(Audio, WithoutADeviceTheGamePlaysSilentlyWithTheSameState) {
  // SetUp has already opened the dummy device, so it is closed before the driver is changed.
  audio::close();
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // Emptied so that the counts below cover this opening alone: one logged line, no error, and
  // nothing more from the plays that follow.
  record.logged.clear();
  const int errorsBefore = trace::errorCount();
  audio::open();
  EXPECT_EQ(record.logged.size(), 1u);

  const audio::SoundId once = audio::play("half.wav");
  const audio::SoundId loop = audio::play("tune.wav", true);
  advance(29);
  EXPECT_TRUE(audio::isPlaying(once)) << "the length still comes from the decoded file";
  advance(1);
  EXPECT_FALSE(audio::isPlaying(once));
  audio::pauseAll();
  EXPECT_TRUE(audio::isLooping(loop));
  audio::resumeAll();
  EXPECT_GT(audio::play("half.wav"), loop);
  EXPECT_EQ(trace::errorCount(), errorsBefore);
  EXPECT_EQ(record.logged.size(), 1u);
}

}  // namespace
}  // namespace sv
