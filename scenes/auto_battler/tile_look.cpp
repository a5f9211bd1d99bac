/*
 * Start derives a tile's tone and turn from its grid cell, then calls update, which repaints only
 * when the high or low level has changed. The chosen colour stays in face_, so a switch shades the
 * slab from that and never from what it last showed.
 */
#include "scenes/auto_battler/tile_look.h"

#include "auto_battler/chess_board_tile.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "scenes/light_at_high.h"
#include "scenes/shapes.h"

namespace Ormund::battle_scene {

void TileLook::start() {
  const auto* tile = getComponent<ChessBoardTile>();
  if (!tile || !slab || !top) return;
  const glm::ivec2 cell(tile->GridPosition());
  const bool bench = tile->TileType() == ChessBoardTile::TileCategory::Bench;
  // Bench slots count on from the board's so that no two tiles share a seed.
  const unsigned seed = unsigned(bench ? 64 + cell.x : cell.x + cell.y * 8);
  // Cell (2, 3) sums to 5, which is odd, so it is dark.
  const glm::vec4 tone = bench || (cell.x + cell.y) % 2 == 0 ? light : dark;
  face_ = VariedColor(tone, seed, vary);
  top->setColor(face_);
  // The second seed keeps the turn from following the shade.
  top->transform().setLocalEulerAngles({0.0f, turnDegrees * Wobble(seed * 7u + 3u), 0.0f});
  update();
}

void TileLook::update() {
  if (!slab || !top) return;
  const bool high = DrawnAtHigh();
  // The initial -1 equals neither 0 nor 1, so the first call gets through.
  if (int(high) == shownHigh_) return;
  shownHigh_ = int(high);
  top->gameObject().setActive(high);
  slab->setColor(high ? glm::vec4(glm::vec3(face_) * edgeShade, face_.a) : face_);
}

}  // namespace Ormund::battle_scene
