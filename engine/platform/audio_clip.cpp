#include "engine/platform/audio_clip.h"

#include <algorithm>

namespace engine {

void AudioClip::streamFrom(std::size_t size, Maker make) {
  std::lock_guard lock(making_);
  samples.clear();
  streamedSize_ = size;
  chunks_.clear();
  chunks_.resize((size + kChunkSize - 1) / kChunkSize);
  make_ = std::move(make);
  made_.store(0, std::memory_order_release);
}

void AudioClip::prepare(std::size_t upTo) const {
  if (!make_) return;
  upTo = std::min(upTo, streamedSize_);
  if (made_.load(std::memory_order_acquire) >= upTo) return;
  std::lock_guard lock(making_);
  // Whole chunks, front to back; a chunk is read by no one until made_ moves past it.
  for (std::size_t made = made_.load(std::memory_order_relaxed); made < upTo; made += kChunkSize) {
    const std::size_t count = std::min(kChunkSize, streamedSize_ - made);
    std::unique_ptr<float[]> chunk(new float[kChunkSize]);  // every sample is written before it is read
    make_(chunk.get(), count);
    chunks_[made >> kChunkBits] = std::move(chunk);
    made_.store(made + count, std::memory_order_release);
  }
}

bool AudioClip::sameSamples(const AudioClip& other) const {
  if (size() != other.size()) return false;
  if (!make_ && !other.make_) return samples == other.samples;
  prepareAll();
  other.prepareAll();
  for (std::size_t i = 0; i < size(); ++i)
    if (at(i) != other.at(i)) return false;
  return true;
}

}  // namespace engine
