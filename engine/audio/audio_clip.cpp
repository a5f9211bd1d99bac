#include "engine/audio/audio_clip.h"

#include <algorithm>

namespace engine {

namespace {
// A quarter of a second: small enough to make inside one audio callback.
constexpr std::size_t kChunk = 11025;
}  // namespace

void AudioClip::streamFrom(Maker make) {
  std::lock_guard lock(making_);
  make_ = std::move(make);
  made_.store(0, std::memory_order_release);
}

void AudioClip::prepare(std::size_t upTo) const {
  upTo = std::min(upTo, samples.size());
  if (made_.load(std::memory_order_acquire) >= upTo) return;
  std::lock_guard lock(making_);
  const std::size_t made = made_.load(std::memory_order_relaxed);
  if (made >= upTo) return;
  const std::size_t end = std::min(samples.size(), std::max(upTo, made + kChunk));
  // Samples past `made` are read by no one until made_ moves past them.
  float* out = const_cast<float*>(samples.data());
  make_(out + made, end - made);
  made_.store(end, std::memory_order_release);
}

}  // namespace engine
