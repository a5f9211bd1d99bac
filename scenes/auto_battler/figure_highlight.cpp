/*
 * Each update gathers the wanted units from the drag manager and the stats panel, puts out those
 * that were lit but are no longer wanted, and lights the rest. The set is kept in lit_, the only
 * memory of what has to be put out next time.
 */
#include "scenes/auto_battler/figure_highlight.h"

#include <algorithm>

#include "auto_battler/chess_board_tile.h"
#include "auto_battler/pawn_drag_manager.h"
#include "auto_battler/stats_panel.h"
#include "auto_battler/user_interface_manager.h"
#include "scenes/auto_battler/unit_figure.h"

namespace Ormund::battle_scene {

namespace {

// Units can be gone by the time they are to be put out, so an empty reference is passed over.
void light(const engine::Ref<engine::GameObject>& unit, bool on) {
  if (!unit) return;
  if (auto* figure = unit->getComponent<UnitFigure>()) figure->highlight(on);
}

}  // namespace

void FigureHighlight::update() {
  std::vector<engine::Ref<engine::GameObject>> now;
  // The same unit can be hovered over, dragged and shown at once, but is listed once.
  auto add = [&now](const engine::Ref<engine::GameObject>& unit) {
    if (unit && std::find(now.begin(), now.end(), unit) == now.end()) now.push_back(unit);
  };
  if (auto* drag = PawnDragManager::Instance()) {
    if (const auto& tile = drag->TileHoveredOver(); tile && tile->HasActivePawn()) add(tile->ActivePawn());
    add(drag->PawnBeingDragged());
  }
  auto* ui = UserInterfaceManager::Instance();
  auto* stats = StatsPanel::Instance();
  if (ui && stats && ui->StatsPanel().isActive) add(stats->ShownPawn());
  for (const auto& unit : lit_)
    if (std::find(now.begin(), now.end(), unit) == now.end()) light(unit, false);
  for (const auto& unit : now) light(unit, true);
  lit_ = std::move(now);
}

}  // namespace Ormund::battle_scene
