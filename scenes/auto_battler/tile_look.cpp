#include "scenes/auto_battler/tile_look.h"

#include "auto_battler/chess_board_tile.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "scenes/shapes.h"

namespace Ormund::battle_scene {

void TileLook::start() {
  const auto* tile = getComponent<ChessBoardTile>();
  if (!tile || !slab || !top) return;
  const glm::ivec2 cell(tile->GridPosition());
  const bool bench = tile->TileType() == ChessBoardTile::TileCategory::Bench;
  // Bench slots count on from the board's so that no two tiles share a seed.
  const unsigned seed = unsigned(bench ? 64 + cell.x : cell.x + cell.y * 8);
  const glm::vec4 tone = bench || (cell.x + cell.y) % 2 == 0 ? light : dark;
  const glm::vec4 face = VariedColor(tone, seed, vary);
  top->setColor(face);
  slab->setColor(glm::vec4(glm::vec3(face) * edgeShade, face.a));
  top->transform().setLocalEulerAngles({0.0f, turnDegrees * Wobble(seed * 7u + 3u), 0.0f});
}

}  // namespace Ormund::battle_scene
