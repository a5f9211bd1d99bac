#include "auto_battler/trash_manager.h"

#include "auto_battler/pawn_drag_manager.h"
#include "auto_battler/scene_lookup.h"
#include "auto_battler/units/status.h"

namespace Ormund {

void TrashManager::awake() {
  myImage = getComponent<engine::Image>();
  _pawnDragScript = TakeSingleton<PawnDragManager>();
  normalColor = glm::vec4(1.0f);
}

void TrashManager::update() {
  if (!label || !_pawnDragScript) return;
  const engine::Ref<engine::GameObject> dragged = _pawnDragScript->PawnBeingDragged();
  const Status* status = dragged ? dragged->getComponent<Status>() : nullptr;
  if (status)
    label->text = priceText + std::to_string(status->GoldWorth()) + priceUnit;
  else
    label->text = idleText;  // copied into the text's own buffer: no allocation while nothing is dragged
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
