/*
 * Places the effect's start point on the last piece in the board list and then launches it; an
 * empty list or null last piece launches nothing.
 */
#include "scenes/main/spirit_flight.h"

#include "board_game/chess.h"
#include "board_game/game_mgr.h"

namespace Ormund::main_scene {

void SpiritFlight::Fly() {
  auto& board = GameMgr::Instance()->AllOnTheChessboardChess;
  if (board.empty() || !board.back()) return;
  BulletMgr* tokens = BulletMgr::Instance();
  tokens->StartPositon->setPosition(board.back()->transform().position());
  tokens->GenerateIntegralEffects();
}

}  // namespace Ormund::main_scene
