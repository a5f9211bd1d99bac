#pragma once
// GPU objects made on first use and dropped once unused for a number of frames.
#include <cstdint>
#include <map>

namespace engine {

template <class Key, class Value>
class FrameCache {
 public:
  // The value for `key`, made by `make()` when missing; marks it used.
  template <class Make>
  Value& get(const Key& key, Make&& make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(key, Entry{make(), frame_}).first;
    found->second.lastUsed = frame_;
    return found->second.value;
  }

  bool contains(const Key& key) const { return entries_.count(key) > 0; }

  void endFrame(std::uint64_t keepFrames) {
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.lastUsed + keepFrames < frame_; });
    ++frame_;
  }

  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Value value;
    std::uint64_t lastUsed;
  };
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
