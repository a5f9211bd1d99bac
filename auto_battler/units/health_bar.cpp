/*
 * Shows or hides the bar by switching its whole game object.
 */
#include "auto_battler/units/health_bar.h"

#include "engine/core/game_object.h"

namespace Ormund {

void HealthBar::Enable() { gameObject().setActive(true); }
void HealthBar::Disable() { gameObject().setActive(false); }

}  // namespace Ormund
