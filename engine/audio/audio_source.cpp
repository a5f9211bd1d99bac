#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/platform/backends.h"

namespace engine {

namespace {
AudioDevice* audioDevice = nullptr;
}

void AudioSource::setDevice(AudioDevice* device) { audioDevice = device; }
AudioDevice* AudioSource::device() { return audioDevice; }

void AudioSource::awake() {
  if (playOnAwake) play();
}

void AudioSource::play() {
  if (!audioDevice || !clip) return;
  if (voice_) audioDevice->stop(voice_);
  voice_ = audioDevice->play(clip, volume, loop);
}

void AudioSource::playOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!audioDevice || !oneShot) return;
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [](int v) { return !audioDevice->isPlaying(v); }),
                  oneShots_.end());
  oneShots_.push_back(audioDevice->play(oneShot, volume * volumeScale, false));
}

void AudioSource::stop() {
  if (!audioDevice) return;
  if (voice_) audioDevice->stop(voice_);
  voice_ = 0;
  for (int v : oneShots_) audioDevice->stop(v);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const { return audioDevice && voice_ && audioDevice->isPlaying(voice_); }

}  // namespace engine
