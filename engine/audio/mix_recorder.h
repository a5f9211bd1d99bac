#pragma once
// An audio device that plays through another one and writes what it plays,
// mixed and limited as a device would, to a WAV file in step with game time:
// the sound of a run can be checked without a sound card.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/wav_writer.h"
#include "engine/platform/backends.h"

namespace engine {

class MixRecorder final : public AudioDevice {
 public:
  static constexpr int kSampleRate = 44100;

  // Null with `error` set when the file cannot be created.
  static std::unique_ptr<MixRecorder> open(const std::string& path, AudioDevice& inner, std::string& error);

  int play(const AudioClipPtr& clip, float volume, bool loop) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;
  void setMasterVolume(float volume) override;
  void setVolume(int voice, float volume) override;
  void elapse(float seconds) override;

 private:
  explicit MixRecorder(AudioDevice& inner) : inner_(inner) {}

  AudioDevice& inner_;
  Mixer mixer_;
  WavWriter writer_;
  std::unordered_map<int, int> voices_;  // the inner device's voice -> ours
  double owedFrames_ = 0.0;  // the part of a frame that the last step left over
  std::vector<float> buffer_;
};

}  // namespace engine
