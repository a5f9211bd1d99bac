/*
 * Sounds are logged instead of played: `play` hands out a voice number and appends a record, and
 * only looping voices count as playing until `stop` removes them.
 */
#include "engine/backends/headless/recording_audio.h"

#include <algorithm>

namespace engine {

int RecordingAudio::play(const AudioClipPtr& clip, float volume, bool loop) {
  int voice = next_++;
  // A null clip is recorded too, under an empty name.
  played_.push_back({clip ? clip->name : std::string(), volume, loop, voice});
  if (loop) playing_.push_back(voice);
  return voice;
}

// Stopping an unknown or finished voice changes nothing, and the record in `played_` stays.
void RecordingAudio::stop(int voice) { playing_.erase(std::remove(playing_.begin(), playing_.end(), voice), playing_.end()); }

bool RecordingAudio::isPlaying(int voice) const { return std::find(playing_.begin(), playing_.end(), voice) != playing_.end(); }

void RecordingAudio::setVolume(int voice, float volume) {
  for (PlayedSound& p : played_)
    if (p.voice == voice) p.volume = volume;
}

int RecordingAudio::count(const std::string& clip) const {
  return static_cast<int>(std::count_if(played_.begin(), played_.end(), [&](const PlayedSound& p) { return p.clip == clip; }));
}

}  // namespace engine
