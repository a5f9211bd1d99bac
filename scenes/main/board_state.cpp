/*
 * Turns the running game into one JSON snapshot: run counters, cells, groups of pieces and the
 * panel on show. writeState reads it all from the game's singletons at the moment of the call and
 * keeps nothing between calls, while piece and pieces give a chess piece the same fields wherever
 * it is listed. The game, enemy, board, draw machine and interface must exist before the first
 * call; the player's attributes may still be missing, in which case power reads 0.
 */
#include "scenes/main/board_state.h"

#include "board_game/chess.h"
#include "board_game/draw_machine.h"
#include "board_game/enemy.h"
#include "board_game/game_mgr.h"
#include "board_game/ui_show.h"
#include "engine/core/world.h"
#include "scenes/main/main_parts.h"

namespace Ormund::main_scene {

namespace {

const char* stateName(ChessState state) {
  switch (state) {
    case ChessState::DrawPile: return "DrawPile";
    case ChessState::Prepare: return "Prepare";
    case ChessState::Select: return "Select";
    case ChessState::OnTheChessboard: return "OnTheChessboard";
    case ChessState::Died: return "Died";
    case ChessState::None: return "None";
  }
  // A value that matches none of the cases ends up here, so callers get a valid string whatever
  // the enum holds.
  return "None";
}

nlohmann::json piece(const ChessCtr& chess) {
  return {{"path", chess.gameObject().path()},
          {"hp", chess.Hp},
          {"skills", static_cast<int>(chess.skillType)},
          {"state", stateName(chess.chessState)},
          {"title", chess.ChessName}};
}

// Empty references are skipped, so the array can be shorter than the list and an index here need
// not match one there. With nothing to list the result is [] rather than null.
nlohmann::json pieces(const ChessList& list) {
  nlohmann::json out = nlohmann::json::array();
  for (auto& chess : list)
    if (chess) out.push_back(piece(*chess));
  return out;
}

}  // namespace

void BoardState::writeState(nlohmann::json& state) const {
  GameMgr* game = GameMgr::Instance();
  EnemyCtr* enemy = EnemyCtr::Instance();
  state["year"] = game->NumberrRound;
  state["power"] = PlayerAttributes::PA ? PlayerAttributes::PA->Hp : 0;
  state["difficulty"] = game->difficulty;
  state["attackRound"] = game->AttackRound;
  state["attackToll"] = enemy->Attack_int;
  state["attackNum"] = enemy->AttackNum;
  state["isWin"] = game->IsWin;
  // A piece left in SelectChess counts only while the game is in the SelectedChess state;
  // otherwise null is written. Both arms are wrapped in json because the two sides of ?: need a
  // common type.
  state["selected"] = game->state == GameState::SelectedChess && game->SelectChess
                          ? nlohmann::json(game->SelectChess->gameObject().path())
                          : nlohmann::json(nullptr);
  nlohmann::json cells = nlohmann::json::array();
  for (auto& node : CheckerboardCTR::Instance()->AllNodes)
    if (node)
      cells.push_back({{"path", node->gameObject().path()},
                       {"x", int(node->Position_Map.x)},
                       {"y", int(node->Position_Map.y)},
                       {"empty", node->State == NodeState::Empty}});
  state["cells"] = cells;
  state["pile"] = pieces(game->AllDrawChessPile);
  state["prepare"] = pieces(game->AllPrepareChess);
  state["board"] = pieces(game->AllOnTheChessboardChess);
  nlohmann::json offer = nlohmann::json::array();
  // Slots without a reward are left out. A reward must carry a ChessCtr, since the component is
  // dereferenced directly.
  for (auto& slot : DrawCtr::Instance()->rewardCtrs)
    if (slot && slot->Reward) offer.push_back(piece(*slot->Reward->getComponent<ChessCtr>()));
  state["offer"] = offer;
  UIShow* display = UIShow::Instance();
  // The order decides when several panels are active: main comes before gameOver, and gameOver
  // before victory. Null means that none of the three is up.
  state["panel"] = display->MainPanel->activeSelf()       ? nlohmann::json("main")
                   : display->GameOverPanel->activeSelf() ? nlohmann::json("gameOver")
                   : display->VectoryPanel->activeSelf()  ? nlohmann::json("victory")
                                                          : nlohmann::json(nullptr);
}

void BuildAutomation() { engine::World::current().createObject("Automation").addComponent<BoardState>(); }

}  // namespace Ormund::main_scene
