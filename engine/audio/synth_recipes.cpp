/*
 * Builds each sound effect by adding a few short tones into one float buffer, then passing it to
 * finish(), which scales the sum and wraps it as a clip. Because of that scaling, the volumes
 * inside a recipe only set the balance between its layers, while the peak given to finish() sets
 * how loud the clip is. Noise layers take fixed seeds, so a recipe gives the same samples each
 * time. scream() computes its samples itself, and upgrade() mixes in the finished chime().
 */
#include "engine/audio/synth_recipes.h"

#include <cmath>
#include <numbers>

#include "engine/audio/synth.h"

namespace engine::sounds {

using namespace synth;

namespace {

// Turns seconds into a sample index at kSampleRate, the rate addTone and makeClip default to,
// rounding down: 0.25 gives 11025. Seconds must not be negative, as the result is unsigned.
std::size_t at(float seconds) { return std::size_t(seconds * float(kSampleRate)); }

// Layers may add up to more than 1 before this point: if the loudest sample is 1.6 and peak is
// 0.8, every sample is halved.
AudioClipPtr finish(const char* name, std::vector<float> samples, float peak = 0.8f) {
  normalize(samples, peak);
  return makeClip(name, std::move(samples));
}

}  // namespace

AudioClipPtr click() {
  std::vector<float> out;
  // The sweep spans the whole tone, held time plus release, so the drop from 2200 to 1200 Hz takes
  // 0.024 seconds. The noise below is over after 0.012.
  addTone(out, 0, {.wave = Wave::Square, .startHz = 2200.0f, .endHz = 1200.0f, .held = 0.004f,
                   .envelope = {0.0005f, 0.004f, 0.5f, 0.02f}, .volume = 0.6f, .cutoffHz = 5000.0f});
  addTone(out, 0, {.wave = Wave::Noise, .held = 0.002f, .envelope = {0.0005f, 0.002f, 0.3f, 0.01f},
                   .volume = 0.3f, .cutoffHz = 6000.0f});
  return finish("click", std::move(out), 0.5f);
}

AudioClipPtr thud() {
  std::vector<float> out;
  // Sweeps are exponential, so the pitch falls fastest at first: halfway through its 0.28 seconds
  // this one is at about 76 Hz, not the 87.5 of a straight line.
  addTone(out, 0, {.wave = Wave::Sine, .startHz = 130.0f, .endHz = 45.0f, .held = 0.08f,
                   .envelope = {0.002f, 0.08f, 0.4f, 0.2f}});
  addTone(out, 0, {.wave = Wave::Noise, .held = 0.03f, .envelope = {0.001f, 0.03f, 0.3f, 0.08f},
                   .volume = 0.6f, .cutoffHz = 700.0f, .cutoffEndHz = 150.0f}, 7);
  return finish("thud", std::move(out));
}

AudioClipPtr bell() {
  // Inharmonic partials give the bronze; a detuned twin of the fundamental
  // beats against it, and a low buzz and a rasp of noise are the crack.
  constexpr float base = 196.0f;
  constexpr float partials[][3] = {
      // ratio, volume, ring seconds
      {0.5f, 0.35f, 2.6f}, {1.0f, 1.0f, 2.2f}, {1.19f, 0.45f, 1.6f},
      {1.5f, 0.3f, 1.3f},  {2.02f, 0.4f, 1.1f}, {2.74f, 0.25f, 0.8f}, {4.07f, 0.15f, 0.5f},
  };
  std::vector<float> out;
  for (const auto& [ratio, volume, ring] : partials) {
    // With nothing held, no decay and full sustain, a partial is a 2 ms attack followed by its
    // fade, so ring is nearly its whole length. The lowest, at 98 Hz, lasts longest and sets the
    // clip's length of about 2.6 seconds.
    addTone(out, 0, {.wave = Wave::Sine, .startHz = base * ratio, .endHz = base * ratio * 0.998f,
                     .held = 0.0f, .envelope = {0.002f, 0.0f, 1.0f, ring}, .volume = volume});
  }
  // 196 * 0.017 puts the twin about 3.3 Hz above the fundamental, heard as some three beats a
  // second. Both sink by the same 0.002 of base, so the beating keeps its speed.
  addTone(out, 0, {.wave = Wave::Sine, .startHz = base * 1.017f, .endHz = base * 1.015f, .held = 0.0f,
                   .envelope = {0.002f, 0.0f, 1.0f, 1.8f}, .volume = 0.7f});
  addTone(out, 0, {.wave = Wave::Square, .startHz = base * 1.5f, .endHz = base * 1.46f, .held = 0.0f,
                   .envelope = {0.004f, 0.0f, 1.0f, 0.9f}, .volume = 0.18f, .cutoffHz = 900.0f});
  addTone(out, 0, {.wave = Wave::Noise, .held = 0.01f, .envelope = {0.001f, 0.02f, 0.5f, 0.25f},
                   .volume = 0.35f, .cutoffHz = 3500.0f, .cutoffEndHz = 600.0f}, 11);
  return finish("bell", std::move(out));
}

AudioClipPtr whoosh() {
  std::vector<float> out;
  // Attack and decay together fill the 0.25 held seconds, so the level has just settled at 0.7
  // when the release starts. The cutoff rises throughout, so the noise brightens even as it fades.
  addTone(out, 0, {.wave = Wave::Noise, .held = 0.25f, .envelope = {0.15f, 0.1f, 0.7f, 0.25f},
                   .cutoffHz = 250.0f, .cutoffEndHz = 2500.0f}, 3);
  return finish("whoosh", std::move(out), 0.6f);
}

AudioClipPtr boom() {
  std::vector<float> out;
  // The closing cutoff turns the blast into a rumble, which outlasts the sine below: 1.15 seconds
  // against 0.9.
  addTone(out, 0, {.wave = Wave::Noise, .held = 0.25f, .envelope = {0.002f, 0.2f, 0.6f, 0.9f},
                   .cutoffHz = 1500.0f, .cutoffEndHz = 90.0f}, 5);
  addTone(out, 0, {.wave = Wave::Sine, .startHz = 90.0f, .endHz = 28.0f, .held = 0.3f,
                   .envelope = {0.002f, 0.2f, 0.6f, 0.6f}, .volume = 0.9f});
  return finish("boom", std::move(out), 0.9f);
}

AudioClipPtr rattle() {
  // Clay knocks at uneven gaps, each a little different in pitch.
  std::vector<float> out;
  // Drawn from three times per knock, in the order pitch, loudness, gap. Another draw or a
  // different order changes every knock that follows.
  Noise timing(21);
  float time = 0.0f;
  for (std::uint32_t knock = 0; knock < 14; ++knock) {
    // next() lies in [-1, 1], so pitch falls between 200 and 1200 Hz and loudness between 0.25 and
    // 0.95, which keeps every knock audible.
    const float pitch = 700.0f + 500.0f * timing.next();
    const float loudness = 0.6f + 0.35f * timing.next();
    // Each knock has its own seed, 100 to 113, so the noise bursts are not copies of one another.
    addTone(out, at(time), {.wave = Wave::Noise, .held = 0.004f, .envelope = {0.0005f, 0.006f, 0.3f, 0.03f},
                            .volume = loudness, .cutoffHz = 2500.0f, .cutoffEndHz = 900.0f}, 100 + knock);
    addTone(out, at(time), {.wave = Wave::Triangle, .startHz = pitch, .endHz = pitch * 0.9f, .held = 0.004f,
                            .envelope = {0.0005f, 0.01f, 0.2f, 0.03f}, .volume = loudness * 0.5f});
    // The gap is 0.035 to 0.075 seconds and a knock lasts 0.034, so one has died away before the
    // next begins.
    time += 0.035f + 0.02f * (timing.next() + 1.0f);
  }
  return finish("rattle", std::move(out), 0.7f);
}

AudioClipPtr scream() {
  // A falling, wavering saw through a closing filter.
  constexpr float seconds = 1.1f;
  const std::size_t count = at(seconds);
  std::vector<float> out(count, 0.0f);
  // A Tone has only a single sweep and no vibrato, so the samples are made here one by one. The
  // oscillators and the filter carry state between samples and must live outside the loop.
  Oscillator voice(Wave::Saw);
  Oscillator breath(Wave::Noise, 9);
  LowPass filter(2800.0f, kSampleRate);
  const Envelope envelope{0.06f, 0.2f, 0.8f, 0.35f};
  for (std::size_t i = 0; i < count; ++i) {
    const float t = float(i) / float(kSampleRate);
    const float along = t / seconds;
    const float vibrato = 1.0f + 0.035f * std::sin(2.0f * std::numbers::pi_v<float> * 7.0f * t);
    // Falls from 950 Hz to 950 * 0.35, about 332 Hz, while the vibrato moves it 3.5% either way
    // seven times a second.
    const float frequency = 950.0f * std::pow(0.35f, along) * vibrato;
    // Runs before the first process(), so the cutoff given to the constructor is never heard.
    filter.setCutoff(3200.0f - 2000.0f * along);
    const float raw = voice.next(frequency, kSampleRate) + 0.15f * breath.next(0.0, kSampleRate);
    // Letting go at 1.1 - 0.35 = 0.75 seconds makes the release run out just as the buffer ends,
    // so the cry is not cut off.
    out[i] = filter.process(raw) * envelope.level(t, seconds - envelope.release);
  }
  return finish("scream", std::move(out), 0.7f);
}

AudioClipPtr chime() {
  constexpr int notes[] = {84, 88, 91, 96};
  std::vector<float> out;
  for (int i = 0; i < 4; ++i) {
    const float hz = midiToHz(float(notes[i]));
    const std::size_t offset = at(0.06f * float(i));
    addTone(out, offset, {.wave = Wave::Sine, .startHz = hz, .endHz = hz, .held = 0.0f,
                          .envelope = {0.002f, 0.0f, 1.0f, 0.7f}, .volume = 0.8f});
    // The overtone shares the note's start but fades in 0.25 seconds against 0.7, leaving a bright
    // strike and a plain ring.
    addTone(out, offset, {.wave = Wave::Sine, .startHz = hz * 2.76f, .endHz = hz * 2.76f, .held = 0.0f,
                          .envelope = {0.001f, 0.0f, 1.0f, 0.25f}, .volume = 0.25f});
  }
  return finish("chime", std::move(out), 0.6f);
}

AudioClipPtr hit() {
  std::vector<float> out;
  addTone(out, 0, {.wave = Wave::Noise, .held = 0.02f, .envelope = {0.001f, 0.02f, 0.5f, 0.1f},
                   .cutoffHz = 2500.0f, .cutoffEndHz = 300.0f}, 13);
  // The drop from 220 to 80 Hz gives the blow its weight under the noise; both layers are over
  // within 0.12 seconds.
  addTone(out, 0, {.wave = Wave::Sine, .startHz = 220.0f, .endHz = 80.0f, .held = 0.03f,
                   .envelope = {0.001f, 0.03f, 0.5f, 0.08f}, .volume = 0.8f});
  return finish("hit", std::move(out));
}

AudioClipPtr shoot() {
  std::vector<float> out;
  addTone(out, 0, {.wave = Wave::Square, .startHz = 1100.0f, .endHz = 180.0f, .held = 0.1f,
                   .envelope = {0.001f, 0.05f, 0.6f, 0.06f}, .volume = 0.6f, .cutoffHz = 3500.0f,
                   .cutoffEndHz = 800.0f});
  // The noise lasts 0.07 seconds of the square's 0.16, so it colours only the start.
  addTone(out, 0, {.wave = Wave::Noise, .held = 0.02f, .envelope = {0.001f, 0.02f, 0.3f, 0.05f},
                   .volume = 0.3f, .cutoffHz = 4000.0f}, 17);
  return finish("shoot", std::move(out), 0.6f);
}

AudioClipPtr coin() {
  std::vector<float> out;
  const float first = midiToHz(83.0f);
  const float second = midiToHz(88.0f);
  addTone(out, 0, {.wave = Wave::Square, .startHz = first, .endHz = first, .held = 0.07f,
                   .envelope = {0.001f, 0.0f, 1.0f, 0.01f}, .volume = 0.5f, .cutoffHz = 6000.0f});
  // Starts as the first note is let go, so the two overlap only for that note's 10 ms release.
  addTone(out, at(0.07f), {.wave = Wave::Square, .startHz = second, .endHz = second, .held = 0.05f,
                           .envelope = {0.001f, 0.1f, 0.6f, 0.3f}, .volume = 0.5f, .cutoffHz = 6000.0f});
  return finish("coin", std::move(out), 0.5f);
}

AudioClipPtr spend() {
  // Three small coins, falling in pitch, then the till's dull knock.
  std::vector<float> out;
  constexpr float pitches[] = {2600.0f, 2200.0f, 1900.0f};
  for (int i = 0; i < 3; ++i) {
    // The coins start 0.045 seconds apart and ring for about 0.12, so each overlaps the next.
    addTone(out, at(0.045f * float(i)), {.wave = Wave::Triangle, .startHz = pitches[i], .endHz = pitches[i] * 0.98f,
                                         .held = 0.0f, .envelope = {0.001f, 0.0f, 1.0f, 0.12f}, .volume = 0.6f});
  }
  addTone(out, at(0.14f), {.wave = Wave::Sine, .startHz = 240.0f, .endHz = 120.0f, .held = 0.02f,
                           .envelope = {0.001f, 0.03f, 0.4f, 0.08f}, .volume = 0.7f});
  return finish("spend", std::move(out), 0.5f);
}

AudioClipPtr place() {
  std::vector<float> out;
  addTone(out, 0, {.wave = Wave::Triangle, .startHz = 420.0f, .endHz = 260.0f, .held = 0.015f,
                   .envelope = {0.001f, 0.03f, 0.3f, 0.07f}, .volume = 0.8f});
  // Gone after 0.05 seconds, while the triangle runs on to 0.085.
  addTone(out, 0, {.wave = Wave::Noise, .held = 0.01f, .envelope = {0.0005f, 0.01f, 0.3f, 0.04f},
                   .volume = 0.5f, .cutoffHz = 1800.0f, .cutoffEndHz = 500.0f}, 23);
  return finish("place", std::move(out), 0.55f);
}

AudioClipPtr fall() {
  // A falling groan and a crunch of armour on the ground.
  std::vector<float> out;
  addTone(out, 0, {.wave = Wave::Saw, .startHz = 320.0f, .endHz = 90.0f, .held = 0.25f,
                   .envelope = {0.01f, 0.1f, 0.6f, 0.2f}, .volume = 0.5f, .cutoffHz = 1400.0f, .cutoffEndHz = 300.0f});
  // The crunch starts at 0.18 seconds, while the groan, 0.45 seconds long, is still sounding.
  addTone(out, at(0.18f), {.wave = Wave::Noise, .held = 0.04f, .envelope = {0.001f, 0.05f, 0.3f, 0.15f},
                           .volume = 0.8f, .cutoffHz = 1200.0f, .cutoffEndHz = 200.0f}, 29);
  addTone(out, at(0.18f), {.wave = Wave::Sine, .startHz = 110.0f, .endHz = 50.0f, .held = 0.05f,
                           .envelope = {0.001f, 0.05f, 0.5f, 0.15f}, .volume = 0.7f});
  return finish("fall", std::move(out), 0.6f);
}

AudioClipPtr horn() {
  // Two brassy saws a fifth apart, swelling and bending up into the note.
  std::vector<float> out;
  for (const float hz : {110.0f, 165.0f}) {
    // Starting at 0.94 of the pitch is about a semitone flat. Both saws bend by the same ratio, so
    // they stay a fifth apart, and they reach full pitch only at the end of the tone, 1.05 seconds
    // in.
    addTone(out, 0, {.wave = Wave::Saw, .startHz = hz * 0.94f, .endHz = hz, .held = 0.7f,
                     .envelope = {0.12f, 0.1f, 0.85f, 0.35f}, .volume = 0.5f, .cutoffHz = 500.0f,
                     .cutoffEndHz = 1600.0f});
  }
  return finish("horn", std::move(out), 0.6f);
}

namespace {

// Notes played one after another, each ringing a little over the next.
AudioClipPtr callOf(const char* name, std::initializer_list<int> notes, float gap, Wave wave) {
  std::vector<float> out;
  float time = 0.0f;
  for (const int note : notes) {
    const float hz = midiToHz(float(note));
    // Held for exactly one gap, then released over 0.3 seconds, so the clip lasts notes * gap +
    // 0.3: 0.8 seconds for the fanfare and 1.18 for the lament.
    addTone(out, at(time), {.wave = wave, .startHz = hz, .endHz = hz, .held = gap,
                            .envelope = {0.005f, 0.08f, 0.7f, 0.3f}, .volume = 0.6f, .cutoffHz = 2800.0f});
    time += gap;
  }
  return finish(name, std::move(out), 0.55f);
}

}  // namespace

AudioClipPtr fanfare() { return callOf("fanfare", {67, 72, 76, 79, 84}, 0.1f, Wave::Square); }

AudioClipPtr lament() { return callOf("lament", {69, 65, 62, 57}, 0.22f, Wave::Triangle); }

AudioClipPtr upgrade() {
  // A quick rising shimmer under the chime.
  std::vector<float> out;
  addTone(out, 0, {.wave = Wave::Triangle, .startHz = 400.0f, .endHz = 1600.0f, .held = 0.25f,
                   .envelope = {0.01f, 0.05f, 0.7f, 0.25f}, .volume = 0.5f});
  const AudioClipPtr sparkle = chime();
  const std::size_t offset = at(0.18f);
  // The shimmer lasts 0.5 seconds, but the chime added at 0.18 runs to about 1.06, so the buffer
  // must grow before the loop below writes past the shimmer's end.
  if (out.size() < offset + sparkle->samples.size()) out.resize(offset + sparkle->samples.size(), 0.0f);
  for (std::size_t i = 0; i < sparkle->samples.size(); ++i) out[offset + i] += sparkle->samples[i];
  return finish("upgrade", std::move(out), 0.6f);
}

}  // namespace engine::sounds
