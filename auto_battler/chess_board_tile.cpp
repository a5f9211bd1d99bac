/*
 * Keeps a tile and its occupant pointing at each other. Units arrive newly created through
 * CreatePlayerPawn or are moved in through one of the two Change methods, which tell the unit's
 * Movement about this tile and store the unit in _activePawn. Pointer events go on to the
 * PawnDragManager, which is looked up in awake.
 */
#include "auto_battler/chess_board_tile.h"

#include "auto_battler/army_manager.h"
#include "auto_battler/game_manager.h"
#include "auto_battler/pawn_drag_manager.h"
#include "auto_battler/scene_lookup.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/core/world.h"
#include "auto_battler/units/home_base.h"
#include "auto_battler/units/movement.h"
#include "auto_battler/units/status.h"

namespace Ormund {

void ChessBoardTile::awake() {
  if (!_hoverHighlight)
    engine::Log::error("No hover highlight set on the tile " + gameObject().name() +
                       ". Please assign the tile template's \"Highlight\" child to its ChessBoardTile script.");
  _pawnDragScript = TakeSingleton<PawnDragManager>();
  _armyManagerScript = TakeSingleton<ArmyManager>();
  _gameManager = TakeSingleton<GameManager>();
  _uiManager = TakeSingleton<UserInterfaceManager>();
}

void ChessBoardTile::Setup(std::int32_t id, glm::vec2 gridPosition, TileCategory tileType) {
  _id = id;
  _gridPosition = gridPosition;
  _tileType = tileType;
  SetDefaultYRotation(tileType);
}

// None leaves the angle at its earlier value, which is 0 on a new tile.
void ChessBoardTile::SetDefaultYRotation(TileCategory tileCategory) {
  switch (tileCategory) {
    case TileCategory::Player:
      _defaultPawnYRotation = 0.0f;
      break;
    case TileCategory::Enemy:
    case TileCategory::Bench:
      _defaultPawnYRotation = 180.0f;
      break;
    case TileCategory::None:
      break;
  }
}

bool ChessBoardTile::HasActivePawn() const { return static_cast<bool>(_activePawn); }

void ChessBoardTile::ClearActivePawn() { _activePawn.reset(); }

// Needs non-null stats with a unit template. An occupant is destroyed first; side and gold worth
// are set before the new unit enters the roster, and placing it comes last.
void ChessBoardTile::CreatePlayerPawn(PawnStatsPtr pawnStats, std::int32_t goldCost) {
  if (HasActivePawn()) engine::destroy(*_activePawn);
  engine::Ref<engine::GameObject> unit = engine::instantiate(*pawnStats->pawn);
  _activePawn = unit;
  Status& status = UnitPart<Status>(unit);
  status.SetIsPlayer(true);
  status.SetGoldWorth(goldCost);
  _armyManagerScript->AddPawnToTotalPlayerRoster(unit);
  ChangePawnOutOfCombat(unit);
}

// An empty Ref just empties the tile. Otherwise this tile becomes the unit's home base, and the
// unit takes the tile's position and its default facing, so Setup must have run first.
void ChessBoardTile::ChangePawnOutOfCombat(engine::Ref<engine::GameObject> newPawn) {
  if (!newPawn) {
    ClearActivePawn();
    return;
  }
  UnitPart<HomeBase>(newPawn).SetHomeBase(this);
  UnitPart<Movement>(newPawn).SetCurrentTileOutOfCombat(this);
  _activePawn = newPawn;
  newPawn->transform().setPosition(transform().position());
  newPawn->transform().setEulerAngles({0.0f, _defaultPawnYRotation, 0.0f});
}

// Unlike the out-of-combat change, this leaves home base, position and facing as they were, so a
// fight does not overwrite the unit's home tile.
void ChessBoardTile::ChangePawnInCombat(engine::Ref<engine::GameObject> newPawn) {
  if (!newPawn) {
    ClearActivePawn();
    return;
  }
  UnitPart<Movement>(newPawn).SetCurrentTileInCombat(this);
  _activePawn = newPawn;
}

void ChessBoardTile::onPointerEnter(const engine::PointerEvent&) {
  if (_hoverHighlight) _hoverHighlight->setActive(true);
  _pawnDragScript->SetHoveredTile(this);
}

void ChessBoardTile::onPointerExit(const engine::PointerEvent&) {
  if (_hoverHighlight) _hoverHighlight->setActive(false);
  _pawnDragScript->SetHoveredTile(nullptr);
}

// An empty tile reports its press too, with an empty _activePawn.
void ChessBoardTile::onPointerDown(const engine::PointerEvent&) { _pawnDragScript->ClickPawn(_activePawn, this); }

}  // namespace Ormund
