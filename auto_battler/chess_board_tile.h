/*
 * Declares the tile shared by the board and the bench, whose category decides which way its units
 * face. A tile starts with category None and id 0 and takes its real identity from Setup, which
 * has to come before units are placed. From then on _activePawn records who stands here and is
 * empty on a free tile.
 */
#pragma once
// One board or bench tile: it knows its occupant, places units on itself and
// reports pointer hover and presses to the drag manager.
#include <cstdint>

#include <glm/glm.hpp>

#include "auto_battler/pawn_stats.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Ormund {

class PawnDragManager;
class GameManager;
class ArmyManager;
class UserInterfaceManager;

class ChessBoardTile : public engine::Component {
  ENGINE_COMPONENT(ChessBoardTile)
 public:
  enum class TileCategory : std::int32_t { None = 0, Player = 1, Enemy = 2, Bench = 3 };

  void awake() override;
  virtual void Setup(std::int32_t id, glm::vec2 gridPosition, TileCategory tileType);
  virtual bool HasActivePawn() const;
  virtual void ClearActivePawn();
  virtual void CreatePlayerPawn(PawnStatsPtr pawnStats, std::int32_t goldCost);
  virtual void ChangePawnOutOfCombat(engine::Ref<engine::GameObject> newPawn);
  virtual void ChangePawnInCombat(engine::Ref<engine::GameObject> newPawn);
  void onPointerEnter(const engine::PointerEvent& event) override;
  void onPointerExit(const engine::PointerEvent& event) override;
  void onPointerDown(const engine::PointerEvent& event) override;

  engine::Ref<engine::GameObject> ActivePawn() const { return _activePawn; }
  std::int32_t Id() const { return _id; }
  glm::vec2 GridPosition() const { return _gridPosition; }
  TileCategory TileType() const { return _tileType; }
  float DefaultPawnYRotation() const { return _defaultPawnYRotation; }
  engine::Ref<engine::GameObject> HoverHighlight() const { return _hoverHighlight; }
  // Call this before awake, which logs an error for a tile without a highlight; hovering is still
  // reported without one.
  void SetHoverHighlight(engine::Ref<engine::GameObject> highlight) { _hoverHighlight = highlight; }

  // Hands the tile's Refs to the visitor; a new Ref field has to join this chain to be reached.
  void visitRefs(engine::RefVisitor& v) override {
    v(_activePawn)(_hoverHighlight)(_pawnDragScript)(_gameManager)(_armyManagerScript)(_uiManager);
  }

 protected:
  engine::Ref<engine::GameObject> _activePawn;
  std::int32_t _id = 0;
  // For board tiles x is the column and y the row, whole numbers kept in floats.
  glm::vec2 _gridPosition{0.0f};
  TileCategory _tileType = TileCategory::None;
  // Degrees about the y axis: 0 for player tiles, 180 for enemy and bench tiles.
  float _defaultPawnYRotation = 0.0f;
  engine::Ref<engine::GameObject> _hoverHighlight;
  engine::Ref<PawnDragManager> _pawnDragScript;
  engine::Ref<GameManager> _gameManager;
  engine::Ref<ArmyManager> _armyManagerScript;
  engine::Ref<UserInterfaceManager> _uiManager;

 private:
  void SetDefaultYRotation(TileCategory tileCategory);
};

// The three tile templates carry one of these marks.
class PlayerChessBoardTile : public ChessBoardTile {
  ENGINE_COMPONENT(PlayerChessBoardTile)
};
class EnemyChessBoardTile : public ChessBoardTile {
  ENGINE_COMPONENT(EnemyChessBoardTile)
};
// BenchManager keeps its slots as this type, so plain board tiles do not fit its list.
class BenchChessBoardTile : public ChessBoardTile {
  ENGINE_COMPONENT(BenchChessBoardTile)
};

}  // namespace Ormund
