/*
 * Carries the player's actions in the auto-battler as numbered moves: makeBattleMove hands one to
 * the current run log, and takeBattleMove carries one out on the game's managers. A move names a
 * tile by kind and id instead of by pointer, and tileOf finds the tile again. Arguments are
 * checked when the move is taken, and a move that does not fit is logged as a warning.
 */
#include "auto_battler/battle_moves.h"

#include "auto_battler/bench_manager.h"
#include "auto_battler/chess_board_manager.h"
#include "auto_battler/game_manager.h"
#include "auto_battler/pawn_drag_manager.h"
#include "auto_battler/shop_slot.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/platform/log.h"
#include "engine/replay/run_log.h"

namespace Ormund {

namespace {

using Category = ChessBoardTile::TileCategory;

// Numbers outside the range up to Bench become None, so a category added after Bench would be read
// as None too.
Category categoryOf(std::int32_t kind) {
  return kind >= 0 && kind <= static_cast<std::int32_t>(Category::Bench) ? static_cast<Category>(kind) : Category::None;
}

// True means that the slot exists, not that the purchase went through. With five slots, -1 and 5
// are both refused.
bool buy(std::int32_t slot) {
  const auto& slots = UserInterfaceManager::Instance()->ShopSlots();
  if (slot < 0 || slot >= static_cast<std::int32_t>(slots.size()) || !slots[static_cast<std::size_t>(slot)]) return false;
  slots[static_cast<std::size_t>(slot)]->OnPurchase();
  return true;
}

}  // namespace

void makeBattleMove(BattleMove kind, std::initializer_list<std::int32_t> args) {
  engine::RunLog::current().make(engine::Move(static_cast<std::uint8_t>(kind), args));
}

// Bench tiles are matched by id alone, board tiles by id and kind. The result is null when none
// matches.
ChessBoardTile* tileOf(Category kind, std::int32_t id) {
  if (kind == Category::Bench) {
    for (const auto& tile : BenchManager::Instance()->BenchSlotScripts())
      if (tile && tile->Id() == id) return tile.get();
    return nullptr;
  }
  for (const auto& tile : ChessBoardManager::Instance()->ChessBoardTiles())
    if (tile && tile->Id() == id && tile->TileType() == kind) return tile.get();
  return nullptr;
}

void takeBattleMove(const engine::Move& move) {
  GameManager& game = *GameManager::Instance();
  bool fits = true;
  switch (static_cast<BattleMove>(move.kind)) {
    case BattleMove::Buy:
      fits = buy(move.arg(0));
      break;
    case BattleMove::Reroll:
      game.RerollShopSlots();
      break;
    case BattleMove::BuyXp:
      game.PurchaseExperience();
      break;
    case BattleMove::StartRound:
      game.BeginRound();
      break;
    case BattleMove::Drop:
    case BattleMove::Sell: {
      ChessBoardTile* from = tileOf(categoryOf(move.arg(0)), move.arg(1));
      const bool sell = move.kind == static_cast<std::uint8_t>(BattleMove::Sell);
      ChessBoardTile* to = sell ? nullptr : tileOf(categoryOf(move.arg(2)), move.arg(3));
      // A target of kind None is a valid drop onto no tile, and a kind such as 99 counts as None
      // too. A target with a real kind but an unknown id does not fit.
      fits = from && from->HasActivePawn() && (sell || to || categoryOf(move.arg(2)) == Category::None);
      // A drop that no longer fits still ends the drag it came from.
      PawnDragManager::Instance()->Drop(fits ? from : nullptr, to, sell);
      break;
    }
    default:
      fits = false;
  }
  if (!fits)
    engine::Log::warning("auto-battler: move " + std::to_string(move.kind) + " does not fit the game; left");
}

}  // namespace Ormund
