#include "scenes/light_at_high.h"

#include "engine/loop/engine.h"
#include "engine/platform/quality.h"

namespace Ormund {

void LightAtHigh::update() {
  if (!light) return;
  const engine::Renderer* drawing = engine::Engine::current().renderer();
  const bool high = drawing && drawing->quality() == engine::Quality::High;
  if (light->enabled() != high) light->setEnabled(high);
}

}  // namespace Ormund
