#pragma once
// Keeps a unit's place on the board and walks it one tile at a time toward its
// target during combat. A step claims the next tile at once; the glide there
// follows over the next frames.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace Ormund {

class ChessBoardTile;
class ChessBoardManager;
class Targeting;
class Pawn;

class Movement : public engine::Component {
  ENGINE_COMPONENT(Movement)
 public:
  struct TileMovementData {
    engine::Ref<ChessBoardTile> tile;
    float distance = 0.0f;  // squared, in grid units, to the target's tile
  };

  void awake() override;
  void update() override;
  virtual void SetCurrentTileOutOfCombat(engine::Ref<ChessBoardTile> tile);
  virtual void SetCurrentTileInCombat(engine::Ref<ChessBoardTile> tile);
  virtual void MoveOneTileToTarget();
  virtual engine::Ref<ChessBoardTile> GetNearestTileClosestToTarget();
  virtual std::int32_t ConvertGridPositionToTileId(glm::vec2 position);
  virtual void RotatePawn(const engine::Transform& target);
  virtual void ResetPreviousTiles();

  void visitRefs(engine::RefVisitor& v) override {
    v(_currentTile)(_previousTile)(_previousTile2)(_previousTile3)(_targetingScript)(_pawnScript)(_boardManagerScript)(_anim);
  }

  bool usingAnimations = false;

  const std::string& MovementBoolString() const { return _movementBoolString; }
  void SetMovementBoolString(std::string name) { _movementBoolString = std::move(name); }
  bool Moving() const { return _moving; }
  const engine::Ref<ChessBoardTile>& CurrentTile() const { return _currentTile; }
  const engine::Ref<ChessBoardTile>& PreviousTile() const { return _previousTile; }
  const engine::Ref<ChessBoardTile>& PreviousTile2() const { return _previousTile2; }
  const engine::Ref<ChessBoardTile>& PreviousTile3() const { return _previousTile3; }
  glm::vec2 GridPosition() const { return _gridPosition; }
  glm::vec3 DesiredPosition() const { return _desiredPosition; }
  const engine::Ref<Targeting>& TargetingScript() const { return _targetingScript; }
  const engine::Ref<Pawn>& PawnScript() const { return _pawnScript; }
  const engine::Ref<ChessBoardManager>& BoardManagerScript() const { return _boardManagerScript; }
  const engine::Ref<engine::Animator>& Anim() const { return _anim; }

 private:
  // The shared part of the two tile changes, after the old tile was released.
  void enterTile(engine::Ref<ChessBoardTile> tile);

  std::string _movementBoolString = "Moving";
  engine::Ref<ChessBoardTile> _currentTile;
  engine::Ref<ChessBoardTile> _previousTile;
  engine::Ref<ChessBoardTile> _previousTile2;
  engine::Ref<ChessBoardTile> _previousTile3;
  glm::vec2 _gridPosition{0.0f};
  glm::vec3 _desiredPosition{0.0f};
  bool _moving = false;
  engine::Ref<Targeting> _targetingScript;
  engine::Ref<Pawn> _pawnScript;
  engine::Ref<ChessBoardManager> _boardManagerScript;
  engine::Ref<engine::Animator> _anim;
};

}  // namespace Ormund
