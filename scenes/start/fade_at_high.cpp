/*
 * Shows either the faded band or its plain steps, switching an image only when its state is wrong.
 */
#include "scenes/start/fade_at_high.h"

#include "scenes/light_at_high.h"

namespace Ormund {

void FadeAtHigh::update() {
  if (!fade) return;
  const bool high = DrawnAtHigh();
  if (fade->enabled() != high) fade->setEnabled(high);
  for (auto& step : steps)
    if (step && step->enabled() == high) step->setEnabled(!high);
}

}  // namespace Ormund
