#pragma once
// The icons of what recurs on both games' screens, painted in code once per
// process: gold, experience, level, army size, power and the enemy's toll.
#include "engine/core/resources.h"

namespace Ormund {

// Coin: the gold coin's plain face, for a price written on it.
enum class HudIcon { Gold, Experience, Level, Army, Power, Toll, Coin };

engine::SpritePtr HudIconSprite(HudIcon icon);

}  // namespace Ormund
