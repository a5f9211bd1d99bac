/*
 * Copies the name a single time, at start; with no widget or no synergy on it, the label keeps the
 * text it had.
 */
#include "scenes/auto_battler/synergy_label.h"

#include "auto_battler/synergy/synergy_widget.h"

namespace Ormund::battle_scene {

void SynergyLabel::start() {
  const auto* widget = getComponent<SynergyWidget>();
  if (widget && widget->Synergy()) label->text = widget->Synergy()->name;
}

}  // namespace Ormund::battle_scene
