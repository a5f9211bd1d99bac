#pragma once
// The icons of what recurs on both games' screens, painted in code once per
// process: gold, experience, level, army size, power and the enemy's toll.
#include "engine/core/resources.h"

namespace Ormund {

enum class HudIcon { Gold, Experience, Level, Army, Power, Toll };

engine::SpritePtr HudIconSprite(HudIcon icon);

}  // namespace Ormund
