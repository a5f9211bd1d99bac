/*
 * Watches the screen's proportions and, when they flip, resizes the panels from their markers and
 * sends them there again.
 */
#include "scenes/auto_battler/panel_snap.h"

#include "engine/core/rect_transform.h"
#include "engine/render/screen.h"

namespace Ormund::battle_scene {
namespace {

// The cast is unchecked: pass only transforms that belong to rectangles.
glm::vec2& Size(engine::Transform& transform) { return static_cast<engine::RectTransform&>(transform).sizeDelta; }

}  // namespace

void PanelSnap::update() {
  const glm::vec2 screen = engine::Screen::size();
  // A square screen counts as wide.
  const int shape = screen.y > screen.x ? 1 : 0;
  if (shape == shape_) return;
  shape_ = shape;
  for (MenuObject* panel : {&ui->ShopMenu(), &ui->TrashPanel(), &ui->StatsPanel(), &ui->TooltipPanelDesktop(),
                            &ui->ArmyCountDisplay(), &ui->WinnerMessagePanel()}) {
    const engine::Ref<engine::Transform>& marker = panel->isActive ? panel->activePosition : panel->hiddenPosition;
    // The size is set here because it is taken from the marker separately from the Open or Close
    // that follows.
    Size(*panel->menuTransform) = Size(*marker);
    if (panel->isActive)
      panel->Open();
    else
      panel->Close();
  }
}

}  // namespace Ormund::battle_scene
