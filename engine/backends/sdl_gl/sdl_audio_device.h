#pragma once
// Plays the mixer through SDL's audio device. Without a device it stays
// silent but keeps time, so voices still start, end and report as they would.
// A device that goes away (unplugged, the sound server restarted) is tried
// again, soon and then less often, and plays on once it is back.
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/platform/backends.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
 public:
  // Opens the default output on a worker thread, because probing for a sound
  // card can take a tenth of a second; until it is open the device is silent.
  // Logs one warning and stays silent when it cannot be opened.
  static std::unique_ptr<SdlAudioDevice> open(bool wanted);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  int play(const AudioClipPtr& clip, float volume, bool loop) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;
  void setMasterVolume(float volume) override;
  void setVolume(int voice, float volume) override { mixer_.setVolume(voice, volume); }
  // Looks after the device between frames: notices it going and brings it back.
  void elapse(float seconds) override;

  bool silent() const { return device_ == 0; }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr int kSilentRate = 48000;

  SdlAudioDevice() = default;
  static void fill(void* user, unsigned char* stream, int bytes);
  // Runs on the worker thread.
  void openDevice();
  // On a silent device, moves the voices on by the time since the last call.
  void catchUp() const;
  // Logs, on the caller's thread, why the device could not be opened.
  void reportFailure() const;
  void startOpening();
  void closeDevice();

  mutable Mixer mixer_;
  std::atomic<unsigned int> device_ = 0;
  int rate_ = 0;
  int channels_ = 0;
  std::atomic<bool> failed_ = false;
  std::string failure_;  // written before failed_ is set
  mutable bool reported_ = false;
  mutable Clock::time_point lastCatchUp_ = Clock::now();
  std::thread opener_;
  std::atomic<bool> opening_ = false;
  // Set once a device that played has gone; until it is back, tries to reopen it.
  bool lost_ = false;
  Clock::duration retryDelay_{};
  Clock::time_point nextLook_ = Clock::now();
};

}  // namespace engine
