/*
 * Remembers a unit's tile and hands the unit's game object to it on SendToHomeBase, so SetHomeBase
 * must be called first.
 */
#include "units/home_base.h"

#include "auto_battler/chess_board_tile.h"
#include "units/component_lookup.h"
#include "units/movement.h"

namespace Ormund {

void HomeBase::awake() {
  TakeSiblingComponent(*this, _movementScript, "Movement");
}

void HomeBase::SetHomeBase(engine::Ref<ChessBoardTile> tileScript) { _tileScript = tileScript; }

void HomeBase::SendToHomeBase() { _tileScript->ChangePawnOutOfCombat(gameObject()); }

}  // namespace Ormund
