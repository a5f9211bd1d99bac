/*
 * Carries out the skills of a piece and builds their description. Skill() tests the flags in turn,
 * so a piece with several runs them one after another; effects that spread over the board continue
 * in routines, which handle one group of cells every 0.1 s. Gains go through SetHp() and removals
 * through GameMgr, which keeps the board list in step. variation() is where a piece can pick up
 * further flags.
 */
#include <array>

#include "board_game/chess.h"
#include "board_game/game_mgr.h"
#include "board_game/ui_show.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"

namespace Ormund {

namespace {
constexpr glm::vec2 kFront{0, -1}, kBack{0, 1};

// The sign is turned because SetHp() takes the amount to subtract.
void gain(ChessCtr& chess, int amount) { chess.SetHp(-amount); }
void shatter(ChessCtr& chess) { GameMgr::Instance()->Delect(chess); }
}  // namespace

void ChessCtr::Skill(NodeCtr& node) {
  GameMgr* game = GameMgr::Instance();
  CheckerboardCTR* board = CheckerboardCTR::Instance();
  // The routines below outlive this call, so they are given a reference object of their own rather
  // than the parameter.
  engine::Ref<NodeCtr> cell(node);

  if (HasSkill(skillType, SkillType::Skill0)) startRoutine("Skill_IE", Skill_IE(cell));

  if (HasSkill(skillType, SkillType::Skill1)) {
    ChessList front = board->GetAdjacentChesses(node, kFront);
    // Rolled before the test for a piece in front, so a random number is used up even when there
    // is no target.
    int roll = engine::Random::range(0, 100);
    if (!front.empty() && front.front()) {
      // 81 chances in 100: the game has always played so, and its description says so.
      if (roll <= 80) {
        shatter(*front.front());
        // Adding its own Hp doubles it: 4 becomes 8.
        gain(*this, Hp);
        UIShow::Instance()->SetDesc("残忍。。。");
      } else {
        UIShow::Instance()->SetDesc("可惜。。。");
        shatter(*this);
      }
    }
  }

  if (HasSkill(skillType, SkillType::Skill2)) game->DrawChess(2);

  if (HasSkill(skillType, SkillType::Skill3)) {
    NodeList free = board->GetAdjacentNodes(node);
    if (!free.empty()) {
      engine::GameObject& copy = engine::instantiate(gameObject());
      ChessCtr* twin = copy.getComponent<ChessCtr>();
      // The copy starts out with the original's cell, and has to let go of it before being placed
      // on another.
      twin->Node.reset();
      twin->NoneSkillSetOnOnTheChessboard(*free.front());
    }
  }

  if (HasSkill(skillType, SkillType::Skill4)) {
    ChessList back = board->GetAdjacentChesses(node, kBack);
    if (!back.empty() && back.front()) {
      // Without a free slot in the preparation area the piece behind stays where it is.
      int slot = game->FindEmptyPrepareGrid();
      if (slot >= 0) back.front()->drawChess(slot);
    }
  }

  if (HasSkill(skillType, SkillType::Skill5)) startRoutine("Skill_5", Skill_5(cell));

  // At most Hp - 1, though the description names Hp as the top figure: kept as the game plays.
  if (HasSkill(skillType, SkillType::Skill6)) gain(*this, Hp <= 1 ? 1 : engine::Random::range(1, Hp));

  if (HasSkill(skillType, SkillType::Skill7)) {
    shatter(*this);
    board->GenerateNode();
  }

  if (HasSkill(skillType, SkillType::Skill8)) {
    // Walks a copy, as the board list may change while gains are handed out. This piece is
    // shattered only after the loop.
    ChessList everyone = game->AllOnTheChessboardChess;
    for (auto& chess : everyone)
      if (chess) gain(*chess, 1);
    shatter(*this);
  }

  if (HasSkill(skillType, SkillType::Skill9)) {
    for (auto& neighbour : game->GetChessInRange(node, 1, true, true)) {
      // Equal power is enough, and Hp grows along the way, so order matters: at 5, meeting 5 and
      // then 8 leads to 10 and then 18, but meeting 8 first skips it and ends at 10.
      if (!neighbour || Hp < neighbour->Hp) continue;
      // Must precede the shattering, as it reads the neighbour's Hp.
      gain(*this, neighbour->Hp);
      shatter(*neighbour);
    }
  }
}

engine::Routine ChessCtr::Skill_IE(engine::Ref<NodeCtr> node) {
  CheckerboardCTR* board = CheckerboardCTR::Instance();
  NodeList neighbours = board->GetNodesInRange(*node, 1, true, true);
  std::vector<NodeList> groups = board->GetSortedNodesInRange(neighbours, *node);
  for (auto& group : groups) {
    for (auto& cell : group)
      if (cell && cell->Chess) gain(*cell->Chess, 1);
    co_await engine::wait(0.1);
  }
}

engine::Routine ChessCtr::Skill_5(engine::Ref<NodeCtr> node) {
  CheckerboardCTR* board = CheckerboardCTR::Instance();
  NodeList occupied;
  // The occupied cells are gathered once at the start, so cells filled during the waits are not
  // added.
  for (auto& cell : board->AllNodes)
    if (cell && cell->State == NodeState::NotEmpty) occupied.push_back(cell);
  std::vector<NodeList> groups = board->GetSortedNodesInRange(occupied, *node);
  for (auto& group : groups) {
    for (auto& cell : group) {
      if (!cell) continue;
      ChessCtr* victim = cell->Chess.get();
      if (!victim || victim == this) continue;
      // Paid per victim: three shattered pieces bring 9.
      gain(*this, 3);
      shatter(*victim);
    }
    co_await engine::wait(0.1);
  }
}

void ChessCtr::variation() {
  auto& kinds = GameMgr::Instance()->AllChessPrefab;
  const auto& kind = kinds.at(static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(kinds.size()))));
  SkillType drawn = kind->getComponent<ChessCtr>()->skillType;
  // Compares the whole skill set. An equal draw changes the name alone; a different one also sets
  // Hp to 2, whatever it was.
  if (drawn == skillType) {
    ChessName = "【法宝】";
  } else {
    Hp = 2;
    ChessName = "【上品法宝】";
  }
  // Joins both sets: Skill2 (4) with Skill7 (128) gives 132, and the piece then runs both.
  skillType = skillType | drawn;
  engine::Log::debug(ChessName);
}

std::string ChessCtr::SkillDesc() const {
  const std::string hp = std::to_string(Hp);
  const std::array<std::string, 10> lines = {
      "恩赐：对周围的法器的灵力加+1\n",
      "致命：81%破碎前面法器，灵力加倍。19%破碎\n",
      "水神：抽两个法器\n",
      "移形：在周围复制一个本体\n",
      "太极：后方法器回到木盒\n",
      "月暗：破碎阵眼所有法器,每破碎一个灵力加3\n",
      "野蛮：每次上阵眼灵力加1-" + hp + "\n",
      "自然：生成一个阵眼【破碎】\n",
      "照明：所有的法器灵力加1【破碎】\n",
      "嗜血：破碎上下左右灵力低于" + hp + "的法器，并吸取灵力\n",
  };
  std::string text = ChessName + "\n";
  // The position of a line is its bit number, so the texts must stay in the order of SkillType.
  // Bits from 10 up have no line and are left out.
  for (std::size_t bit = 0; bit < lines.size(); ++bit)
    if (HasSkill(skillType, static_cast<SkillType>(1 << bit))) text += lines[bit];
  return text;
}

}  // namespace Ormund
