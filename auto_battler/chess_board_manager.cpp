/*
 * Lays out the tile grid at start-up. awake checks the three scene references that the building
 * step dereferences, and only then creates the tiles under the board transform. Each tile gets its
 * position, id and side here before it joins the list that the header exposes.
 */
#include "auto_battler/chess_board_manager.h"

#include "auto_battler/army_manager.h"
#include "auto_battler/scene_lookup.h"
#include "engine/core/world.h"

namespace Ormund {

void ChessBoardManager::awake() {
  if (!_chessBoardTransform) {
    engine::Log::error("No chess board transform set in the ChessBoardManager on the " + gameObject().name() +
                       ". Please set the transform that holds the board tiles.");
    return;
  }
  if (!_playerChessBoardTilePrefab) {
    engine::Log::error("No player chess board tile prefab set in the ChessBoardManager on the " +
                       gameObject().name() + ".");
    return;
  }
  if (!_enemyChessBoardTilePrefab) {
    engine::Log::error("No enemy chess board tile prefab set in the ChessBoardManager on the " +
                       gameObject().name() + ".");
    return;
  }
  _armyManagerScript = TakeSingleton<ArmyManager>();
  CreateChessBoardTiles();
}

// The id counts along each row in turn, so it equals the index in _chessBoardTiles. Column 3 of
// row 2 becomes id 19 at local position (15, 0, 10).
void ChessBoardManager::CreateChessBoardTiles() {
  std::int32_t id = 0;
  for (int row = 0; row < Rows; ++row) {
    for (int column = 0; column < Columns; ++column) {
      const bool player = row < Rows / 2;
      engine::GameObject& tile =
          engine::instantiate(player ? *_playerChessBoardTilePrefab : *_enemyChessBoardTilePrefab,
                              &*_chessBoardTransform);
      tile.setName(std::string(player ? "Player Tile " : "Enemy Tile ") + std::to_string(id) + " Position: (" +
                   std::to_string(column) + ", " + std::to_string(row) + ")");
      tile.transform().setLocalPosition({TileSpacing * column, 0.0f, TileSpacing * row});
      auto* script = tile.getComponent<ChessBoardTile>();
      // Stopping here instead of skipping the tile keeps list index and id equal for the tiles
      // already added.
      if (!script) {
        engine::Log::error("The chess board tile template " + tile.name() + " has no ChessBoardTile script.");
        return;
      }
      script->Setup(id, {static_cast<float>(column), static_cast<float>(row)},
                    player ? ChessBoardTile::TileCategory::Player : ChessBoardTile::TileCategory::Enemy);
      _chessBoardTiles.emplace_back(script);
      ++id;
    }
  }
}

}  // namespace Ormund
