#pragma once
// Sums the voices that are playing into an interleaved float buffer. The main
// thread starts and stops voices while the audio thread calls mix(); one mutex
// keeps the two apart, held only for the length of one call.
#include <mutex>
#include <vector>

#include "engine/platform/audio_clip.h"

namespace engine {

class Mixer {
 public:
  // Returns the new voice's id, never 0. A null or empty clip still gets an id,
  // of a voice that has already ended. A clip already started and not yet mixed
  // is not stacked on itself: the new voice follows it silently and the first
  // one plays at the louder of the two volumes. A copy started within a tenth
  // of a second or so of an identical voice plays at half its volume.
  int play(const AudioClipPtr& clip, float volume, bool loop);
  void stop(int voice);
  void stopAll();
  bool isPlaying(int voice) const;
  int playingCount() const;

  void setVolume(int voice, float volume);
  void setMasterVolume(float volume);
  float masterVolume() const;

  // Writes `frames` frames of `channels` interleaved samples (the mono voices go
  // to every channel), resampling clips whose rate differs from `sampleRate`.
  void mix(float* out, int frames, int channels, int sampleRate);
  // Moves every voice on as if `frames` had been mixed, without output; a
  // device that cannot play still lets one-shots end on time.
  void advance(int frames, int sampleRate);

 private:
  struct Voice {
    int id = 0;
    AudioClipPtr clip;
    float volume = 1.0f;
    bool loop = false;
    double position = 0.0;  // in clip samples
    bool silent = false;    // a twin of a voice started with it
  };

  int nextId();
  // The same clip, or one made the same way (a recipe synthesised twice).
  static bool sameSound(const AudioClip& a, const AudioClip& b);
  // Steps `voice` by `step` clip samples; false once a one-shot has run out.
  static bool step(Voice& voice, double step);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<float> scratch_;
  float masterVolume_ = 1.0f;
  int lastId_ = 0;
};

// Bounds a summed sample to [-1, 1]: unchanged up to a knee, then bent smoothly
// towards full scale so loud overlaps squash instead of wrapping or buzzing.
float limitSample(float sample);

}  // namespace engine
