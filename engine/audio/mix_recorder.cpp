/*
 * Forwards each call to the inner device and repeats it on a private mixer, whose output goes to a
 * WAV file. Callers see only the inner device's voice ids, which voices_ maps to the mixer's. The
 * file grows only in elapse(), so its length follows the game time passed in.
 */
#include "engine/audio/mix_recorder.h"

namespace engine {

std::unique_ptr<MixRecorder> MixRecorder::open(const std::string& path, AudioDevice& inner, std::string& error) {
  std::unique_ptr<MixRecorder> recorder(new MixRecorder(inner));
  if (!recorder->writer_.open(path, kSampleRate, error)) return nullptr;
  return recorder;
}

int MixRecorder::play(const AudioClipPtr& clip, float volume, bool loop) {
  const int voice = inner_.play(clip, volume, loop);
  voices_[voice] = mixer_.play(clip, volume, loop);
  return voice;
}

void MixRecorder::stop(int voice) {
  inner_.stop(voice);
  if (const auto it = voices_.find(voice); it != voices_.end()) {
    mixer_.stop(it->second);
    voices_.erase(it);
  }
}

bool MixRecorder::isPlaying(int voice) const { return inner_.isPlaying(voice); }

void MixRecorder::setMasterVolume(float volume) {
  inner_.setMasterVolume(volume);
  mixer_.setMasterVolume(volume);
}

void MixRecorder::setVolume(int voice, float volume) {
  inner_.setVolume(voice, volume);
  if (const auto it = voices_.find(voice); it != voices_.end()) mixer_.setVolume(it->second, volume);
}

void MixRecorder::elapse(float seconds) {
  inner_.elapse(seconds);
  // At 44100 Hz a step of 0.0101 s owes about 445.4 frames: 445 are written and the rest is
  // carried over, so rounding does not build up.
  owedFrames_ += double(seconds) * kSampleRate;
  const int frames = int(owedFrames_);
  if (frames <= 0) return;
  owedFrames_ -= frames;
  buffer_.resize(std::size_t(frames));
  mixer_.mix(buffer_.data(), frames, 1, kSampleRate);
  writer_.write(buffer_.data(), buffer_.size());
  // Voices that ended in this mix are forgotten, or the map would keep an entry for every sound
  // that ran out by itself.
  std::erase_if(voices_, [this](const auto& entry) { return !mixer_.isPlaying(entry.second); });
}

}  // namespace engine
