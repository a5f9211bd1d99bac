/*
 * Watches the screen's shape and, when it changes, carries the pieces resting in their old slots
 * to the same slots in the new layout. The first update only records the shape, as there is no
 * earlier layout to move from.
 */
#include "scenes/main/resting_pieces.h"

#include "board_game/chess.h"
#include "board_game/game_mgr.h"
#include "engine/render/screen.h"
#include "scenes/aspect_layout.h"

namespace Ormund::main_scene {

void RestingPieces::update() {
  const int shape = int(ShapeOf(engine::Screen::size()));
  if (shape == shape_) return;
  const bool turned = shape_ >= 0;
  const int was = shape_;
  shape_ = shape;
  GameMgr* game = GameMgr::Instance();
  if (!turned || !game) return;
  const std::vector<glm::vec3>& from = slots[std::size_t(was)];
  const std::vector<glm::vec3>& to = slots[std::size_t(shape)];
  for (const auto& chess : game->AllPrepareChess) {
    if (!chess || chess->PG < 0 || std::size_t(chess->PG) >= to.size() || std::size_t(chess->PG) >= from.size()) continue;
    engine::Transform& piece = chess->transform();
    // One still in flight lands where it was sent.
    const glm::vec3 at = piece.position(), rest = from[std::size_t(chess->PG)];
    // Height is left out of this test; the offset added below carries it over to the new slot.
    if (glm::distance(glm::vec2(at.x, at.z), glm::vec2(rest.x, rest.z)) > 0.05f) continue;
    piece.setPosition(to[std::size_t(chess->PG)] + (at - rest));
  }
}

}  // namespace Ormund::main_scene
