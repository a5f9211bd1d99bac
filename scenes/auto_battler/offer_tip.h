#pragma once
// Tells what a shop card's unit is while the pointer rests on the card. A
// finger has no hover, but its press enters the card first, so a player on a
// phone reads the unit before a quick lift buys it.
#include <string>

#include "auto_battler/pawn_stats.h"
#include "engine/core/component.h"

namespace Ormund::battle_scene {

class OfferTip : public engine::Component {
  ENGINE_COMPONENT(OfferTip)
 public:
  void onPointerEnter(const engine::PointerEvent&) override;
  void onPointerExit(const engine::PointerEvent&) override;
  // A card bought or refilled under the pointer tells its new offer, or nothing.
  void update() override;
  bool onlyLooks() const override { return true; }

 private:
  void tell(const PawnStatsPtr& kind);
  bool hovered_ = false;
  PawnStatsPtr told_;
};

// The unit's numbers, a line each, as the tip shows them.
std::string OfferDescription(const PawnStats& kind);

}  // namespace Ormund::battle_scene
