/*
 * Tones are built one sample at a time from an oscillator, an optional low-pass filter and an
 * envelope, and added into a buffer. ToneVoice does this for one tone in consecutive pieces;
 * SongStream lays a song out as placed tones and mixes the voices that overlap each requested
 * piece, folding what rings past the end back onto the start so the result loops. Phase, noise and
 * filter state carry over from sample to sample, so pieces must be made in order and skipped
 * samples must still advance that state.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

// A zero state would stay zero through every shift and xor, so a zero seed is replaced.
Noise::Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}

float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return float(state_) / float(0xffffffffu) * 2.0f - 1.0f;
}

Oscillator::Oscillator(Wave wave, std::uint32_t seed) : wave_(wave), noise_(seed) {}

float Oscillator::next(double frequency, int sampleRate) {
  if (wave_ == Wave::Noise) return noise_.next();
  const float value = waveAt(wave_, phase_);
  skip(frequency, sampleRate);
  return value;
}

// Leaves the oscillator exactly where next() would, without computing the wave. Noise has no phase
// to jump, so a value is drawn and dropped.
void Oscillator::skip(double frequency, int sampleRate) {
  if (wave_ == Wave::Noise) {
    noise_.next();
    return;
  }
  phase_ += frequency / double(sampleRate);
  // Keeping only the fraction stops the phase from losing precision in long tones. 441 Hz at 44100
  // Hz adds 0.01 a sample.
  phase_ -= std::floor(phase_);
}

float waveAt(Wave wave, double phase) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return float(std::sin(2.0 * std::numbers::pi * p));
    case Wave::Square: return p < 0.5 ? 1.0f : -1.0f;
    case Wave::Saw: return float(2.0 * p - 1.0);
    // Rises from -1 at phase 0 to 1 at 0.5 and falls back, crossing zero at 0.25 and 0.75.
    case Wave::Triangle: return float(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::Noise: return 0.0f;
  }
  return 0.0f;
}

// With attack 0.1, decay 0.2 and sustain 0.5, the level at 0.2 s is halfway through the decay: 1 -
// 0.5 * 0.5 = 0.75. A zero attack or decay fails its comparison, so neither is ever divided by.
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
  // Release falls from the level reached at that moment, which may still be in the decay, so a
  // short note does not jump to the sustain level first.
  const float start = attackDecay(held);
  const float intoRelease = t - held;
  if (release <= 0.0f || intoRelease >= release) return 0.0f;
  return start * (1.0f - intoRelease / release);
}

LowPass::LowPass(float cutoffHz, int sampleRate) : sampleRate_(sampleRate) { setCutoff(cutoffHz); }

// Changes only the coefficient and keeps the filter's state, so a sweep can call it for every
// sample without a break in the sound. The floor of 1 Hz avoids dividing by zero for a tone with
// no cutoff. At 44100 Hz a cutoff of 6000 Hz gives an alpha of about 0.46.
void LowPass::setCutoff(float cutoffHz) {
  const float rc = 1.0f / (2.0f * std::numbers::pi_v<float> * std::max(cutoffHz, 1.0f));
  const float dt = 1.0f / float(sampleRate_);
  alpha_ = dt / (rc + dt);
}

float LowPass::process(float input) {
  state_ += alpha_ * (input - state_);
  return state_;
}

// An end cutoff of zero or less means the cutoff does not sweep. The ratios read startHz_ and
// cutoffEnd_, so the class must declare those two before them: members are initialised in
// declaration order.
ToneVoice::ToneVoice(const Tone& tone, std::uint32_t seed, int sampleRate)
    : tone_(tone),
      sampleRate_(sampleRate),
      count_(std::size_t(std::max(0.0f, tone.length()) * float(sampleRate))),
      oscillator_(tone.wave, seed),
      filter_(tone.cutoffHz, sampleRate),
      cutoffEnd_(tone.cutoffEndHz > 0.0f ? tone.cutoffEndHz : tone.cutoffHz),
      startHz_(std::max(tone.startHz, 1.0f)),
      ratio_(std::max(tone.endHz, 1.0f) / startHz_),
      cutoffRatio_(tone.cutoffHz > 0.0f ? cutoffEnd_ / tone.cutoffHz : 1.0f) {}

// Shared by making and skipping, so both move the tone's state alike. Sweeps are geometric, equal
// times giving equal musical intervals: from 150 to 45 Hz the middle lies near 82 Hz, not 97.5.
template <bool kMake>
void ToneVoice::run(float* out, std::size_t count) {
  const float length = tone_.length();
  const bool filtered = tone_.cutoffHz > 0.0f;
  // Most notes hold one pitch and one cutoff; pow(1, x) is exactly 1, so
  // skipping it there changes no sample.
  const bool swept = ratio_ != 1.0f;
  const bool cutoffSwept = cutoffRatio_ != 1.0f;
  // Requests past the tone's end are cut short, so nothing is written beyond its last sample.
  const std::size_t end = std::min(count_, next_ + count);
  for (std::size_t i = next_; i < end; ++i) {
    const float t = float(i) / float(sampleRate_);
    const float along = length > 0.0f ? t / length : 0.0f;
    const float hz = swept ? startHz_ * std::pow(ratio_, along) : startHz_;
    // A filter's state depends on every sample before, so a filtered tone is
    // made even where it is skipped.
    if (!kMake && !filtered) {
      oscillator_.skip(hz, sampleRate_);
      continue;
    }
    float sample = oscillator_.next(hz, sampleRate_);
    if (filtered) {
      if (cutoffSwept) filter_.setCutoff(tone_.cutoffHz * std::pow(cutoffRatio_, along));
      sample = filter_.process(sample);
    }
    if constexpr (kMake) *out++ += sample * tone_.envelope.level(t, tone_.held) * tone_.volume;
  }
  next_ = end;
}

// Mixes onto what is already in the buffer, lengthening it with silence only when the tone would
// not fit.
void addTone(std::vector<float>& out, std::size_t offset, const Tone& tone, std::uint32_t seed, int sampleRate) {
  ToneVoice voice(tone, seed, sampleRate);
  if (out.size() < offset + voice.size()) out.resize(offset + voice.size(), 0.0f);
  voice.addNext(out.data() + offset, voice.size());
}

void normalize(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // Silence has no peak to scale from and is left as it is.
  if (loudest <= 0.0f) return;
  const float gain = peak / loudest;
  for (float& s : samples) s *= gain;
}

AudioClipPtr makeClip(std::string name, std::vector<float> samples, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = sampleRate;
  clip->samples = std::move(samples);
  return clip;
}

// Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 and 57 gives 220.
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

// The length is rounded to whole passes, at least one, so the loop point falls at the end of a
// pass. At 120 bpm 16 beats last 8 s; asking for 20 s gives 2.5, rounded to 3 passes, or 24 s.
SongStream::SongStream(const Song& song, float seconds, int sampleRate) : sampleRate_(sampleRate) {
  const float beatSeconds = 60.0f / std::max(song.bpm, 1.0f);
  const float passSeconds = song.lengthBeats * beatSeconds;
  const int passes = std::max(1, int(std::lround(seconds / std::max(passSeconds, 1e-3f))));
  total_ = std::size_t(double(passes) * double(passSeconds) * double(sampleRate));
  const std::size_t passSamples = total_ / std::size_t(passes);

  const auto place = [&](const Tone& tone, float beat, int pass) {
    const std::size_t start = std::size_t(pass) * passSamples + std::size_t(beat * beatSeconds * float(sampleRate));
    placed_.push_back({tone, start, std::size_t(std::max(0.0f, tone.length()) * float(sampleRate))});
  };
  for (int pass = 0; pass < passes; ++pass) {
    for (const Part& part : song.parts) {
      for (const Note& note : part.notes) {
        Tone tone = part.voice;
        tone.startHz = tone.endHz = midiToHz(float(note.pitch));
        tone.held = note.beats * beatSeconds;
        tone.volume *= note.velocity;
        place(tone, note.beat, pass);
      }
    }
    for (const DrumHit& hit : song.drums) place(drumTone(hit.drum, hit.velocity), hit.beat, pass);
  }
  // One slot per placed tone, filled only while that tone is needed.
  voices_.resize(placed_.size());
  tails_.resize(placed_.size());
}

// Adds the part of tone k beyond the loop's end to the piece [from, to). With a total of 1000, a
// start of 900 and a length of 300, the tail holds 200 samples, and on lap 1 they land on outputs
// 0 to 199. The tail is made once and kept, because the tone's own voice reaches these samples
// only at the other end of the stream.
void SongStream::addTail(std::size_t k, float* out, std::size_t from, std::size_t to) {
  const Placed& p = placed_[k];
  // Each time round the loop that the tone reaches, in the order of its samples.
  for (std::size_t lap = 1; lap * total_ < p.start + p.length; ++lap) {
    const std::size_t begin = std::max(from + lap * total_, p.start);
    const std::size_t end = std::min(to + lap * total_, p.start + p.length);
    if (begin >= end) continue;
    // The tail starts where the loop first comes round (or the tone, if later).
    const std::size_t heard = std::max(total_, p.start);
    std::vector<float>& tail = tails_[k];
    if (tail.empty()) {
      // The same seed as the main voice, advanced to the loop point, makes the tail continue the
      // identical waveform, noise included.
      ToneVoice voice(p.tone, std::uint32_t(k + 1), sampleRate_);
      voice.skip(heard - p.start);
      tail.assign(p.start + p.length - heard, 0.0f);
      voice.addNext(tail.data(), tail.size());
    }
    for (std::size_t at = begin; at < end; ++at) out[at - lap * total_ - from] += tail[at - heard];
  }
}

void SongStream::makeNext(float* out, std::size_t count) {
  // made_ never passes total_, so the unsigned subtraction cannot wrap; once all is made, nothing
  // more is written.
  count = std::min(count, total_ - made_);
  std::fill_n(out, count, 0.0f);
  const std::size_t from = made_;
  const std::size_t to = from + count;
  for (std::size_t k = 0; k < placed_.size(); ++k) {
    const Placed& p = placed_[k];
    if (p.start < to && p.start + p.length > from) {
      if (!voices_[k]) voices_[k] = std::make_unique<ToneVoice>(p.tone, std::uint32_t(k + 1), sampleRate_);
      ToneVoice& voice = *voices_[k];
      // The voice adds from its own next sample, which matches this place only because pieces
      // follow each other without gaps.
      const std::size_t begin = std::max(from, p.start);
      voice.addNext(out + (begin - from), std::min(to, p.start + p.length) - begin);
      // Frees the finished voice. Later pieces start at or after the tone's end, so it is not
      // created again.
      if (voice.made() == voice.size()) voices_[k].reset();
    }
    if (p.start + p.length > total_) addTail(k, out, from, to);
  }
  made_ = to;
}

AudioClipPtr renderSong(const Song& song, float seconds, std::string name, int sampleRate) {
  auto stream = std::make_shared<SongStream>(song, seconds, sampleRate);
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = sampleRate;
  // A fixed gain allows streaming, since normalising needs the peak of the whole song first. The
  // maker shares ownership of the stream and so keeps it alive after this function returns.
  if (song.gain > 0.0f) {
    clip->streamFrom(stream->size(), [stream, gain = song.gain](float* out, std::size_t count) {
      stream->makeNext(out, count);
      for (std::size_t i = 0; i < count; ++i) out[i] *= gain;
    });
    return clip;
  }
  clip->samples.resize(stream->size());
  stream->makeNext(clip->samples.data(), clip->samples.size());
  normalize(clip->samples, 0.7f);
  return clip;
}

}  // namespace engine::synth
