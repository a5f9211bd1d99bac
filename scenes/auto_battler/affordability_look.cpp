/*
 * Each frame compares the player's gold with the cost of the reroll, the experience purchase and
 * every shop card, and sets tints to match. Only looks are written: a button's own tints colour
 * its face, and the walk over its children colours the other parts. Nothing happens until all four
 * managers exist.
 */
#include "scenes/auto_battler/affordability_look.h"

#include "auto_battler/experience_manager.h"
#include "auto_battler/game_manager.h"
#include "auto_battler/gold_manager.h"
#include "auto_battler/shop_slot.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"

namespace Ormund::battle_scene {

namespace {

// Also serves as the mark that looksAffordable() compares with, so a button whose normalTint is
// set to this value elsewhere would read as too dear.
const glm::vec4 kDimmed{0.5f, 0.5f, 0.5f, 1.0f};

// Every frame, so without making a list.
void tintParts(const engine::Transform& at, const engine::Graphic* face, glm::vec4 tint) {
  // A hidden branch is skipped whole and keeps its old tints until an update finds it active
  // again.
  if (!at.gameObject().activeInHierarchy()) return;
  for (const auto& c : at.gameObject().components())
    if (engine::Graphic* part = engine::asGraphic(*c); part && part != face) part->tint = tint;
  for (const engine::Transform* child : at.children()) tintParts(*child, face, tint);
}

void look(engine::Button* button, bool affordable) {
  if (!button) return;
  button->normalTint = affordable ? glm::vec4(1.0f) : kDimmed;
  // The dimmed colour is used for hovering too, so a button that is too dear does not light up
  // under the pointer.
  button->highlightedTint = affordable ? glm::vec4(1.15f, 1.15f, 1.15f, 1.0f) : kDimmed;
  // The rest of a card (its name band, icon and texts) dims with it.
  tintParts(button->transform(), button->targetGraphic.get(), affordable ? glm::vec4(1.0f) : kDimmed);
}

}  // namespace

bool AffordabilityLook::looksAffordable(const engine::Button& button) { return button.normalTint != kDimmed; }

void AffordabilityLook::update() {
  GoldManager* gold = GoldManager::Instance();
  GameManager* game = GameManager::Instance();
  ExperienceManager* experience = ExperienceManager::Instance();
  UserInterfaceManager* ui = UserInterfaceManager::Instance();
  if (!gold || !game || !experience || !ui) return;
  const int have = gold->CurrentGold();
  look(reroll.get(), have >= game->RerollCost());
  // Exactly enough gold is enough, but at the highest level the button dims however much gold
  // there is.
  look(buyExperience.get(), have >= experienceCost && experience->CurrentLevel() < experience->MaxLevel());
  // A slot without a pawn has nothing to pay for and is shown undimmed.
  for (const engine::Ref<ShopSlot>& slot : ui->ShopSlots())
    if (slot) look(slot->myButton.get(), !slot->Pawn() || have >= slot->GoldCost());
}

}  // namespace Ormund::battle_scene
