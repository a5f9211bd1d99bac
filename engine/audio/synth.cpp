/*
 * Builds sounds from simple waveforms: an oscillator feeds an optional low-pass filter, and an
 * envelope shapes the loudness. addTone() runs that chain for one tone and adds the result to a
 * buffer. renderSong() turns notes and drum hits into tones, renders them on several threads, sums
 * them in a fixed order and normalizes the mix into a clip. Noise comes from seeded generators, so
 * the same input gives the same samples.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>
#include <thread>

namespace engine::synth {

// Zero is replaced because the shifts and xors in next() would turn a zero state into zero for
// ever.
Noise::Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}

float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return float(state_) / float(0xffffffffu) * 2.0f - 1.0f;
}

Oscillator::Oscillator(Wave wave, std::uint32_t seed) : wave_(wave), noise_(seed) {}

// The phase is accumulated instead of computed from time, so the wave stays continuous while the
// frequency changes. It is kept in [0, 1), which also preserves precision in long tones.
float Oscillator::next(double frequency, int sampleRate) {
  if (wave_ == Wave::Noise) return noise_.next();
  const float value = waveAt(wave_, phase_);
  phase_ += frequency / double(sampleRate);
  phase_ -= std::floor(phase_);
  return value;
}

float waveAt(Wave wave, double phase) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return float(std::sin(2.0 * std::numbers::pi * p));
    case Wave::Square: return p < 0.5 ? 1.0f : -1.0f;
    case Wave::Saw: return float(2.0 * p - 1.0);
    // Rises from -1 at p = 0 to 1 at p = 0.5, then falls back, crossing zero at 0.25 and 0.75.
    case Wave::Triangle: return float(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::Noise: return 0.0f;
  }
  return 0.0f;
}

// With attack 0.1, decay 0.1, sustain 0.5, release 0.2 and held 0.15, the note is let go halfway
// through its decay at level 0.75. At t = 0.25 half the release has passed, which leaves 0.375.
float Envelope::level(float t, float held) const {
  const auto attackDecay = [this](float time) {
    if (time < 0.0f) return 0.0f;
    if (time < attack) return time / attack;
    const float intoDecay = time - attack;
    if (intoDecay < decay) return 1.0f + (sustain - 1.0f) * (intoDecay / decay);
    return sustain;
  };
  held = std::max(held, attack);  // a note always reaches its peak before letting go
  if (t < held) return attackDecay(t);
  // The release starts from the level reached at that moment, not from sustain, so a note let go
  // early does not jump.
  const float start = attackDecay(held);
  const float intoRelease = t - held;
  if (release <= 0.0f || intoRelease >= release) return 0.0f;
  return start * (1.0f - intoRelease / release);
}

LowPass::LowPass(float cutoffHz, int sampleRate) : sampleRate_(sampleRate) { setCutoff(cutoffHz); }

void LowPass::setCutoff(float cutoffHz) {
  // The cutoff is held to at least 1 Hz to avoid dividing by zero. At 44100 Hz, a cutoff of 1000
  // Hz gives an alpha_ of about 0.125, the share of the gap to the input closed per sample.
  const float rc = 1.0f / (2.0f * std::numbers::pi_v<float> * std::max(cutoffHz, 1.0f));
  const float dt = 1.0f / float(sampleRate_);
  alpha_ = dt / (rc + dt);
}

float LowPass::process(float input) {
  state_ += alpha_ * (input - state_);
  return state_;
}

// Adds to what is already in out and lengthens it when needed, so tones can overlap in one buffer.
void addTone(std::vector<float>& out, std::size_t offset, const Tone& tone, std::uint32_t seed, int sampleRate) {
  const float length = tone.length();
  const std::size_t count = std::size_t(std::max(0.0f, length) * float(sampleRate));
  if (out.size() < offset + count) out.resize(offset + count, 0.0f);

  Oscillator oscillator(tone.wave, seed);
  LowPass filter(tone.cutoffHz, sampleRate);
  // A cutoff of zero or less turns filtering off; the filter above is then built but not used.
  const bool filtered = tone.cutoffHz > 0.0f;
  const float cutoffEnd = tone.cutoffEndHz > 0.0f ? tone.cutoffEndHz : tone.cutoffHz;
  const float startHz = std::max(tone.startHz, 1.0f);
  const float ratio = std::max(tone.endHz, 1.0f) / startHz;
  // Most notes hold one pitch and one cutoff; pow(1, x) is exactly 1, so
  // skipping it there changes no sample.
  const bool swept = ratio != 1.0f;
  const float cutoffRatio = filtered ? cutoffEnd / tone.cutoffHz : 1.0f;
  const bool cutoffSwept = cutoffRatio != 1.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = float(i) / float(sampleRate);
    const float along = length > 0.0f ? t / length : 0.0f;
    // The sweep is exponential, so equal times cover equal musical intervals: from 150 to 45 Hz,
    // the midpoint is about 82 Hz.
    float sample = oscillator.next(swept ? startHz * std::pow(ratio, along) : startHz, sampleRate);
    if (filtered) {
      if (cutoffSwept) filter.setCutoff(tone.cutoffHz * std::pow(cutoffRatio, along));
      sample = filter.process(sample);
    }
    out[offset + i] += sample * tone.envelope.level(t, tone.held) * tone.volume;
  }
}

void normalize(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // Silence is left as it is, since the gain would divide by zero. Quiet input is raised to the
  // peak just as loud input is lowered.
  if (loudest <= 0.0f) return;
  const float gain = peak / loudest;
  for (float& s : samples) s *= gain;
}

// No maker is set, so the clip counts as fully made and prepare() returns at once.
AudioClipPtr makeClip(std::string name, std::vector<float> samples, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = sampleRate;
  clip->samples = std::move(samples);
  return clip;
}

// Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 Hz and 57 gives 220 Hz.
float midiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

Tone drumTone(Drum drum, float velocity) {
  Tone tone;
  switch (drum) {
    case Drum::Kick:
      tone = {.wave = Wave::Sine, .startHz = 150.0f, .endHz = 45.0f, .held = 0.12f,
              .envelope = {0.002f, 0.1f, 0.3f, 0.15f}, .volume = 0.9f};
      break;
    case Drum::Snare:
      tone = {.wave = Wave::Noise, .held = 0.05f, .envelope = {0.001f, 0.05f, 0.2f, 0.1f}, .volume = 0.35f,
              .cutoffHz = 6000.0f, .cutoffEndHz = 2500.0f};
      break;
    case Drum::HiHat:
      tone = {.wave = Wave::Noise, .held = 0.01f, .envelope = {0.001f, 0.02f, 0.1f, 0.03f}, .volume = 0.12f};
      break;
  }
  tone.volume *= velocity;
  return tone;
}

AudioClipPtr renderSong(const Song& song, float seconds, std::string name, int sampleRate) {
  const float beatSeconds = 60.0f / std::max(song.bpm, 1.0f);
  const float passSeconds = song.lengthBeats * beatSeconds;
  // Only whole passes are rendered, so the clip's length can differ from seconds. At 120 bpm, 64
  // beats last 32 s, and a request for 70 s gives two passes, 64 s.
  const int passes = std::max(1, int(std::lround(seconds / std::max(passSeconds, 1e-3f))));
  const std::size_t total = std::size_t(double(passes) * double(passSeconds) * double(sampleRate));
  const std::size_t passSamples = total / std::size_t(passes);

  struct Placed {
    Tone tone;
    std::size_t start;
  };
  std::vector<Placed> placed;
  const auto place = [&](const Tone& tone, float beat, int pass) {
    placed.push_back({tone, std::size_t(pass) * passSamples + std::size_t(beat * beatSeconds * float(sampleRate))});
  };
  for (int pass = 0; pass < passes; ++pass) {
    for (const Part& part : song.parts) {
      for (const Note& note : part.notes) {
        Tone tone = part.voice;
        // Equal start and end pitches replace any sweep the part's voice has.
        tone.startHz = tone.endHz = midiToHz(float(note.pitch));
        tone.held = note.beats * beatSeconds;
        tone.volume *= note.velocity;
        place(tone, note.beat, pass);
      }
    }
    for (const DrumHit& hit : song.drums) place(drumTone(hit.drum, hit.velocity), hit.beat, pass);
  }

  // Tones render on several threads, but are summed one by one in the order
  // above, so the float sums (and the clip) are the same as on one thread. A
  // thread may run ahead of the summing by as many tones as there are
  // buffers. The buffers are made here, once: memory a worker thread frees
  // would stay with that thread's allocator for the rest of the run.
  std::vector<float> mixBuffer(total, 0.0f);
  // At most 8 threads, and no more than there are tones. hardware_concurrency() may return 0,
  // hence the minimum of 1.
  const std::size_t helpers = std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), 8, placed.size()});
  std::size_t longest = 0;
  for (const Placed& p : placed) longest = std::max(longest, std::size_t(std::max(0.0f, p.tone.length()) * float(sampleRate)));
  std::vector<std::vector<float>> voices(std::max<std::size_t>(helpers, 1));
  for (std::vector<float>& voice : voices) voice.reserve(longest);
  // Read and written only under the mutex, because the elements of a vector<bool> share memory
  // even when their indexes differ.
  std::vector<bool> ready(voices.size(), false);
  std::atomic<std::size_t> nextTone{0};
  std::size_t nextToMix = 0;
  std::mutex mixing;
  std::condition_variable mixed;
  const auto work = [&] {
    for (std::size_t k = nextTone++; k < placed.size(); k = nextTone++) {
      const std::size_t slot = k % voices.size();
      {
        std::unique_lock lock(mixing);
        // A slot is free once its previous tone has been summed. With 4 buffers, tone 6 uses slot
        // 2 and waits until tone 2 is in the mix.
        mixed.wait(lock, [&] { return k < nextToMix + voices.size(); });
      }
      voices[slot].clear();
      // The seed comes from the tone's index, not from the thread, so noise does not depend on
      // which thread renders it.
      addTone(voices[slot], 0, placed[k].tone, std::uint32_t(k + 1), sampleRate);
      std::lock_guard lock(mixing);
      ready[slot] = true;
      // Whichever thread delivers the next tone due also sums the finished ones queued behind it.
      // If tone 3 is late and 4 and 5 are ready, the thread finishing 3 adds all three in order.
      for (std::size_t next = nextToMix % voices.size(); ready[next]; next = nextToMix % voices.size()) {
        const std::vector<float>& voice = voices[next];
        const std::size_t start = placed[nextToMix].start;
        // Tails that run past the end wrap to the start, so they ring on across the seam when the
        // clip loops.
        for (std::size_t i = 0; i < voice.size(); ++i) mixBuffer[(start + i) % total] += voice[i];
        ready[next] = false;
        ++nextToMix;
      }
      mixed.notify_all();
    }
  };
  std::vector<std::thread> threads;
  // Counts from 1 because the calling thread does a share of the work itself.
  for (std::size_t i = 1; i < helpers; ++i) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  normalize(mixBuffer, 0.7f);
  return makeClip(std::move(name), std::move(mixBuffer), sampleRate);
}

}  // namespace engine::synth
