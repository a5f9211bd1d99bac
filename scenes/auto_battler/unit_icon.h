#pragma once
// The shop card's picture of a kind of unit: a flat front view of its figure
// (body, head, what it wears and the weapon it carries) on a round plate.
#include "engine/core/resources.h"
#include "scenes/auto_battler/battle_data.h"

namespace Ormund::battle_scene {

engine::SpritePtr UnitIconSprite(const UnitKind& kind);

}  // namespace Ormund::battle_scene
