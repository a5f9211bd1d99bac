/*
 * Turns the player's intentions into recorded moves and carries them out. makeBoardMove changes
 * nothing on the board: it hands a kind and two numbers to the run log. takeBoardMove later reads
 * the kind back and calls the piece, cell, offer slot or screen it belongs to. Because the board
 * may have changed between the two, the helpers look their target up afresh and return false when
 * it is gone, which ends in a logged warning.
 */
#include "board_game/board_moves.h"

#include "board_game/chess.h"
#include "board_game/draw_machine.h"
#include "board_game/enemy.h"
#include "board_game/game_mgr.h"
#include "board_game/ui_show.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/replay/run_log.h"

namespace Ormund {

namespace {

void refused(const engine::Move& move) {
  engine::Log::warning("board game: move " + std::to_string(move.kind) + " (" + std::to_string(move.arg(0)) + ", " +
                       std::to_string(move.arg(1)) + ") does not fit the board; left");
}

bool select(int slot) {
  for (const auto& chess : GameMgr::Instance()->AllPrepareChess)
    if (chess && chess->PG == slot) {
      // A piece in the slot that is already selected still counts as a fit, but is not selected
      // again.
      if (chess->chessState == ChessState::Prepare) GameMgr::Instance()->SelectChess_Method(*chess);
      return true;
    }
  return false;
}

bool place(int x, int y) {
  NodeCtr* cell = CheckerboardCTR::Instance()->NodeAt(glm::vec2(x, y));
  if (!cell) return false;
  cell->place();
  return true;
}

bool take(int slot) {
  auto& slots = DrawCtr::Instance()->rewardCtrs;
  // The range check comes before the cast, since a negative slot would turn into a huge index.
  if (slot < 0 || slot >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(slot)]) return false;
  slots[static_cast<std::size_t>(slot)]->take();
  return true;
}

// The scene's one T does it, if there is one.
template <class T>
bool call(void (T::*method)()) {
  T* one = engine::World::current().findObjectOfType<T>();
  if (one) (one->*method)();
  return one;
}

}  // namespace

void makeBoardMove(BoardMove kind, int a, int b) {
  engine::RunLog::current().make(engine::Move(static_cast<std::uint8_t>(kind), {a, b}));
}

void takeBoardMove(const engine::Move& move) {
  bool fits = true;
  switch (static_cast<BoardMove>(move.kind)) {
    case BoardMove::Start:
      UIShow::Instance()->StartGame();
      break;
    case BoardMove::Select:
      fits = select(move.arg(0));
      break;
    case BoardMove::Place:
      fits = place(move.arg(0), move.arg(1));
      break;
    case BoardMove::Bell:
      fits = call(&SettlementButtonCtr::Ring);
      break;
    case BoardMove::Take:
      fits = take(move.arg(0));
      break;
    case BoardMove::PlayAgain:
      UIShow::Instance()->ResetGame();
      break;
    case BoardMove::ToTitle:
      UIShow::Instance()->Btn_Con();
      break;
    case BoardMove::NextRun:
      fits = call(&VictoryContinue::NextRun);
      break;
    default:
      // The kind is a raw number cast to the enum, so a value outside it lands here and is logged.
      fits = false;
  }
  if (!fits) refused(move);
}

}  // namespace Ormund
