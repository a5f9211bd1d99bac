#pragma once
// An audio device without sound: it remembers what was played, so tests can
// assert on sounds.
#include <string>
#include <vector>

#include "engine/platform/backends.h"

namespace engine {

struct PlayedSound {
  std::string clip;
  float volume;  // as last set
  bool loop;
  int voice;
};

class RecordingAudio : public AudioDevice {
 public:
  int play(const AudioClipPtr& clip, float volume, bool loop) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;
  void setMasterVolume(float volume) override { master_ = volume; }
  void setVolume(int voice, float volume) override;
  float masterVolume() const { return master_; }

  const std::vector<PlayedSound>& played() const { return played_; }
  int count(const std::string& clip) const;
  void clear() { played_.clear(); }

 private:
  std::vector<PlayedSound> played_;
  std::vector<int> playing_;  // looping voices, until stopped; one-shots end at once
  int next_ = 1;
  float master_ = 1.0f;
};

class NullRenderer : public Renderer {
 public:
  void render(const RenderList&) override { ++frames_; }
  bool drawsFrames() const override { return false; }
  bool screenshot(const std::string&, std::string& error) override {
    error = "screenshots need a window; run without --headless (under Xvfb on a machine without a display)";
    return false;
  }
  int frames() const { return frames_; }
  // Nothing is drawn, so Auto finds no GPU to suit.
  void chooseQuality(QualityChoice choice) override { choice_ = choice; }
  QualityChoice qualityChoice() const override { return choice_; }
  Quality quality() const override { return resolveQuality(choice_, Quality::Low); }

 private:
  int frames_ = 0;
  QualityChoice choice_ = QualityChoice::Auto;
};

}  // namespace engine
