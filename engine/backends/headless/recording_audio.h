#pragma once
// An audio device without sound: it remembers what was played, so tests can
// assert on sounds.
#include <string>
#include <vector>

#include "engine/platform/backends.h"

namespace engine {

struct PlayedSound {
  std::string clip;
  float volume;  // as last set
  bool loop;
  int voice;
};

class RecordingAudio : public AudioDevice {
 public:
  int play(const AudioClipPtr& clip, float volume, bool loop) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;
  void setMasterVolume(float volume) override { master_ = volume; }
  void setVolume(int voice, float volume) override;
  float masterVolume() const { return master_; }

  const std::vector<PlayedSound>& played() const { return played_; }
  int count(const std::string& clip) const;
  void clear() { played_.clear(); }

 private:
  std::vector<PlayedSound> played_;
  std::vector<int> playing_;  // looping voices, until stopped; one-shots end at once
  int next_ = 1;
  float master_ = 1.0f;
};

}  // namespace engine
