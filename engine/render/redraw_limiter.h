#pragma once
// Stands in front of a renderer and hands it only the frames worth drawing:
// none that look like the frame on screen, slow changes (a flickering light,
// a drift of a pixel) at a lower rate, and a scene left to its idle motion
// (nothing came or went and no input for a while) at a lower rate too. The
// game still runs, and reads input, every frame.
#include <functional>

#include "engine/platform/backends.h"
#include "engine/render/frame_change.h"

namespace engine {

struct RedrawRates {
  double slow = 8.0;        // draws a second for slow changes
  double idle = 12.0;       // draws a second for idle motion
  double settleSeconds = 2;  // without input or a change of what is shown, motion counts as idle
};

class RedrawLimiter final : public Renderer {
 public:
  // `clock` and `lastInput` in seconds on one clock.
  RedrawLimiter(Renderer& inner, std::function<double()> clock, std::function<double()> lastInput,
                RedrawRates rates = {});

  void render(const RenderList& list) override;
  // Draws the latest frame first when it was held back.
  bool screenshot(const std::string& path, std::string& error) override;
  // The next frame is drawn whatever it shows: the same list looks different.
  void chooseQuality(QualityChoice choice) override;
  QualityChoice qualityChoice() const override { return inner_.qualityChoice(); }
  Quality quality() const override { return inner_.quality(); }
  long framesDrawn() const { return drawn_; }
  // The last frame found the picture settled: nothing came or went and no
  // input for a while, so at most idle motion and slow changes are drawn.
  bool settled() const { return settled_; }

 private:
  bool due(double now, double rate) const { return now - lastDraw_ >= 1.0 / rate; }
  void draw(const RenderList& list, double now);

  Renderer& inner_;
  std::function<double()> clock_;
  std::function<double()> lastInput_;
  RedrawRates rates_;
  ShownFrame shown_;
  RenderList heldBack_;
  bool holding_ = false;
  bool restyled_ = false;  // the quality changed since the last draw
  bool settled_ = false;
  double lastDraw_ = 0.0;
  double lastChange_ = 0.0;
  long drawn_ = 0;
};

}  // namespace engine
