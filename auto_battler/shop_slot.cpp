/*
 * Fills one shop card from a unit's data asset and turns a press on it into a purchase. Setup and
 * Clear switch the card between offered and empty, with _pawn as the mark: while it is null, both
 * AskPurchase and OnPurchase do nothing. A press only sends the slot's index as a Buy move;
 * OnPurchase then takes the gold, puts the unit on the bench and empties the card. Colour and
 * price both follow from the unit's quality alone.
 */
#include "auto_battler/shop_slot.h"

#include <algorithm>

#include "auto_battler/battle_feedback.h"
#include "auto_battler/battle_moves.h"
#include "auto_battler/bench_manager.h"
#include "auto_battler/gold_manager.h"
#include "auto_battler/scene_lookup.h"
#include "auto_battler/user_interface_manager.h"
#include "services/notice/notice.h"

namespace Ormund {

void ShopSlot::awake() {
  const std::string where = gameObject().name() + ". Please set it on the shop slot template.";
  if (!_icon) engine::Log::error("No Icon image reference set in the ShopSlot script on the " + where);
  if (!_name) engine::Log::error("No Name text reference set in the ShopSlot script on the " + where);
  if (!_originClass) engine::Log::error("No OriginClass text reference set in the ShopSlot script on the " + where);
  if (!_goldCostText) engine::Log::error("No Gold Cost text reference set in the ShopSlot script on the " + where);
  _benchManagerScript = TakeSingleton<BenchManager>();
  _goldManagerScript = TakeSingleton<GoldManager>();
  myButton = getComponent<engine::Button>();
  if (myButton) myButton->onClick.addListener(*this, &ShopSlot::AskPurchase);
}

void ShopSlot::Setup(PawnStatsPtr pawn) {
  _pawn = pawn;
  _icon->sprite = pawn->icon;
  _icon->color.a = 1.0f;
  _name->text = pawn->name;
  _name->color = QualityColor(pawn->pawnQuality);
  for (const auto& mark : _qualityMarks)
    if (mark) mark->color = QualityColor(pawn->pawnQuality);
  _goldCost = QualityCost(pawn->pawnQuality);
  _goldCostText->text = std::to_string(_goldCost);
  // Each name is followed by a space, so an orc warrior reads "Orc Warrior " with one space left
  // at the end.
  std::string originClass;
  for (auto origin : pawn->origins) originClass += ToString(origin) + " ";
  for (auto pawnClass : pawn->classes) originClass += ToString(pawnClass) + " ";
  _originClass->text = originClass;
}

void ShopSlot::Clear() {
  _pawn.reset();
  _icon->sprite.reset();
  // An image without a sprite would show as a plain square.
  _icon->color.a = 0.0f;
  _name->text.clear();
  _originClass->text.clear();
  _goldCostText->text.clear();
  _goldCost = 0;
  // Only the alpha is touched; the next Setup assigns a whole colour with alpha 1, which brings
  // the marks back.
  for (const auto& mark : _qualityMarks)
    if (mark) mark->color.a = 0.0f;
}

void ShopSlot::AskPurchase() {
  if (!_pawn) return;
  // The move carries the slot's position in the interface's list, so the third slot sends 2. A
  // slot that isn't in the list sends nothing.
  const auto& slots = UserInterfaceManager::Instance()->ShopSlots();
  const auto at = std::find(slots.begin(), slots.end(), engine::Ref<ShopSlot>(this));
  if (at != slots.end()) makeBattleMove(BattleMove::Buy, {static_cast<std::int32_t>(at - slots.begin())});
}

void ShopSlot::OnPurchase() {
  // Tested again because the card can be emptied between the press and the step: of two quick
  // presses on one offer, the second finds no unit left.
  if (!_pawn) return;
  if (_benchManagerScript->BenchHasSpace()) {
    if (!_goldManagerScript->SpendGold(_goldCost)) {
      services::Notice::show("You do not have enough gold!");
      return;
    }
    if (_benchManagerScript->AddNewPawnToBench(_pawn, _goldCost)) {
      BattleFeedback::Report(BattleCue::Purchase);
      // Comes after the bench call, because it drops the unit and resets _goldCost to 0.
      Clear();
      return;
    }
  }
  services::Notice::show("Player bench is full!");
}

glm::vec4 ShopSlot::QualityColor(PawnStats::PawnQuality quality) { return QualityColorOf(quality); }

glm::vec4 QualityColorOf(PawnStats::PawnQuality quality) {
  // Turns channels of 0 to 255 into the 0 to 1 range with full alpha: 77 becomes about 0.30.
  constexpr auto rgb = [](float r, float g, float b) { return glm::vec4(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); };
  switch (quality) {
    case PawnStats::PawnQuality::Common:
      return rgb(255, 255, 255);
    case PawnStats::PawnQuality::Uncommon:
      return rgb(77, 255, 0);
    // Rare (0, 81, 255) and epic (191, 0, 255) are too dark for a name on the
    // card's slate, where a tall screen puts it (2.3:1 and 2.9:1); each keeps
    // its hue and is lightened just enough to read at 4.5:1.
    case PawnStats::PawnQuality::Rare:
      return rgb(99, 149, 255);
    case PawnStats::PawnQuality::Epic:
      return rgb(217, 102, 255);
    case PawnStats::PawnQuality::Legendary:
      return rgb(255, 149, 0);
  }
  // Reached only by a value outside the enumeration, which ToString gives as a number; the colour
  // then falls back to white.
  engine::Log::error(
      "We were passed a quality that has not been defined in the QualityColor method on the ShopSlot script. Please "
      "assign a case for the " +
      ToString(quality) + " quality.");
  return {1.0f, 1.0f, 1.0f, 1.0f};
}

std::int32_t ShopSlot::QualityCost(PawnStats::PawnQuality quality) {
  switch (quality) {
    case PawnStats::PawnQuality::Common:
      return 1;
    case PawnStats::PawnQuality::Uncommon:
      return 2;
    case PawnStats::PawnQuality::Rare:
      return 3;
    case PawnStats::PawnQuality::Epic:
      return 4;
    case PawnStats::PawnQuality::Legendary:
      return 5;
  }
  engine::Log::error(
      "We were passed a quality that has not been defined in the QualityCost method on the ShopSlot script. Please "
      "assign a case for the " +
      ToString(quality) + " quality.");
  // Falls back to the common price, so an unknown quality is not free.
  return 1;
}

}  // namespace Ormund
