/*
 * Voices wait in one list that play() adds to and that mix() or advance() moves forward, erasing
 * one-shots as they run out. mix() resamples each voice by stepping a fractional position through
 * its clip, sums them in a mono scratch buffer, then applies the master volume and the limiter and
 * copies the result to every channel. Each public method takes the mutex itself and it is not
 * recursive, so none may call another while holding it.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kKnee = 0.8f;
// A copy started this soon after an identical sound still mostly adds to it.
constexpr double kEchoSeconds = 0.12;
constexpr float kEchoVolume = 0.5f;
}

// The bend meets the straight part with the same slope, so there is no corner at the knee. A sum
// of 1.0 gives over = 1 and comes out at 0.8 + 0.2 * tanh(1), about 0.95.
float limitSample(float sample) {
  const float magnitude = std::fabs(sample);
  if (magnitude <= kKnee) return sample;
  const float over = (magnitude - kKnee) / (1.0f - kKnee);
  const float bent = kKnee + (1.0f - kKnee) * std::tanh(over);
  return std::copysign(bent, sample);
}

bool Mixer::sameSound(const AudioClip& a, const AudioClip& b) {
  // The cheap tests come first, so samples are compared only when name and rate already agree.
  return &a == &b || (a.name == b.name && a.sampleRate == b.sampleRate && a.sameSamples(b));
}

int Mixer::nextId() {
  // Wraps to 1 rather than overflowing, which keeps ids positive.
  lastId_ = lastId_ == 0x7fffffff ? 1 : lastId_ + 1;
  return lastId_;
}

int Mixer::play(const AudioClipPtr& clip, float volume, bool loop) {
  std::lock_guard lock(mutex_);
  const int id = nextId();
  if (!clip || clip->size() == 0 || clip->sampleRate <= 0) return id;
  Voice voice{id, clip, std::max(volume, 0.0f), loop, 0.0, false};
  // Identical samples started together add up coherently: a louder copy, not a
  // fuller sound. One started just after another is let in quieter.
  const double echo = kEchoSeconds * double(clip->sampleRate);
  for (Voice& other : voices_) {
    if (other.silent || other.position >= echo || !sameSound(*other.clip, *clip)) continue;
    // Position 0 means not mixed yet. The twin still gets its own id and runs its own course, so
    // the caller can stop or query it like any other voice.
    if (other.position == 0.0) {
      other.volume = std::max(other.volume, voice.volume);
      voice.silent = true;
      break;
    }
    // Applied once per matching voice: with two recent copies running, a volume of 0.8 drops to
    // 0.2.
    voice.volume *= kEchoVolume;
  }
  voices_.push_back(std::move(voice));
  return id;
}

void Mixer::stop(int voice) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::stopAll() {
  std::lock_guard lock(mutex_);
  voices_.clear();
}

bool Mixer::isPlaying(int voice) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

int Mixer::playingCount() const {
  std::lock_guard lock(mutex_);
  return int(voices_.size());
}

void Mixer::setVolume(int voice, float volume) {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.id == voice) v.volume = volume;
}

void Mixer::setMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::masterVolume() const {
  std::lock_guard lock(mutex_);
  return masterVolume_;
}

bool Mixer::step(Voice& voice, double step) {
  const double length = double(voice.clip->size());
  voice.position += step;
  if (voice.position < length) return true;
  if (!voice.loop) return false;
  // One step may pass the end several times: length 100, position 90 and step 250 give 340, which
  // wraps to 40.
  voice.position = std::fmod(voice.position, length);
  return true;
}

void Mixer::mix(float* out, int frames, int channels, int sampleRate) {
  if (frames <= 0 || channels <= 0) return;
  std::fill(out, out + std::size_t(frames) * std::size_t(channels), 0.0f);
  if (sampleRate <= 0) return;

  std::lock_guard lock(mutex_);
  scratch_.assign(std::size_t(frames), 0.0f);
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = *it;
    const AudioClip& clip = *voice.clip;
    const std::size_t count = clip.size();
    // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz output moves by 0.5.
    const double rateStep = double(clip.sampleRate) / double(sampleRate);
    // Past the end a looping voice reads from the start, so it needs it all.
    clip.prepare(std::size_t(voice.position + double(frames) * rateStep) + 2);
    bool alive = true;
    if (voice.silent) alive = step(voice, rateStep * double(frames));
    for (int frame = 0; frame < frames && alive && !voice.silent; ++frame) {
      // Linear interpolation; a looping voice reads across its seam.
      const std::size_t index = std::size_t(voice.position);
      const float frac = float(voice.position - double(index));
      const std::size_t nextIndex = index + 1;
      const float a = clip.at(index);
      // A one-shot's last sample is blended towards zero, as nothing follows it.
      float b = 0.0f;
      if (nextIndex < count) {
        b = clip.at(nextIndex);
      } else if (voice.loop) {
        b = clip.at(0);
      }
      scratch_[std::size_t(frame)] += (a + (b - a) * frac) * voice.volume;
      alive = step(voice, rateStep);
    }
    it = alive ? it + 1 : voices_.erase(it);
  }
  for (int frame = 0; frame < frames; ++frame) {
    const float sample = limitSample(scratch_[std::size_t(frame)] * masterVolume_);
    std::fill_n(out + std::size_t(frame) * std::size_t(channels), channels, sample);
  }
}

void Mixer::advance(int frames, int sampleRate) {
  if (frames <= 0 || sampleRate <= 0) return;
  std::lock_guard lock(mutex_);
  // The test itself moves the voice, so it must run exactly once for each one.
  std::erase_if(voices_, [&](Voice& voice) {
    const double rateStep = double(voice.clip->sampleRate) / double(sampleRate);
    return !step(voice, rateStep * double(frames));
  });
}

}  // namespace engine
