#pragma once
// A simple player for whole runs of the board game, headless: it takes an
// offer when one is shown, otherwise places a random piece from the box on a
// random free cell, otherwise rings the bell. It answers the panels too. It
// plays as a player does, through moves, and draws its choices from its own
// generator, so that a record of its runs replays them.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "board_game/board_moves.h"
#include "board_game/chess.h"
#include "board_game/draw_machine.h"
#include "board_game/enemy.h"
#include "board_game/game_mgr.h"
#include "board_game/ui_show.h"
#include "engine/loop/engine.h"

namespace board_tests {

class BoardBot {
 public:
  explicit BoardBot(engine::Engine& engine, std::uint64_t seed = 1) : engine_(engine), choices_(seed) {}

  int years = 0;
  int wins = 0;
  int losses = 0;
  int placements = 0;
  int offersTaken = 0;
  long frames = 0;

  // One action, then the frames it takes to play out.
  void step() {
    using namespace Ormund;
    UIShow& display = *UIShow::Instance();
    if (display.MainPanel->activeSelf()) {
      makeBoardMove(BoardMove::Start);
      advance(30);
      return;
    }
    if (display.VectoryPanel->activeSelf()) {
      ++wins;
      makeBoardMove(BoardMove::NextRun);
      advance(30);
      return;
    }
    if (display.GameOverPanel->activeSelf()) {
      ++losses;
      makeBoardMove(BoardMove::PlayAgain);
      advance(30);
      return;
    }
    if (RewardCtr* slot = offeredSlot()) {
      ++offersTaken;
      slot->onPointerDown({});
      advance(45);
      return;
    }
    GameMgr& game = *GameMgr::Instance();
    std::vector<NodeCtr*> free = freeCells();
    if (!game.AllPrepareChess.empty() && !free.empty()) {
      ++placements;
      pick(game.AllPrepareChess)->onPointerDown({});
      advance(1);
      if (game.state == GameState::SelectedChess) pick(free)->onPointerDown({});
      advance(6);
      return;
    }
    // The bell itself would ask first when the box still holds pieces: the bot has decided.
    ++years;
    makeBoardMove(BoardMove::Bell);
    advance(21 + 6 * static_cast<int>(game.AllOnTheChessboardChess.size()) + 45);
  }

  void advance(int n) {
    engine_.stepFrames(n);
    frames += n;
  }

  // Every cell of the region, so that the board is as large as it gets.
  static void fillBoard() {
    auto& board = *Ormund::CheckerboardCTR::Instance();
    while (!board.CanGenerateNodesPositon_Map.empty()) board.GenerateNode();
  }

  // The whole region grown and a piece on every cell, with the box full and
  // `spare` pieces left in the urn: the board of a long run. Only pieces
  // that leave the others where they are take cells, so that it ends full.
  void takeEveryCell(int spare) {
    using namespace Ormund;
    fillBoard();
    GameMgr& game = *GameMgr::Instance();
    std::vector<engine::GameObject*> kinds;
    for (auto& kind : game.AllChessPrefab)
      if (keepsOthers(*kind->getComponent<ChessCtr>())) kinds.push_back(kind.get());
    const std::size_t wanted = freeCells().size() + game.AllPrepareGrid.size() + static_cast<std::size_t>(spare);
    for (std::size_t i = 0; game.AllDrawChessPile.size() + game.AllPrepareChess.size() < wanted; ++i)
      engine::instantiate(*kinds.at(i % kinds.size())).getComponent<ChessCtr>()->settlement();
    // Bounded: pieces that would take others stay in the box.
    for (int round = 0; round < 20 && !freeCells().empty(); ++round) {
      game.DrawChess(static_cast<int>(game.AllPrepareGrid.size()));
      advance(60);
      for (bool placed = true; placed && !freeCells().empty();) {
        placed = false;
        for (auto& piece : ChessList(game.AllPrepareChess)) {
          if (!piece || !keepsOthers(*piece) || freeCells().empty()) continue;
          piece->onPointerDown({});
          advance(1);
          if (game.state == GameState::SelectedChess) freeCells().front()->onPointerDown({});
          advance(6);
          placed = true;
        }
      }
    }
    if (game.FindEmptyPrepareGrid() >= 0) game.DrawChess(static_cast<int>(game.AllPrepareGrid.size()));
    advance(60);
  }

 private:
  static Ormund::RewardCtr* offeredSlot() {
    for (auto& slot : Ormund::DrawCtr::Instance()->rewardCtrs)
      if (slot && !slot->IsEmpty && slot->Reward) return slot.get();
    return nullptr;
  }
  // A piece whose skills neither take other pieces nor move them off the board.
  static bool keepsOthers(const Ormund::ChessCtr& piece) {
    using Ormund::SkillType;
    for (SkillType taking : {SkillType::Skill1, SkillType::Skill4, SkillType::Skill5, SkillType::Skill7,
                             SkillType::Skill8, SkillType::Skill9})
      if (Ormund::HasSkill(piece.skillType, taking)) return false;
    return true;
  }
  static std::vector<Ormund::NodeCtr*> freeCells() {
    std::vector<Ormund::NodeCtr*> free;
    for (auto& node : Ormund::CheckerboardCTR::Instance()->AllNodes)
      if (node && node->State == Ormund::NodeState::Empty) free.push_back(node.get());
    return free;
  }
  template <class List>
  const typename List::value_type& pick(const List& list) {
    return list.at(static_cast<std::size_t>(choices_() % list.size()));
  }

  engine::Engine& engine_;
  std::mt19937_64 choices_;
};

}  // namespace board_tests
