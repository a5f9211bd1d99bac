#pragma once
// PCM sound held in memory: mono float samples in [-1, 1].
#include <atomic>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  // Full length from the start; a streamed clip's later samples are zero until made.
  std::vector<float> samples;

  float length() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }

  // Writes the next `count` samples to `out`; called front to back, without gaps.
  using Maker = std::function<void(float* out, std::size_t count)>;
  // Makes the clip's samples as they are needed instead of all at once:
  // long music would otherwise hold up the first frame.
  void streamFrom(Maker make);
  // Makes sure samples [0, upTo) are made. Safe from any thread; readers of
  // `samples` call it first.
  void prepare(std::size_t upTo) const;
  void prepareAll() const { prepare(samples.size()); }

 private:
  Maker make_;
  mutable std::mutex making_;
  mutable std::atomic<std::size_t> made_{std::numeric_limits<std::size_t>::max()};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
