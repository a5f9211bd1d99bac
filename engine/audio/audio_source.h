#pragma once
// Plays clips through the engine's audio device. play() restarts the source's
// own clip; one-shots overlap each other and the clip.
#include <vector>

#include "engine/core/component.h"
#include "engine/platform/audio_clip.h"

namespace engine {

class AudioDevice;

class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other)
      : Component(other),
        clip(other.clip),
        volume(other.volume),
        loop(other.loop),
        playOnAwake(other.playOnAwake),
        music(other.music) {}

  AudioClipPtr clip;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  bool music = false;  // follows the music volume instead of the sound effects'

  void play();
  void playOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
  void stop();
  bool isPlaying() const;

  void awake() override;
  void onDisable() override { stop(); }

  // The device every source plays through; the engine sets it.
  static void setDevice(AudioDevice* device);
  static AudioDevice* device();
  // The player's volumes (0 to 1) for sound effects and music; playing music
  // follows at once. A silent channel starts no one-shot at all.
  static void setChannelVolumes(float effects, float music);
  static float channelVolume(bool music);
  // While hushed (a run caught up in an instant) nothing sounds; a loop
  // started meanwhile begins when the hush ends.
  static void hush(bool hushed);

 private:
  float scaled(float base) const { return base * channelVolume(music); }

  static constexpr int kHushedLoop = -1;  // a voice waiting for the hush to end
  int voice_ = 0;
  std::vector<int> oneShots_;
};

}  // namespace engine
