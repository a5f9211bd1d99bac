#pragma once
// PCM sound held in memory: mono float samples in [-1, 1].
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  // A clip made whole holds all its samples here; a streamed one holds none.
  std::vector<float> samples;

  std::size_t size() const { return make_ ? streamedSize_ : samples.size(); }
  float length() const { return sampleRate > 0 ? float(size()) / float(sampleRate) : 0.0f; }
  // Sample `i` (below size()); a streamed clip's must be prepared first.
  float at(std::size_t i) const {
    return make_ ? chunks_[i >> kChunkBits][i & (kChunkSize - 1)] : samples[i];
  }

  // Writes the next `count` samples to `out`; called front to back, without gaps.
  using Maker = std::function<void(float* out, std::size_t count)>;
  // Makes the clip's `size` samples as they are needed instead of all at once,
  // and keeps only those made: long music would otherwise hold up the first
  // frame and its memory. Called once, before the clip is shared.
  void streamFrom(std::size_t size, Maker make);
  // Makes sure samples [0, upTo) are made. Safe from any thread; readers of
  // a streamed clip call it first.
  void prepare(std::size_t upTo) const;
  void prepareAll() const { prepare(size()); }
  // Samples made so far: all of a whole clip's.
  std::size_t made() const { return make_ ? made_.load(std::memory_order_acquire) : size(); }
  // The same samples, streamed or whole; a streamed clip is made to its end.
  bool sameSamples(const AudioClip& other) const;

 private:
  // A power of two, so at() needs no division; about a fifth of a second,
  // small enough to make inside one audio callback.
  static constexpr int kChunkBits = 13;
  static constexpr std::size_t kChunkSize = std::size_t(1) << kChunkBits;

  Maker make_;
  std::size_t streamedSize_ = 0;
  // Allocated as made; the table itself never grows, so readers may index it
  // while another thread fills a later chunk.
  mutable std::vector<std::unique_ptr<float[]>> chunks_;
  mutable std::mutex making_;
  mutable std::atomic<std::size_t> made_{0};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
