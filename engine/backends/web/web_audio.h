#pragma once
// Plays the mixer through Web Audio (the toolchain's OpenAL over it), fed a
// few short buffers ahead from the main loop. Browsers start audio only from
// a touch, a click or a key, so the page calls web_audio_start() from its
// first one; until then the voices keep time in silence.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/mixer.h"
#include "engine/platform/backends.h"

// True once there is nothing more to start (sound plays, or the browser has
// none); the page calls it from each touch, click or key until then.
extern "C" int web_audio_start();

namespace engine {

class WebAudio final : public AudioDevice {
 public:
  static std::unique_ptr<WebAudio> open();
  ~WebAudio() override;
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  int play(const AudioClipPtr& clip, float volume, bool loop) override;
  void stop(int voice) override { mixer_.stop(voice); }
  bool isPlaying(int voice) const override { return mixer_.isPlaying(voice); }
  void setMasterVolume(float volume) override { mixer_.setMasterVolume(volume); }
  void setVolume(int voice, float volume) override { mixer_.setVolume(voice, volume); }

  // Once a frame: refills the buffers the browser has played.
  void pump();
  // Sound plays, so pump() is due before the queued buffers run out.
  bool feeding() const;

 private:
  static constexpr int kRate = 48000;
  static constexpr int kFrames = 1024;  // per buffer
  static constexpr int kBuffers = 4;

  WebAudio() = default;
  friend int ::web_audio_start();
  // Opens the browser's audio on the first call: silent, with one warning, when it has none.
  bool start();
  void fill(unsigned buffer);
  // Moves the voices on by the time since the last call while nothing plays.
  void keepTime();

  Mixer mixer_;
  std::array<float, kFrames * 2> mixed_{};
  std::array<std::int16_t, kFrames * 2> samples_{};
  void* device_ = nullptr;
  void* context_ = nullptr;
  unsigned source_ = 0;
  unsigned buffers_[kBuffers] = {};
  double lastTime_ = -1.0;
  bool tried_ = false;
};

}  // namespace engine
