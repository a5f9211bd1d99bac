#pragma once
// Plays the mixer through SDL's audio device. Without a device it stays
// silent but keeps time, so voices still start, end and report as they would.
#include <chrono>
#include <memory>

#include "engine/audio/mixer.h"
#include "engine/platform/backends.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
 public:
  // Opens the default output; logs one warning and goes silent when it cannot.
  static std::unique_ptr<SdlAudioDevice> open(bool wanted);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  int play(const AudioClipPtr& clip, float volume, bool loop) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;
  void setMasterVolume(float volume) override;

  bool silent() const { return device_ == 0; }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr int kSilentRate = 48000;

  SdlAudioDevice() = default;
  static void fill(void* user, unsigned char* stream, int bytes);
  // On a silent device, moves the voices on by the time since the last call.
  void catchUp() const;

  mutable Mixer mixer_;
  unsigned int device_ = 0;
  int rate_ = 0;
  int channels_ = 0;
  mutable Clock::time_point lastCatchUp_ = Clock::now();
};

}  // namespace engine
