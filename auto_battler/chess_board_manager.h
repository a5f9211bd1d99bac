/*
 * Holds the board's dimensions, its scene references and the finished tile list. The setters for
 * the transform and the two templates have to be called before awake, which builds the grid from
 * them and gives up if one is absent. After that, a square can be reached by its id through the
 * tile list.
 */
#pragma once
// Builds the 8 x 8 board: rows 0 to 3 are the player's, 4 to 7 the enemy's.
#include <vector>

#include <glm/glm.hpp>

#include "auto_battler/chess_board_tile.h"
#include "services/singleton/singleton.h"

namespace Ormund {

class ArmyManager;

class ChessBoardManager : public Singleton<ChessBoardManager> {
  ENGINE_COMPONENT(ChessBoardManager)
 public:
  static constexpr int Columns = 8;
  // Rows / 2 splits the sides, so an odd count would hand the extra row to the enemy: 7 gives 3
  // and 4.
  static constexpr int Rows = 8;
  static constexpr float TileSpacing = 5.0f;

  void awake() override;
  // Meant to run once: a second call would append 64 more tiles whose ids start at 0 again, and
  // index and id would part.
  virtual void CreateChessBoardTiles();

  // Index = tile id = column + row x 8.
  const std::vector<engine::Ref<ChessBoardTile>>& ChessBoardTiles() const { return _chessBoardTiles; }
  engine::Ref<engine::Transform> ChessBoardTransform() const { return _chessBoardTransform; }
  void SetChessBoardTransform(engine::Ref<engine::Transform> t) { _chessBoardTransform = t; }
  glm::vec3 ChessBoardStartPos() const { return _chessBoardStartPos; }
  void SetChessBoardStartPos(glm::vec3 p) { _chessBoardStartPos = p; }
  void SetPlayerChessBoardTilePrefab(engine::Ref<engine::GameObject> t) { _playerChessBoardTilePrefab = t; }
  void SetEnemyChessBoardTilePrefab(engine::Ref<engine::GameObject> t) { _enemyChessBoardTilePrefab = t; }

  void visitRefs(engine::RefVisitor& v) override {
    v(_chessBoardTransform)(_playerChessBoardTilePrefab)(_enemyChessBoardTilePrefab)(_chessBoardTiles)(
        _armyManagerScript);
  }

 protected:
  engine::Ref<engine::Transform> _chessBoardTransform;
  glm::vec3 _chessBoardStartPos{0.0f};
  engine::Ref<engine::GameObject> _playerChessBoardTilePrefab;
  engine::Ref<engine::GameObject> _enemyChessBoardTilePrefab;
  std::vector<engine::Ref<ChessBoardTile>> _chessBoardTiles;
  engine::Ref<ArmyManager> _armyManagerScript;
};

}  // namespace Ormund
