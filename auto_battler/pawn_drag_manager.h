#pragma once
// Arranging the army with the pointer: a press and release shows a unit's
// stats, a press and move picks it up, and the drop moves, swaps or sells it.
#include <glm/glm.hpp>

#include "auto_battler/chess_board_tile.h"
#include "services/singleton/singleton.h"
#include "engine/render/camera.h"

namespace Ormund {

class ArmyManager;
class GameManager;
class GoldManager;
class UserInterfaceManager;
class BenchManager;
class StatsPanel;
class SynergyManager;

class PawnDragManager : public Singleton<PawnDragManager> {
  ENGINE_COMPONENT(PawnDragManager)
 public:
  // Distance from the camera used when the pointer's ray does not come down onto the board, and
  // the default for _zCameraOffset.
  static constexpr float DragDepth = 25.0f;
  // Square of the distance a touch must cover to become a drag, about 7.07 in the units of the
  // touch position.
  static constexpr float DragThresholdSquared = 50.0f;
  // Share of the remaining distance covered per second of frame time; it is capped at the whole
  // distance in one frame.
  static constexpr float FollowRate = 20.0f;
  // How far above its tiles a dragged unit travels.
  static constexpr float DragLift = 1.5f;

  void awake() override;
  void update() override;
  virtual void OpenStatsWindow();
  virtual void CloseStatsWindow();
  virtual void ClickPawn(engine::Ref<engine::GameObject> pawn, engine::Ref<ChessBoardTile> tileScript);
  virtual void ClearClickedPawn();
  virtual bool IsClickedOnPawn() const;
  virtual void DragPawn(engine::Ref<engine::GameObject> pawn, engine::Ref<ChessBoardTile> tileScript);
  virtual bool IsDraggingPawn() const;
  virtual void SetHoveredTile(engine::Ref<ChessBoardTile> tileScript);
  virtual void Clear();
  virtual void SendPawnToMousePosition();
  virtual void SendPawnBack();
  virtual void SwapPawns();
  virtual void SwapPawnsWithComboCheck();
  virtual void SyncArmyChangesFromBench();
  virtual void SyncArmyChangesFromBoard();
  virtual void SellDraggedPawn(bool draggedFromBoard);
  // The unit on `from` dropped on `to` (none: nowhere) or sold; every drag ends here.
  void Drop(ChessBoardTile* from, ChessBoardTile* to, bool sell);

  bool HoveredOnTrash() const { return _hoveredOnTrash; }
  // While this is set, a drop sells the unit even if a tile is hovered too.
  void SetHoveredOnTrash(bool hovered) { _hoveredOnTrash = hovered; }
  engine::Ref<engine::GameObject> PawnClickedOn() const { return _pawnClickedOn; }
  engine::Ref<engine::GameObject> PawnBeingDragged() const { return _pawnBeingDragged; }
  engine::Ref<ChessBoardTile> TileHoveredOver() const { return _tileHoveredOver; }
  engine::Ref<ChessBoardTile> TileDraggedFrom() const { return _tileDraggedFrom; }
  bool IsDraggingMouse() const { return _isDraggingMouse; }
  float ZCameraOffset() const { return _zCameraOffset; }
  void SetZCameraOffset(float offset) { _zCameraOffset = offset; }

  // Lists each engine::Ref field of the class, so a new one has to be added here to be visited.
  void visitRefs(engine::RefVisitor& v) override {
    v(_pawnClickedOn)(_pawnBeingDragged)(_pawnTransform)(_tileClickedOn)(_tileDraggedFrom)(_tileHoveredOver)(
        _myCamera)(_armyManangerScript)(_gameManager)(_goldManagerScript)(_userInterface)(_benchManagerScript)(
        _statsPanelScript)(_synergyManagerScript);
  }

 protected:
  void TrackTouch();
  // The release asks for the drop; it is carried out at the next step.
  void AskDrop();
  void ResolveDrop();
  static bool pointerOverInterface();

  // Set together with _tileClickedOn by ClickPawn and cleared together with it once the press has
  // been used.
  engine::Ref<engine::GameObject> _pawnClickedOn;
  // Not empty means a drag is running; _pawnTransform and _tileDraggedFrom are then set as well.
  engine::Ref<engine::GameObject> _pawnBeingDragged;
  engine::Ref<engine::Transform> _pawnTransform;
  engine::Ref<ChessBoardTile> _tileClickedOn;
  engine::Ref<ChessBoardTile> _tileDraggedFrom;
  // An empty reference means the pointer is over no tile, and a drop then returns the unit.
  engine::Ref<ChessBoardTile> _tileHoveredOver;
  bool _hoveredOnTrash = false;
  // Holds the point where the current touch began; it does not change as the touch moves.
  glm::vec3 _lastMousePosition{0.0f};
  bool _isDraggingMouse = false;
  bool _firstTouchTaken = false;
  float _zCameraOffset = 0.0f;
  engine::Ref<engine::Camera> _myCamera;
  engine::Ref<ArmyManager> _armyManangerScript;
  engine::Ref<GameManager> _gameManager;
  engine::Ref<GoldManager> _goldManagerScript;
  engine::Ref<UserInterfaceManager> _userInterface;
  engine::Ref<BenchManager> _benchManagerScript;
  engine::Ref<StatsPanel> _statsPanelScript;
  engine::Ref<SynergyManager> _synergyManagerScript;
};

}  // namespace Ormund
