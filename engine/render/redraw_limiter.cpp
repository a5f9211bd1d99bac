/*
 * Compares each submitted list with the last one drawn, not the last one submitted, then either
 * passes it to the wrapped renderer or keeps a copy. Every draw goes through one method that also
 * records the shown list and the time, on which the next decisions rest.
 */
#include "engine/render/redraw_limiter.h"

#include <algorithm>

namespace engine {

RedrawLimiter::RedrawLimiter(Renderer& inner, std::function<double()> clock, std::function<double()> lastInput,
                             RedrawRates rates)
    : inner_(inner), clock_(std::move(clock)), lastInput_(std::move(lastInput)), rates_(rates) {}

void RedrawLimiter::draw(const RenderList& list, double now) {
  inner_.render(list);
  shown_.set(list);
  holding_ = false;
  restyled_ = false;
  lastDraw_ = now;
  ++drawn_;
}

void RedrawLimiter::render(const RenderList& list) {
  const double now = clock_();
  const FrameChange change = drawn_ == 0 || restyled_ ? FrameChange::Changed : compareFrames(shown_, list);
  if (change == FrameChange::Changed) lastChange_ = now;
  // A change or input restarts the wait: with settleSeconds at 2 and the later of them at 10.0,
  // frames from 12.0 on are settled.
  const bool settled = now - std::max(lastChange_, lastInput_()) >= rates_.settleSeconds;
  settled_ = settled;
  bool drawNow = false;
  switch (change) {
    case FrameChange::None: break;
    case FrameChange::Slow: drawNow = due(now, rates_.slow); break;
    case FrameChange::Moving: drawNow = !settled || due(now, rates_.idle); break;
    case FrameChange::Changed: drawNow = true; break;
  }
  if (drawNow) {
    draw(list, now);
    return;
  }
  holding_ = change != FrameChange::None;
  // Kept so that a screenshot can draw it first.
  if (holding_) heldBack_ = list;
}

void RedrawLimiter::chooseQuality(QualityChoice choice) {
  inner_.chooseQuality(choice);
  restyled_ = true;
}

bool RedrawLimiter::screenshot(const std::string& path, std::string& error) {
  if (holding_) draw(heldBack_, clock_());
  return inner_.screenshot(path, error);
}

}  // namespace engine
