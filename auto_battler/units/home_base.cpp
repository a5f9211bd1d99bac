/*
 * Stores a tile for the unit and later asks that tile to take it back.
 */
#include "auto_battler/units/home_base.h"

#include "auto_battler/chess_board_tile.h"
#include "auto_battler/units/component_lookup.h"
#include "auto_battler/units/movement.h"

namespace Ormund {

void HomeBase::awake() {
  TakeSiblingComponent(*this, _movementScript, "Movement");
}

void HomeBase::SetHomeBase(engine::Ref<ChessBoardTile> tileScript) { _tileScript = tileScript; }

// SetHomeBase must have supplied a tile first, since the reference is used unchecked.
void HomeBase::SendToHomeBase() { _tileScript->ChangePawnOutOfCombat(gameObject()); }

}  // namespace Ormund
