#include "auto_battler/trash_manager.h"

#include "auto_battler/pawn_drag_manager.h"
#include "auto_battler/scene_lookup.h"

namespace Ormund {

void TrashManager::awake() {
  myImage = getComponent<engine::Image>();
  _pawnDragScript = TakeSingleton<PawnDragManager>();
  normalColor = glm::vec4(1.0f);
}

void TrashManager::onPointerEnter(const engine::PointerEvent&) {
  _pawnDragScript->SetHoveredOnTrash(true);
  myImage->color = hoveredColor;
}

void TrashManager::onPointerExit(const engine::PointerEvent&) { startRoutine(DelayedExitTrashPanel()); }

// A release in the frame the pointer left (lifting the finger ends the hover) still sells.
engine::Routine TrashManager::DelayedExitTrashPanel() {
  co_await engine::endOfFrame();
  _pawnDragScript->SetHoveredOnTrash(false);
  myImage->color = normalColor;
}

}  // namespace Ormund
