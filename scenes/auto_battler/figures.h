#pragma once
// The figure of each kind of unit: body, head and the kind's weapon or tool,
// sized by its role, grander with every star, its quality in a gem and a plume,
// standing on a base ring in its army's colour.
#include "engine/core/game_object.h"
#include "scenes/auto_battler/battle_data.h"

namespace Ormund::battle_scene {

struct FigureHeights {
  float chest = 0.0f;  // where shots leave from
  float top = 0.0f;    // over the head and what it wears
};

// Builds the figure under `unit`; heights are above the unit's feet, in world units.
FigureHeights BuildFigure(engine::GameObject& unit, const UnitKind& kind);

}  // namespace Ormund::battle_scene
