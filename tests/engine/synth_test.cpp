/*
 * Checks the synthesiser from its parts upwards: waves, noise, envelopes and filtered tones, then
 * looping songs and the finished recipes. Sounds are measured by peak, rms or sign changes instead
 * of being listed sample by sample. One song is pinned to a checksum, so an altered sample
 * anywhere in it fails. A song with a preset gain is made in stretches on demand, and samplesOf
 * finishes such a clip before reading it.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "engine/audio/synth_recipes.h"

namespace engine::synth {
namespace {

float peak(const std::vector<float>& samples) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  return loudest;
}

// from skips the opening, where a filter is still settling. It must be below the sample count,
// since the sum is divided by what remains.
float rms(const std::vector<float>& samples, std::size_t from) {
  double sum = 0.0;
  for (std::size_t i = from; i < samples.size(); ++i) sum += double(samples[i]) * samples[i];
  return float(std::sqrt(sum / double(samples.size() - from)));
}

// A clip's samples, streamed or whole, made to the end.
std::vector<float> samplesOf(const AudioClip& clip) {
  clip.prepareAll();
  std::vector<float> out(clip.size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = clip.at(i);
  return out;
}

int zeroCrossings(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  int crossings = 0;
  // Zero counts as positive, so touching it from above is no crossing. A steady sine gives two
  // crossings a cycle.
  for (std::size_t i = from + 1; i < to; ++i) crossings += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
  return crossings;
}

TEST(Waves, ValuesAtKnownPhases) {
  struct Case {
    Wave wave;
    double phase;
    float expected;
  };
  // Phase counts in cycles. The saw climbs from -1 to 1 over one, so 0.75 gives 0.5; the triangle
  // peaks halfway and is back at 0 by 0.75.
  const Case cases[] = {
      {Wave::Sine, 0.25, 1.0f},     {Wave::Sine, 0.75, -1.0f},   {Wave::Square, 0.1, 1.0f},
      {Wave::Square, 0.6, -1.0f},   {Wave::Saw, 0.0, -1.0f},     {Wave::Saw, 0.75, 0.5f},
      {Wave::Triangle, 0.0, -1.0f}, {Wave::Triangle, 0.5, 1.0f}, {Wave::Triangle, 0.75, 0.0f},
      {Wave::Sine, 1.25, 1.0f},  // phases wrap
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(waveAt(c.wave, c.phase), c.expected, 1e-5f) << int(c.wave) << " at " << c.phase;
  }
}

TEST(Noise, SeededSequencesRepeatAndStayInRange) {
  Noise a(42), b(42), other(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const float value = a.next();
    EXPECT_EQ(value, b.next());
    EXPECT_GE(value, -1.0f);
    EXPECT_LE(value, 1.0f);
    differs |= value != other.next();
  }
  EXPECT_TRUE(differs);
}

TEST(Envelope, AttackDecaySustainRelease) {
  // Attack, decay, sustain level and release, with the note held for 1 s. At 0.2 the decay from 1
  // to 0.5 is half done, giving 0.75; at 1.2 half of the 0.4 s release has gone, giving 0.25.
  const Envelope env{0.1f, 0.2f, 0.5f, 0.4f};
  EXPECT_FLOAT_EQ(env.level(0.0f, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(env.level(0.05f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(env.level(0.1f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(env.level(0.2f, 1.0f), 0.75f);
  EXPECT_FLOAT_EQ(env.level(0.8f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(env.level(1.2f, 1.0f), 0.25f);
  EXPECT_NEAR(env.level(1.4f, 1.0f), 0.0f, 1e-6f);
}

TEST(Envelope, ShortNoteStillPeaksThenReleasesFromThere) {
  const Envelope env{0.1f, 0.2f, 0.5f, 0.4f};
  // Held for no time, the note still finishes its attack at 0.1, then skips the decay and releases
  // from the full 1.0; 0.2 s later half is left.
  EXPECT_FLOAT_EQ(env.level(0.1f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(env.level(0.3f, 0.0f), 0.5f);
  EXPECT_FLOAT_EQ(env.level(0.5f, 0.0f), 0.0f);
}

TEST(LowPass, PassesLowFrequenciesAndCutsHighOnes) {
  const auto filtered = [](float hz) {
    std::vector<float> out;
    addTone(out, 0, {.wave = Wave::Sine, .startHz = hz, .endHz = hz, .held = 0.2f,
                     .envelope = {0.0001f, 0.0f, 1.0f, 0.0001f}, .cutoffHz = 1000.0f});
    return rms(out, out.size() / 4);
  };
  // An unfiltered full-scale sine has an rms of 0.707, so 100 Hz may lose little, while 10 kHz,
  // ten times the cutoff, must nearly vanish.
  EXPECT_GT(filtered(100.0f), 0.65f);
  EXPECT_LT(filtered(10000.0f), 0.1f);
}

TEST(Tone, SweepsPitchAndAddsAtItsOffset) {
  std::vector<float> out(100, 0.0f);
  const Tone rising{.wave = Wave::Sine, .startHz = 200.0f, .endHz = 2000.0f, .held = 0.5f,
                    .envelope = {0.001f, 0.0f, 1.0f, 0.001f}};
  addTone(out, 100, rising);
  EXPECT_EQ(out.size(), 100 + std::size_t(rising.length() * float(kSampleRate)));
  for (std::size_t i = 0; i < 100; ++i) EXPECT_EQ(out[i], 0.0f);
  const std::size_t tenth = out.size() / 10;
  // Pitch rises tenfold overall, but each tenth covers a stretch of the sweep and not just its end
  // point, so only a factor of four is asked.
  EXPECT_GT(zeroCrossings(out, out.size() - tenth, out.size() - 1), 4 * zeroCrossings(out, 100, 100 + tenth));
}

TEST(Song, LengthIsAWholeNumberOfPassesNearTheRequest) {
  const Song song{.bpm = 120.0f, .lengthBeats = 8.0f,
                  .parts = {{{.wave = Wave::Triangle}, {{0.0f, 1.0f, 60, 1.0f}, {7.5f, 2.0f, 67, 1.0f}}}},
                  .drums = {{0.0f, Drum::Kick, 1.0f}}};
  const AudioClipPtr clip = renderSong(song, 9.0f, "test");
  const std::size_t pass = std::size_t(4.0f * float(kSampleRate));
  // At 120 bpm, 8 beats last 4 s. A request for nine seconds comes to two passes, and the half
  // second below still gets one whole pass.
  EXPECT_EQ(clip->samples.size(), 2 * pass);
  EXPECT_EQ(clip->sampleRate, kSampleRate);
  EXPECT_EQ(renderSong(song, 0.5f, "short")->samples.size(), pass);
  // The last note rings past the end and is heard again at the start.
  EXPECT_GT(peak(std::vector<float>(clip->samples.begin() + 2000, clip->samples.begin() + 8000)), 0.0f);
}

// FNV-1a over the samples' bits: any change to a single sample changes it.
std::uint64_t checksum(const std::vector<float>& samples) {
  std::uint64_t hash = 14695981039346656037ull;
  for (float sample : samples) {
    std::uint32_t bits;
    std::memcpy(&bits, &sample, sizeof bits);
    // Bytes are taken by shifting, lowest first, so the result does not depend on the machine's
    // byte order.
    for (int byte = 0; byte < 4; ++byte) hash = (hash ^ ((bits >> (8 * byte)) & 0xffu)) * 1099511628211ull;
  }
  return hash;
}

TEST(Song, StreamedInAnyStretchesOrWholeItIsTheSameKnownSong) {
  // Long and short notes mixed, some ringing past the end into the start:
  // filtered noise, and a plain sine whose tail is reached by its phase alone,
  // one note of it longer than the whole loop.
  Song song{.bpm = 240.0f, .lengthBeats = 16.0f,
            .parts = {{{.wave = Wave::Noise, .cutoffHz = 900.0f}, {}},
                      {{.wave = Wave::Sine, .envelope = {0.01f, 0.1f, 0.7f, 0.6f}},
                       {{2.0f, 1.0f, 64, 1.0f}, {14.5f, 6.0f, 67, 0.8f}, {15.0f, 20.0f, 48, 0.5f}}}}};
  // Notes start a third of a beat apart, and every fifth lasts 12 beats: the one at beat 15 is
  // held until 27, which is beat 11 of the next pass.
  for (int i = 0; i < 48; ++i) song.parts[0].notes.push_back({float(i) / 3.0f, i % 5 == 0 ? 12.0f : 0.2f, 40 + i, 1.0f});
  const std::vector<float> whole = renderSong(song, 4.0f, "whole")->samples;
  // Taken when the renderer summed every tone in note order, checked then
  // against a separate sum of the tones; a renderer change that alters the
  // song must be heard (the --audio-out WAVs) before this is taken again.
  EXPECT_EQ(checksum(whole), 15308808522993636575ull) << "the song's samples changed";
  EXPECT_NEAR(peak(whole), 0.7f, 1e-6f);

  // Above, the song was brought to 0.7 by its own peak, which is known only once all of it is
  // made. Giving the gain lets it stream, and this figure must follow any change to the notes.
  song.gain = 0.7f / 2.57409692f;  // the whole song's peak before it was brought to 0.7
  const AudioClipPtr streamed = renderSong(song, 4.0f, "streamed");
  ASSERT_EQ(streamed->size(), whole.size());
  EXPECT_EQ(streamed->made(), 0u) << "made before it was needed";
  EXPECT_TRUE(streamed->samples.empty()) << "held whole";
  const std::size_t total = whole.size();
  // Stretches of one sample, of many and of a last three must leave no trace where they join.
  for (std::size_t upTo : {std::size_t(1), std::size_t(12345), std::size_t(12346), total / 2, total - 3, total})
    streamed->prepare(upTo);
  EXPECT_EQ(samplesOf(*streamed), whole);
}

TEST(Recipes, EverySoundIsDeterministicAudibleAndWithinFullScale) {
  using Recipe = AudioClipPtr (*)();
  const std::pair<const char*, Recipe> recipes[] = {
      {"click", sounds::click}, {"thud", sounds::thud},     {"bell", sounds::bell},
      {"whoosh", sounds::whoosh}, {"boom", sounds::boom},   {"rattle", sounds::rattle},
      {"scream", sounds::scream}, {"chime", sounds::chime}, {"hit", sounds::hit},
      {"shoot", sounds::shoot},   {"coin", sounds::coin},
  };
  for (const auto& [name, recipe] : recipes) {
    const AudioClipPtr first = recipe();
    ASSERT_TRUE(first) << name;
    EXPECT_EQ(first->name, name);
    EXPECT_EQ(first->samples, recipe()->samples) << name;
    EXPECT_GT(first->length(), 0.01f) << name;
    EXPECT_LT(first->length(), 4.0f) << name;
    EXPECT_GT(peak(first->samples), 0.3f) << name;
    EXPECT_LE(peak(first->samples), 1.0f) << name;
  }
}

TEST(Recipes, BellRingsLongerThanAClick) {
  EXPECT_GT(sounds::bell()->length(), 1.5f);
  EXPECT_LT(sounds::click()->length(), 0.1f);
}

TEST(Recipes, MusicTracksAreLongDistinctAndDeterministic) {
  const auto table = sounds::music(sounds::MusicStyle::Table, 30.0f);
  const auto defeat = sounds::music(sounds::MusicStyle::Defeat, 30.0f);
  const auto battle = sounds::music(sounds::MusicStyle::Battle, 30.0f);
  for (const auto& track : {table, defeat, battle}) {
    const std::vector<float> samples = samplesOf(*track);
    // A song is made of whole passes, so its length can only come near the 30 s requested.
    EXPECT_NEAR(track->length(), 30.0f, 10.0f) << track->name;
    // A song changed without its gain would play too loud or too soft.
    EXPECT_NEAR(peak(samples), 0.7f, 0.05f) << track->name;
    EXPECT_GT(rms(samples, 0), 0.05f) << track->name;
    EXPECT_LE(peak(samples), 1.0f) << track->name;
  }
  EXPECT_NE(table->name, defeat->name);
  EXPECT_NE(table->size(), defeat->size());
  EXPECT_EQ(samplesOf(*sounds::music(sounds::MusicStyle::Defeat, 30.0f)), samplesOf(*defeat));
}

}  // namespace
}  // namespace engine::synth
