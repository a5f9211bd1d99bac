/*
 * Drives the shared desktop tooltip from the shop slot under the pointer. Entering and leaving
 * only set a flag and then run the same update as any other frame, which works out the unit to
 * tell and rewrites the tooltip only when that differs from the one last told.
 */
#include "scenes/auto_battler/offer_tip.h"

#include <cstdio>

#include "auto_battler/shop_slot.h"
#include "auto_battler/user_interface_manager.h"

namespace Ormund::battle_scene {

// The attack time is rounded to two decimals, so 0.5 reads "0.50"; snprintf cuts a longer number
// to the buffer's 15 characters rather than overrun it.
std::string OfferDescription(const PawnStats& kind) {
  char seconds[16];
  std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(kind.baseAttackTime));
  return "Health " + std::to_string(kind.health) + " · Armor " + std::to_string(kind.armor) + "\nDamage " +
         std::to_string(kind.minAttackDamage) + "-" + std::to_string(kind.maxAttackDamage) + " · Range " +
         std::to_string(kind.attackRange) + "\nAttacks every " + seconds + " s · Move Speed " +
         std::to_string(kind.moveSpeed);
}

void OfferTip::onPointerEnter(const engine::PointerEvent&) {
  hovered_ = true;
  update();
}

void OfferTip::onPointerExit(const engine::PointerEvent&) {
  hovered_ = false;
  update();
}

void OfferTip::update() {
  const auto* slot = getComponent<ShopSlot>();
  PawnStatsPtr kind = hovered_ && slot ? slot->Pawn() : nullptr;
  // Compares pointers, not contents, so a resting pointer costs no text building.
  if (kind != told_) tell(kind);
}

void OfferTip::tell(const PawnStatsPtr& kind) {
  told_ = kind;
  UserInterfaceManager* ui = UserInterfaceManager::Instance();
  if (!ui || !ui->TooltipName() || !ui->TooltipText()) return;
  if (!kind) {
    ui->CloseDesktopTooltip();
    return;
  }
  ui->TooltipName()->text = kind->name;
  ui->TooltipText()->text = OfferDescription(*kind);
  ui->TooltipPanelDesktop().Open();
}

}  // namespace Ormund::battle_scene
