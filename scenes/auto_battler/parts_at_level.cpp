/*
 * Compares the drawing level with the one last applied on each update, and switches the parts and
 * the camera's clear colour only when it has changed.
 */
#include "scenes/auto_battler/parts_at_level.h"

#include "scenes/light_at_high.h"

namespace Ormund::battle_scene {

void PartsAtLevel::update() {
  const bool high = DrawnAtHigh();
  // The initial -1 matches neither level, so the first update always applies one.
  if (int(high) == shownHigh_) return;
  shownHigh_ = int(high);
  for (auto& part : highOnly)
    if (part) part->setActive(high);
  for (auto& part : lowOnly)
    if (part) part->setActive(!high);
  if (camera) camera->clearColor = high ? highClear : lowClear;
}

}  // namespace Ormund::battle_scene
