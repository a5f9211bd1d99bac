#pragma once
// Building blocks for making sound in code: oscillators, seeded noise, an ADSR
// envelope, a one-pole low-pass filter, pitch sweeps and note sequences. The
// same inputs always give the same samples.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/audio_clip.h"

namespace engine::synth {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// White noise in [-1, 1] from a small xorshift generator.
class Noise {
 public:
  explicit Noise(std::uint32_t seed);
  float next();

 private:
  std::uint32_t state_;
};

// One periodic wave (or noise) whose frequency may change every sample.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, std::uint32_t seed = 1);
  float next(double frequency, int sampleRate);
  // Moves on one sample as next() would, without working out its value.
  void skip(double frequency, int sampleRate);

 private:
  Wave wave_;
  double phase_ = 0.0;  // in cycles, [0, 1)
  Noise noise_;
};

// The value in [-1, 1] of a periodic wave at `phase` cycles (noise gives 0).
float waveAt(Wave wave, double phase);

struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.8f;
  float release = 0.05f;

  // Level in [0, 1] at `t` seconds of a note held for `held` seconds; the
  // release starts from wherever the level was when the note let go.
  float level(float t, float held) const;
};

class LowPass {
 public:
  LowPass(float cutoffHz, int sampleRate);
  void setCutoff(float cutoffHz);
  float process(float input);

 private:
  int sampleRate_;
  float alpha_ = 1.0f;
  float state_ = 0.0f;
};

// One sound event: a wave swept exponentially from startHz to endHz over its
// length, shaped by an envelope, optionally low-passed with its own sweep.
struct Tone {
  Wave wave = Wave::Sine;
  float startHz = 440.0f;
  float endHz = 440.0f;
  float held = 0.1f;  // seconds before the release begins
  Envelope envelope{};
  float volume = 1.0f;
  float cutoffHz = 0.0f;  // 0 leaves the tone unfiltered
  float cutoffEndHz = 0.0f;  // 0 keeps cutoffHz throughout

  float length() const { return (held > envelope.attack ? held : envelope.attack) + envelope.release; }
};

// A tone made a stretch at a time; the stretches add up to the samples addTone gives.
class ToneVoice {
 public:
  ToneVoice(const Tone& tone, std::uint32_t seed, int sampleRate);
  std::size_t size() const { return count_; }
  std::size_t made() const { return next_; }
  // Adds the next `count` samples (fewer at the tone's end) into `out`.
  void addNext(float* out, std::size_t count) { run<true>(out, count); }
  // Moves on `count` samples without making them; an unfiltered tone needs only its phase.
  void skip(std::size_t count) { run<false>(nullptr, count); }

 private:
  template <bool kMake>
  void run(float* out, std::size_t count);

  Tone tone_;
  int sampleRate_;
  std::size_t count_;
  std::size_t next_ = 0;
  Oscillator oscillator_;
  LowPass filter_;
  float cutoffEnd_;
  float startHz_;
  float ratio_;
  float cutoffRatio_;
};

// Adds `tone` into `out` from sample `offset` on, growing `out` when needed.
void addTone(std::vector<float>& out, std::size_t offset, const Tone& tone,
             std::uint32_t seed = 1, int sampleRate = kSampleRate);
// Scales `samples` so that the loudest one is `peak` (silence stays silent).
void normalize(std::vector<float>& samples, float peak);
AudioClipPtr makeClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);

float midiToHz(float note);

// A note sequence, timed in beats.
struct Note {
  float beat = 0.0f;
  float beats = 1.0f;
  int pitch = 60;  // MIDI note number, 60 = middle C
  float velocity = 1.0f;
};

// One instrument line: `voice` gives wave, envelope, volume and filter; each
// note gives the pitch and timing.
struct Part {
  Tone voice{};
  std::vector<Note> notes{};
};

enum class Drum { Kick, Snare, HiHat };

struct DrumHit {
  float beat = 0.0f;
  Drum drum = Drum::Kick;
  float velocity = 1.0f;
};

struct Song {
  float bpm = 90.0f;
  float lengthBeats = 16.0f;  // one pass of the pattern
  std::vector<Part> parts{};
  std::vector<DrumHit> drums{};
  // 0 scales the track so its loudest sample is 0.7, which needs all of it
  // made up front. Otherwise the parts' sum is scaled by this and the track
  // is made as it plays.
  float gain = 0.0f;
};

// The drum sound `hit` makes, as a tone.
Tone drumTone(Drum drum, float velocity);

// Renders the pattern repeated a whole number of times to about `seconds`
// (at least once). Notes that ring past the end wrap round to the start, so
// the clip loops without a seam. With a gain set the clip is streamed.
AudioClipPtr renderSong(const Song& song, float seconds, std::string name, int sampleRate = kSampleRate);

// A song's unscaled sum, made front to back a stretch at a time. Every sample
// adds its tones in one fixed order, so any split of the stretches gives the
// same floats.
class SongStream {
 public:
  SongStream(const Song& song, float seconds, int sampleRate);
  std::size_t size() const { return total_; }
  // Writes the next `count` samples (zeroing `out` first).
  void makeNext(float* out, std::size_t count);

 private:
  struct Placed {
    Tone tone;
    std::size_t start;
    std::size_t length;
  };
  // Adds, for the tone that rings past the end, the part of it heard again
  // from the start of the loop on.
  void addTail(std::size_t k, float* out, std::size_t from, std::size_t to);

  std::vector<Placed> placed_;  // in summing order
  std::size_t total_ = 0;
  std::size_t made_ = 0;
  int sampleRate_;
  // By placed index: a sounding tone, and for one that rings past the end its
  // samples from there on, made when the loop's start is first made.
  std::vector<std::unique_ptr<ToneVoice>> voices_;
  std::vector<std::vector<float>> tails_;
};

}  // namespace engine::synth
