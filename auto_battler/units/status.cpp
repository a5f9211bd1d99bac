/*
 * Takes a unit through combat, reset and removal by flipping its flags and handing the work to the
 * components that awake looks up, which the later calls then use unchecked.
 */
#include "auto_battler/units/status.h"

#include "auto_battler/scene_lookup.h"
#include "auto_battler/army_manager.h"
#include "auto_battler/chess_board_tile.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "auto_battler/units/component_lookup.h"
#include "auto_battler/units/health_and_mana.h"
#include "auto_battler/units/health_bar.h"
#include "auto_battler/units/home_base.h"
#include "auto_battler/units/movement.h"
#include "auto_battler/units/targeting.h"

namespace Ormund {

void Status::awake() {
  _armyManagerScript = TakeSingleton<ArmyManager>();
  TakeSiblingComponent(*this, _targetingScript, "Targeting");
  TakeSiblingComponent(*this, _movementScript, "Movement");
  TakeSiblingComponent(*this, _homeBaseScript, "HomeBase");
  TakeSiblingComponent(*this, _healthAndManaScript, "HealthAndMana");
  _isDead = false;
  _isPlayer = false;
  _inCombat = false;
}

void Status::BeginCombat() {
  _inCombat = true;
  // Cleared before the search, since a target found out of range makes Targeting request a step
  // within the same call.
  _movementScript->ResetPreviousTiles();
  _targetingScript->SearchForNewTarget();
}

void Status::EndCombat() { _inCombat = false; }

void Status::ResetPawnAfterCombat() {
  _isDead = false;
  _armyManagerScript->AddActivePawnToPlayerRoster(gameObject());
  _homeBaseScript->SendToHomeBase();
  _healthAndManaScript->ResetHealthAndMana();
  gameObject().setActive(true);
}

void Status::SelfDestruct() {
  // The bar has its own game object, so it is destroyed separately, and the tile gives up its pawn
  // before the unit goes.
  if (const engine::Ref<HealthBar>& bar = _healthAndManaScript->HealthBarScript()) engine::destroy(bar->gameObject());
  if (const engine::Ref<ChessBoardTile>& tile = _movementScript->CurrentTile()) tile->ClearActivePawn();
  engine::destroy(gameObject());
}

}  // namespace Ormund
