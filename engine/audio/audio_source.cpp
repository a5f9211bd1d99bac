/*
 * Each source keeps one voice number for its own clip and a list of numbers for its one-shots, and
 * every start and stop goes to one device shared by all sources. The voice number is positive for
 * a device voice, 0 for none and kHushedLoop for a loop waiting out a hush. Volumes are worked out
 * when a voice starts; a later channel change is passed on to the clip's voice, while one-shots
 * keep the volume they began with.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/platform/backends.h"

namespace engine {

namespace {
AudioDevice* audioDevice = nullptr;
float effectsVolume = 1.0f;
float musicVolume = 1.0f;
bool hushed = false;
}  // namespace

void AudioSource::setChannelVolumes(float effects, float music) {
  effectsVolume = std::clamp(effects, 0.0f, 1.0f);
  musicVolume = std::clamp(music, 0.0f, 1.0f);
  World* world = World::currentOrNull();
  if (!world || !audioDevice) return;
  for (AudioSource* source : world->findObjectsOfType<AudioSource>())
    if (source->voice_ > 0) audioDevice->setVolume(source->voice_, source->scaled(source->volume));
}

void AudioSource::hush(bool hush) {
  if (hushed == hush) return;
  hushed = hush;
  World* world = World::currentOrNull();
  if (hush || !world) return;
  for (AudioSource* source : world->findObjectsOfType<AudioSource>())
    if (source->voice_ == kHushedLoop) {
      // The flag is already down here, so play() reaches the device instead of parking the loop
      // again.
      source->voice_ = 0;
      source->play();
    }
}

float AudioSource::channelVolume(bool music) { return music ? musicVolume : effectsVolume; }

void AudioSource::setDevice(AudioDevice* device) { audioDevice = device; }
AudioDevice* AudioSource::device() { return audioDevice; }

void AudioSource::awake() {
  if (playOnAwake) play();
}

void AudioSource::play() {
  if (!audioDevice || !clip) return;
  if (voice_ > 0) audioDevice->stop(voice_);
  // Cleared before the early returns below, so a refused start leaves no number of a stopped voice
  // behind.
  voice_ = 0;
  if (hushed) {
    if (loop) voice_ = kHushedLoop;
    return;
  }
  // A loop keeps running silently, so that turning the volume up brings it back.
  if (!loop && channelVolume(music) <= 0.0f) return;
  voice_ = audioDevice->play(clip, scaled(volume), loop);
}

void AudioSource::playOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!audioDevice || !oneShot || hushed || channelVolume(music) <= 0.0f) return;
  // Finished one-shots are dropped at each new one, which keeps the list from growing for the life
  // of the source.
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [](int v) { return !audioDevice->isPlaying(v); }),
                  oneShots_.end());
  oneShots_.push_back(audioDevice->play(oneShot, scaled(volume * volumeScale), false));
}

void AudioSource::stop() {
  if (!audioDevice) return;
  if (voice_ > 0) audioDevice->stop(voice_);
  voice_ = 0;
  for (int v : oneShots_) audioDevice->stop(v);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  return audioDevice && (voice_ == kHushedLoop || (voice_ > 0 && audioDevice->isPlaying(voice_)));
}

}  // namespace engine
