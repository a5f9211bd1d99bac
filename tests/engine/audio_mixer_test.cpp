/*
 * These tests pin down how the mixer turns playing voices into output samples, mostly by mixing
 * short clips of known values and comparing the numbers that come out. A clip goes in through
 * play, which returns a voice id, and mix or advance then moves the voices along. Because a mix
 * changes every voice's position, the order of calls inside a test matters. The expected sums stay
 * at or below 0.8 except where limiting itself is tested, since louder samples are bent.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace engine {
namespace {

// The default rate equals the output rate of mixFrames, so by default one clip sample gives one
// output frame and no interpolation blurs the numbers.
AudioClipPtr clipOf(std::vector<float> samples, int sampleRate = 44100) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = sampleRate;
  clip->samples = std::move(samples);
  return clip;
}

// Mixes mono output at 44.1 kHz.
std::vector<float> mixFrames(Mixer& mixer, int frames) {
  // The buffer starts at 99 so that a frame left unwritten, or added to instead of overwritten,
  // fails the comparison.
  std::vector<float> out(std::size_t(frames), 99.0f);
  mixer.mix(out.data(), frames, 1, 44100);
  return out;
}

TEST(Mixer, VoiceIdsAreNeverZeroAndNeverRepeat) {
  Mixer mixer;
  const AudioClipPtr clip = clipOf({0.1f});
  const int first = mixer.play(clip, 1.0f, false);
  const int second = mixer.play(clip, 1.0f, false);
  // A null clip and an empty one still get ids of their own, but neither counts as playing, even
  // when the empty one is asked to loop.
  const int none = mixer.play(nullptr, 1.0f, false);
  const int empty = mixer.play(clipOf({}), 1.0f, true);
  for (int id : {first, second, none, empty}) EXPECT_NE(id, 0);
  EXPECT_NE(first, second);
  EXPECT_TRUE(mixer.isPlaying(first));
  EXPECT_FALSE(mixer.isPlaying(none));
  EXPECT_FALSE(mixer.isPlaying(empty));
}

TEST(Mixer, OverlappingVoicesSumWithTheirVolumesOnEveryChannel) {
  Mixer mixer;
  mixer.play(clipOf({0.2f, 0.2f}), 1.0f, false);
  mixer.play(clipOf({0.4f, 0.4f}), 0.5f, false);
  float stereo[4] = {};
  mixer.mix(stereo, 2, 2, 44100);
  // 0.2 * 1.0 + 0.4 * 0.5 = 0.4, and the mono sum goes to both channels of both frames.
  for (float sample : stereo) EXPECT_NEAR(sample, 0.4f, 1e-6f);
}

TEST(Mixer, OneShotEndsAfterItsLastSampleAndLeavesSilence) {
  Mixer mixer;
  const int voice = mixer.play(clipOf({0.5f, 0.25f, 0.125f}), 1.0f, false);
  // Six frames for three samples put the end in the middle of one mix call, so the rest of the
  // buffer must be silence.
  const std::vector<float> out = mixFrames(mixer, 6);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[2], 0.125f);
  EXPECT_FLOAT_EQ(out[3], 0.0f);
  EXPECT_FLOAT_EQ(out[5], 0.0f);
  EXPECT_FALSE(mixer.isPlaying(voice));
  EXPECT_EQ(mixer.playingCount(), 0);
}

TEST(Mixer, LoopingVoiceWrapsUntilStopped) {
  Mixer mixer;
  const int voice = mixer.play(clipOf({0.1f, 0.2f, 0.3f}), 1.0f, true);
  const std::vector<float> out = mixFrames(mixer, 7);
  const float expected[] = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(out[std::size_t(i)], expected[i]) << "frame " << i;
  EXPECT_TRUE(mixer.isPlaying(voice));

  mixer.stop(voice);
  EXPECT_FALSE(mixer.isPlaying(voice));
  for (float sample : mixFrames(mixer, 3)) EXPECT_EQ(sample, 0.0f);
}

TEST(Mixer, StreamedClipIsMadeAsItPlaysAndSoundsLikeTheWholeClip) {
  constexpr std::size_t kLength = 30000;  // a few of the clip's making stretches
  const auto valueAt = [](std::size_t i) { return float(i % 100) / 1000.0f; };
  std::vector<float> whole(kLength);
  for (std::size_t i = 0; i < kLength; ++i) whole[i] = valueAt(i);
  auto streamed = std::make_shared<AudioClip>();
  // The filler is not told a position: next stays in the closure between calls, so each stretch
  // continues where the one before it ended.
  streamed->streamFrom(kLength, [&, next = std::size_t(0)](float* out, std::size_t count) mutable {
    for (std::size_t i = 0; i < count; ++i) out[i] = valueAt(next++);
  });
  EXPECT_EQ(streamed->size(), kLength);
  EXPECT_EQ(streamed->made(), 0u);

  Mixer fromWhole, fromStream;
  fromWhole.play(clipOf(whole), 1.0f, true);
  fromStream.play(streamed, 1.0f, true);
  // With the calls below, 40500 frames are mixed in all, so the wrap at 30000 falls inside the
  // last call.
  EXPECT_EQ(mixFrames(fromStream, 500), mixFrames(fromWhole, 500));
  EXPECT_LT(streamed->made(), kLength / 2) << "made far ahead of the play position";
  // On past the end and round the loop.
  for (int frames : {20000, 20000}) EXPECT_EQ(mixFrames(fromStream, frames), mixFrames(fromWhole, frames));
}

TEST(Mixer, StopLeavesOtherVoicesPlaying) {
  Mixer mixer;
  const int kept = mixer.play(clipOf({0.1f}), 1.0f, true);
  const int stopped = mixer.play(clipOf({0.3f}), 1.0f, true);
  mixer.stop(stopped);
  mixer.stop(12345);  // unknown ids are ignored
  EXPECT_TRUE(mixer.isPlaying(kept));
  // A stopped voice that still sounded would make this 0.4.
  EXPECT_FLOAT_EQ(mixFrames(mixer, 1)[0], 0.1f);
}

TEST(Mixer, MasterVolumeScalesAndIsClamped) {
  Mixer mixer;
  mixer.play(clipOf({0.5f}), 1.0f, true);
  mixer.setMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(mixFrames(mixer, 1)[0], 0.25f);
  // Values outside 0 to 1 are pulled to the nearer end: 3 becomes 1, and -1 becomes 0, which is
  // heard as silence rather than as an inverted signal.
  mixer.setMasterVolume(3.0f);
  EXPECT_FLOAT_EQ(mixer.masterVolume(), 1.0f);
  mixer.setMasterVolume(-1.0f);
  EXPECT_FLOAT_EQ(mixFrames(mixer, 1)[0], 0.0f);
}

TEST(Mixer, ClipAtHalfTheRateIsStretchedWithInterpolation) {
  Mixer mixer;
  const int voice = mixer.play(clipOf({0.0f, 0.4f, 0.8f}, 22050), 1.0f, false);
  const std::vector<float> out = mixFrames(mixer, 8);
  // Each output frame moves 22050 / 44100 = 0.5 samples, so odd frames lie halfway between two
  // samples. Frame 5 is at position 2.5, between the last sample and silence: (0.8 + 0) / 2 = 0.4.
  const float expected[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.4f, 0.0f, 0.0f};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(out[std::size_t(i)], expected[i], 1e-6f) << "frame " << i;
  EXPECT_FALSE(mixer.isPlaying(voice));
}

TEST(Mixer, LoudSumsAreLimitedInsteadOfExceedingFullScale) {
  Mixer mixer;
  // Eight different sounds: identical ones started together would not stack.
  for (int i = 0; i < 8; ++i) mixer.play(clipOf({0.9f - 0.01f * float(i), -0.9f}), 1.0f, true);
  // The raw sums are 6.92 and -7.2, far past full scale, so both signs must come out close to 1
  // without passing it.
  for (float sample : mixFrames(mixer, 64)) {
    EXPECT_LE(std::fabs(sample), 1.0f);
    EXPECT_GT(std::fabs(sample), 0.95f);
  }
}

TEST(Limiter, PassesQuietSamplesAndBendsLoudOnesMonotonically) {
  for (float quiet : {0.0f, 0.3f, -0.5f, 0.8f}) EXPECT_FLOAT_EQ(limitSample(quiet), quiet);
  float previous = limitSample(0.8f);
  for (float loud = 0.85f; loud < 20.0f; loud *= 1.3f) {
    const float limited = limitSample(loud);
    // Equality is allowed because very loud inputs may all round to the same float near 1.
    EXPECT_GE(limited, previous);
    EXPECT_LE(limited, 1.0f);
    EXPECT_FLOAT_EQ(limitSample(-loud), -limited);
    previous = limited;
  }
}

TEST(Mixer, AdvanceEndsOneShotsWithoutOutput) {
  Mixer mixer;
  const int shortVoice = mixer.play(clipOf(std::vector<float>(100, 0.1f)), 1.0f, false);
  const int longVoice = mixer.play(clipOf(std::vector<float>(1000, 0.1f)), 1.0f, false);
  const int looping = mixer.play(clipOf(std::vector<float>(100, 0.1f)), 1.0f, true);
  // 500 frames at the clips' own rate run past the 100-sample one-shot, reach half of the
  // 1000-sample one, and take the loop round five times.
  mixer.advance(500, 44100);
  EXPECT_FALSE(mixer.isPlaying(shortVoice));
  EXPECT_TRUE(mixer.isPlaying(longVoice));
  EXPECT_TRUE(mixer.isPlaying(looping));
}

TEST(Mixer, IdenticalSoundsStartedTogetherDoNotStack) {
  struct Case {
    const char* what;
    bool sameClip;      // the very clip, or a second one made the same way
    bool streamed;      // made as it plays
    int framesBetween;  // mixed between the two starts
    float second;       // the second copy's share of the sum
  };
  const Case cases[] = {
      {"same clip, same frame", true, false, 0, 0.0f},
      {"same recipe, same frame", false, false, 0, 0.0f},
      {"same streamed recipe, same frame", false, true, 0, 0.0f},
      {"a moment later", true, false, 100, 0.5f},
      {"long after", true, false, 8000, 1.0f},
  };
  const auto streamedOf = [](std::size_t count, float value) {
    auto clip = std::make_shared<AudioClip>();
    // The value is captured by copy because the clip calls this filler long after streamedOf has
    // returned.
    clip->streamFrom(count, [value](float* out, std::size_t n) { std::fill_n(out, n, value); });
    return AudioClipPtr(clip);
  };
  for (const Case& c : cases) {
    Mixer mixer;
    // 10000 samples keep the first voice sounding even after the 8000 frames of the longest gap.
    const std::vector<float> samples(10000, 0.2f);
    // Each call builds a new clip object, so the rows without sameClip can only match by what the
    // clips contain.
    const auto make = [&] { return c.streamed ? streamedOf(samples.size(), 0.2f) : clipOf(samples); };
    const AudioClipPtr first = make();
    const AudioClipPtr second = c.sameClip ? first : make();
    const int voice = mixer.play(first, 1.0f, false);
    mixFrames(mixer, c.framesBetween);
    // The second copy is the quieter one, so in the rows with no gap the sum stays at the first
    // copy's 0.2.
    const int twin = mixer.play(second, 0.5f, false);
    EXPECT_NE(voice, twin) << c.what;
    // A copy that adds nothing to the sum still has its own id and still counts as playing.
    EXPECT_TRUE(mixer.isPlaying(twin)) << c.what;
    // The second copy alone would give 0.2 * 0.5 = 0.1. A gap of 100 frames lets half of it
    // through, for 0.25, and 8000 frames all of it, for 0.3.
    EXPECT_NEAR(mixFrames(mixer, 1)[0], 0.2f + 0.1f * c.second, 1e-6f) << c.what;
  }
}

TEST(Mixer, ASilentTwinLendsItsLouderVolume) {
  Mixer mixer;
  const AudioClipPtr clip = clipOf({0.2f, 0.2f});
  mixer.play(clip, 0.5f, false);
  mixer.play(clip, 1.0f, false);
  mixer.play(clipOf({0.3f, 0.3f}), 1.0f, false);  // a different sound still adds
  // 0.2 * 1.0 + 0.3 = 0.5. Without the lent volume it would be 0.4, and with stacked copies 0.6.
  EXPECT_NEAR(mixFrames(mixer, 1)[0], 0.5f, 1e-6f);
}

TEST(Mixer, MixingOnAnotherThreadWhileVoicesComeAndGo) {
  Mixer mixer;
  const AudioClipPtr clip = clipOf(std::vector<float>(64, 0.01f));
  std::atomic<bool> done = false;
  std::thread audio([&] {
    std::vector<float> buffer(256);
    while (!done) {
      // 128 stereo frames fill the 256 floats exactly, and the 48 kHz output makes the 44.1 kHz
      // clip go through resampling as well.
      mixer.mix(buffer.data(), 128, 2, 48000);
      std::this_thread::yield();
    }
  });
  for (int i = 0; i < 2000; ++i) {
    // Loops with an odd i, such as 3, 9 and 15, are never stopped here, so stopAll has real voices
    // left to end.
    const int voice = mixer.play(clip, 0.5f, i % 3 == 0);
    if (i % 2 == 0) mixer.stop(voice);
  }
  done = true;
  // The thread uses the mixer and the flag by reference, so it must finish before they go out of
  // scope.
  audio.join();
  mixer.stopAll();
  EXPECT_EQ(mixer.playingCount(), 0);
}

}  // namespace
}  // namespace engine
