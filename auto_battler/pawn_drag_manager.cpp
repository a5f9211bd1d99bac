/*
 * Turns presses and drags into stats windows, sales and moves of units between board and bench.
 * Each frame update tells a tap from a drag, carries a picked-up unit along and, on release, only
 * asks for a move through AskDrop. Drop later carries that move out, for live play and replays
 * alike, and ResolveDrop picks the sale, swap or return. Rosters and synergies change only at that
 * point, so a drag cut short needs no undoing there.
 */
#include "auto_battler/pawn_drag_manager.h"

#include <algorithm>

#include "auto_battler/army_manager.h"
#include "auto_battler/battle_feedback.h"
#include "auto_battler/battle_moves.h"
#include "auto_battler/bench_manager.h"
#include "auto_battler/game_manager.h"
#include "auto_battler/gold_manager.h"
#include "auto_battler/scene_lookup.h"
#include "auto_battler/stats_panel.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/render/camera.h"
#include "engine/replay/run_log.h"
#include "auto_battler/synergy/synergy_manager.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/status.h"

namespace Ormund {
namespace {

using Category = ChessBoardTile::TileCategory;

bool releasedThisFrame() {
  if (engine::Input::getMouseButtonUp(0)) return true;
  return engine::Input::touchCount() > 0 && engine::Input::getTouch(0).phase == engine::TouchPhase::Ended;
}

PawnStatsPtr statsOf(const engine::Ref<engine::GameObject>& unit) { return UnitPart<Pawn>(unit).Stats(); }

}  // namespace

void PawnDragManager::awake() {
  _myCamera = engine::Camera::main();
  _armyManangerScript = TakeSingleton<ArmyManager>();
  _synergyManagerScript = TakeSingleton<SynergyManager>();
  _gameManager = TakeSingleton<GameManager>();
  _goldManagerScript = TakeSingleton<GoldManager>();
  _userInterface = TakeSingleton<UserInterfaceManager>();
  _benchManagerScript = TakeSingleton<BenchManager>();
  _statsPanelScript = TakeSingleton<StatsPanel>();
  // A depth left at 0 takes the default.
  if (_zCameraOffset == 0.0f) _zCameraOffset = DragDepth;
}

// Decides whether the current touch is a tap or a drag. _lastMousePosition keeps the point where
// the touch began, not that of the last frame, so slow movement adds up too. Once past the
// threshold it stays a drag, even if the finger returns to its start.
void PawnDragManager::TrackTouch() {
  if (engine::Input::touchCount() == 0) {
    _firstTouchTaken = false;
    _isDraggingMouse = false;
    return;
  }
  const engine::Touch first = engine::Input::getTouch(0);
  const glm::vec3 touch(first.position, 0.0f);
  // A touch that begins in the frame after another ended is a new touch, not the old one moving on.
  if (!_firstTouchTaken || first.phase == engine::TouchPhase::Began) {
    _lastMousePosition = touch;
    _firstTouchTaken = true;
    _isDraggingMouse = false;
  }
  const glm::vec3 moved = touch - _lastMousePosition;
  // Squared lengths are compared, which saves the root: a move of 3 across and 4 up counts as 25.
  if (glm::dot(moved, moved) >= DragThresholdSquared) _isDraggingMouse = true;
}

void PawnDragManager::update() {
  // A replay's drops are recorded ones: the pointer has no say.
  if (engine::RunLog::current().playing()) return;
  TrackTouch();

  // A tap on empty space, or on the unit already shown, puts the stats away.
  if (releasedThisFrame() && !_isDraggingMouse && !_pawnBeingDragged && _userInterface->StatsPanel().isActive &&
      (_pawnClickedOn ? _pawnClickedOn == _statsPanelScript->ShownPawn() : !pointerOverInterface())) {
    CloseStatsWindow();
    return;
  }

  if (_pawnClickedOn && !_pawnBeingDragged) {
    const Category from = _tileClickedOn ? _tileClickedOn->TileType() : Category::None;
    // A board unit can be picked up only outside combat, a bench unit at any time. A drag that
    // starts on any other tile picks up nothing.
    const bool pickUp = _isDraggingMouse && ((from == Category::Player && !_gameManager->InCombat()) ||
                                             from == Category::Bench);
    if (pickUp) {
      // DragPawn takes its arguments by value, so they survive the clearing of the clicked unit
      // inside CloseStatsWindow.
      DragPawn(_pawnClickedOn, _tileClickedOn);
      ClearClickedPawn();
      return;
    }
    if (releasedThisFrame()) OpenStatsWindow();
  }

  if (!_pawnBeingDragged) return;
  _userInterface->TrashPanel().Open();
  SendPawnToMousePosition();
  if (!releasedThisFrame()) return;
  // The unit stays in the hand until the move is carried out; Drop then ends the drag.
  AskDrop();
}

// Writes the drop down as plain tile kinds and ids, which a replay can resolve again. The trash
// wins over a hovered tile, and 0, 0 stands for no target.
void PawnDragManager::AskDrop() {
  const auto from = static_cast<std::int32_t>(_tileDraggedFrom->TileType());
  const std::int32_t id = _tileDraggedFrom->Id();
  if (_hoveredOnTrash)
    makeBattleMove(BattleMove::Sell, {from, id});
  else if (!_tileHoveredOver)
    makeBattleMove(BattleMove::Drop, {from, id, 0, 0});
  else
    makeBattleMove(BattleMove::Drop,
                   {from, id, static_cast<std::int32_t>(_tileHoveredOver->TileType()), _tileHoveredOver->Id()});
}

// Carries out a drop or sale by filling in the drag fields as if the pointer had just released the
// unit. A source tile that is empty or missing moves nothing, but the drag in progress still ends.
// The pointer's own hover state is saved first and put back last, because a recorded move must not
// change what the pointer is over.
void PawnDragManager::Drop(ChessBoardTile* from, ChessBoardTile* to, bool sell) {
  const engine::Ref<ChessBoardTile> hovered = _tileHoveredOver;
  const bool overTrash = _hoveredOnTrash;
  if (from && from->HasActivePawn()) {
    _pawnBeingDragged = from->ActivePawn();
    _pawnTransform = &_pawnBeingDragged->transform();
    _tileDraggedFrom = from;
    _tileHoveredOver = to;
    _hoveredOnTrash = sell;
    ResolveDrop();
  }
  Clear();
  // Hovering is the pointer's, whatever the move said.
  _tileHoveredOver = hovered;
  _hoveredOnTrash = overTrash;
}

// Chooses by the kinds of the two tiles. Board to bench and, outside combat, bench to board change
// the army as well as the tiles; within one area units only trade places. Whatever fits no case
// goes back to its tile.
void PawnDragManager::ResolveDrop() {
  const Category from = _tileDraggedFrom->TileType();
  if (_hoveredOnTrash) {
    SellDraggedPawn(from == Category::Player);
    return;
  }
  if (!_tileHoveredOver) {
    SendPawnBack();
    return;
  }
  const Category to = _tileHoveredOver->TileType();
  // Id and kind must both match, since an id alone does not tell a bench tile from a board tile.
  const bool sameTile = _tileHoveredOver->Id() == _tileDraggedFrom->Id() && to == from;
  if (to == Category::Bench && from == Category::Player) {
    // The army is updated before the swap, because the sync takes the hovered tile's occupant for
    // the displaced unit. After the swap it would find the dragged one there.
    SyncArmyChangesFromBoard();
    SwapPawnsWithComboCheck();
  } else if (to == Category::Player && from == Category::Bench && !_gameManager->InCombat()) {
    // Held here because the swap puts another unit on this tile. The displaced unit ends up on the
    // bench, where it may complete a set of copies.
    const engine::Ref<engine::GameObject> displaced = _tileHoveredOver->ActivePawn();
    SyncArmyChangesFromBench();
    SwapPawns();
    if (displaced) _benchManagerScript->CheckForCombination(statsOf(displaced));
  } else if ((to == Category::Player && from == Category::Player) || (to == Category::Bench && from == Category::Bench)) {
    if (sameTile)
      SendPawnBack();
    else
      SwapPawns();
  } else {
    SendPawnBack();
  }
}

bool PawnDragManager::pointerOverInterface() {
  return engine::Picking::pick(engine::Input::mousePosition()).ui;
}

void PawnDragManager::OpenStatsWindow() {
  _userInterface->StatsPanel().Open();
  _statsPanelScript->DisplayNewPawnStats(_pawnClickedOn);
  // Without this the same click would still be pending in the next frame.
  ClearClickedPawn();
}

void PawnDragManager::CloseStatsWindow() {
  _userInterface->StatsPanel().Close();
  _statsPanelScript->StopStatTick();
  ClearClickedPawn();
}

// Only notes the unit and its tile; update decides later whether this becomes a tap or a drag.
// Clicks during a replay are dropped.
void PawnDragManager::ClickPawn(engine::Ref<engine::GameObject> pawn, engine::Ref<ChessBoardTile> tileScript) {
  if (engine::RunLog::current().playing()) return;
  _pawnClickedOn = pawn;
  _tileClickedOn = tileScript;
}

void PawnDragManager::ClearClickedPawn() {
  _pawnClickedOn.reset();
  _tileClickedOn.reset();
}

bool PawnDragManager::IsClickedOnPawn() const { return static_cast<bool>(_pawnClickedOn); }

void PawnDragManager::DragPawn(engine::Ref<engine::GameObject> pawn, engine::Ref<ChessBoardTile> tileScript) {
  _pawnBeingDragged = pawn;
  _pawnTransform = &pawn->transform();
  _tileDraggedFrom = tileScript;
  CloseStatsWindow();
}

bool PawnDragManager::IsDraggingPawn() const { return static_cast<bool>(_pawnBeingDragged); }

void PawnDragManager::SetHoveredTile(engine::Ref<ChessBoardTile> tileScript) { _tileHoveredOver = tileScript; }

// Every drag ends here, also one cut short by the round start.
void PawnDragManager::Clear() {
  // The hover fields are left alone, as they follow the pointer and not the drag.
  _userInterface->TrashPanel().Close();
  _tileDraggedFrom.reset();
  _pawnBeingDragged.reset();
  _pawnTransform.reset();
}

void PawnDragManager::SendPawnToMousePosition() {
  // Along the board, just above it, so that the unit keeps its size over the
  // tile it is aimed at instead of looming towards the camera.
  const engine::Ray ray = _myCamera->screenPointToRay(engine::Input::mousePosition());
  const float height = _tileDraggedFrom->transform().position().y + DragLift;
  // This point at a fixed depth is used when the ray runs level or upwards and would not meet the
  // board. Otherwise the next line finds where the ray crosses the drag height: from height 10
  // down to 1 with a slope of -0.5 the factor is (1 - 10) / -0.5 = 18.
  glm::vec3 target = _myCamera->screenToWorldPoint(glm::vec3(engine::Input::mousePosition(), DragDepth));
  if (ray.direction.y < -1e-4f) target = ray.origin + ray.direction * ((height - ray.origin.y) / ray.direction.y);
  // Capped at 1 so that a long frame lands on the target instead of passing it: a product of 1.5
  // becomes 1.
  const float step = std::min(1.0f, engine::Time::deltaTime() * FollowRate);
  _pawnTransform->setPosition(glm::mix(_pawnTransform->position(), target, step));
}

// The unit never left its tile's roster during the drag, so placing it back is enough.
void PawnDragManager::SendPawnBack() {
  _tileDraggedFrom->ChangePawnOutOfCombat(_pawnBeingDragged);
  Clear();
}

// The source tile takes the target's occupant first, since the second call replaces it. An empty
// target simply leaves the source empty. The report must precede Clear, which lets go of the
// dragged unit.
void PawnDragManager::SwapPawns() {
  _tileDraggedFrom->ChangePawnOutOfCombat(_tileHoveredOver->ActivePawn());
  _tileHoveredOver->ChangePawnOutOfCombat(_pawnBeingDragged);
  BattleFeedback::Report(BattleCue::Placement, _pawnBeingDragged.get());
  Clear();
}

void PawnDragManager::SwapPawnsWithComboCheck() {
  const engine::Ref<engine::GameObject> dragged = _pawnBeingDragged;
  _tileDraggedFrom->ChangePawnOutOfCombat(_tileHoveredOver->ActivePawn());
  _tileHoveredOver->ChangePawnOutOfCombat(dragged);
  BattleFeedback::Report(BattleCue::Placement, dragged.get());
  // Checked once both tiles hold their new units, so the unit just benched counts among the
  // copies.
  _benchManagerScript->CheckForCombination(statsOf(dragged));
  Clear();
}

// For a move from bench to board: the unit already on the target leaves the army before the
// dragged one joins, so both are not counted at once. On an empty tile the army just grows by one.
void PawnDragManager::SyncArmyChangesFromBench() {
  if (_tileHoveredOver->HasActivePawn()) {
    const engine::Ref<engine::GameObject> displaced = _tileHoveredOver->ActivePawn();
    _armyManangerScript->RemoveActivePawnFromPlayerRoster(displaced);
    _synergyManagerScript->PawnOutOfPlay(statsOf(displaced));
  }
  _armyManangerScript->AddActivePawnToPlayerRoster(_pawnBeingDragged);
  _synergyManagerScript->PawnInPlay(statsOf(_pawnBeingDragged));
}

// The reverse move: a bench unit on the target tile takes the dragged unit's place in the army.
// With an empty bench tile the army loses one unit.
void PawnDragManager::SyncArmyChangesFromBoard() {
  if (_tileHoveredOver->HasActivePawn()) {
    const engine::Ref<engine::GameObject> displaced = _tileHoveredOver->ActivePawn();
    _armyManangerScript->AddActivePawnToPlayerRoster(displaced);
    _synergyManagerScript->PawnInPlay(statsOf(displaced));
  }
  _armyManangerScript->RemoveActivePawnFromPlayerRoster(_pawnBeingDragged);
  _synergyManagerScript->PawnOutOfPlay(statsOf(_pawnBeingDragged));
}

// A bench unit is not in the active army, so that removal is skipped, and PawnSold is told where
// the unit came from. The worth is paid out before SelfDestruct, while the unit's status can still
// be read.
void PawnDragManager::SellDraggedPawn(bool draggedFromBoard) {
  const engine::Ref<engine::GameObject> unit = _pawnBeingDragged;
  if (draggedFromBoard) _armyManangerScript->RemoveActivePawnFromPlayerRoster(unit);
  _synergyManagerScript->PawnSold(statsOf(unit), draggedFromBoard);
  _armyManangerScript->RemovePawnFromTotalPlayerRoster(unit);
  Status& status = UnitPart<Status>(unit);
  BattleFeedback::Report(BattleCue::Sale, unit.get());
  _goldManagerScript->GainGold(status.GoldWorth());
  status.SelfDestruct();
  Clear();
}

}  // namespace Ormund
