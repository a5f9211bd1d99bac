#pragma once
// The player's moves in the auto-battler. Controls and drops make them; they
// are carried out at the start of the next game step, and a replay carries
// out the recorded ones the same way.
#include <cstdint>

#include "auto_battler/chess_board_tile.h"
#include "engine/replay/move.h"

namespace Ormund {

enum class BattleMove : std::uint8_t {
  Buy = 1,     // the offer in a shop slot: slot
  Reroll,      // a new shop
  BuyXp,       // experience
  StartRound,  // the fight
  Drop,        // the unit on a tile onto another: from kind, from id, to kind, to id (kind None: nowhere)
  Sell,        // the unit on a tile: kind, id
};

// The player makes a move (nothing happens while a replay plays).
void makeBattleMove(BattleMove kind, std::initializer_list<std::int32_t> args = {});
// The tile a move names, or none.
ChessBoardTile* tileOf(ChessBoardTile::TileCategory kind, std::int32_t id);
// Carries a move out; one that no longer fits the game is logged and left.
void takeBattleMove(const engine::Move& move);

}  // namespace Ormund
