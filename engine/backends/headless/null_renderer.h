#pragma once
// A renderer that draws nothing: headless runs still build and lay out every
// frame, and count them.
#include <string>

#include "engine/platform/backends.h"

namespace engine {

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
