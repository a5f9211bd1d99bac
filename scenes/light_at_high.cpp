/*
 * Matches the light to the quality level on each update, paused or not, and writes to it only when
 * the two disagree.
 */
#include "scenes/light_at_high.h"

#include "engine/loop/engine.h"
#include "engine/platform/quality.h"

namespace Ormund {

bool DrawnAtHigh() {
  const engine::Renderer* drawing = engine::Engine::current().renderer();
  return drawing && drawing->quality() == engine::Quality::High;
}

void LightAtHigh::update() {
  if (!light) return;
  const bool high = DrawnAtHigh();
  if (light->enabled() != high) light->setEnabled(high);
}

}  // namespace Ormund
