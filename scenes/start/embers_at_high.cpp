/*
 * Starts or stops the particles only when their state disagrees with the drawing level.
 */
#include "scenes/start/embers_at_high.h"

#include "scenes/light_at_high.h"

namespace Ormund {

void EmbersAtHigh::update() {
  if (!embers) return;
  const bool high = DrawnAtHigh();
  if (high && !embers->isPlaying()) embers->play();
  if (!high && embers->isPlaying()) embers->stop();
}

}  // namespace Ormund
