#include "scenes/main/run_summary.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "board_game/chess.h"
#include "board_game/game_mgr.h"
#include "board_game/life_attributes.h"
#include "engine/core/game_object.h"
#include "scenes/charts/run_charts.h"
#include "services/settings/run_history.h"

namespace Ormund::main_scene {

namespace {

// A piece is called by its skills (each description line opens with the
// skill's name), or by its title when it has none.
std::string nameOf(const ChessCtr& piece) {
  std::istringstream lines(piece.SkillDesc());
  std::string line, name;
  std::getline(lines, line);  // the title
  while (std::getline(lines, line)) {
    const std::size_t colon = line.find("：");
    if (colon != std::string::npos) name += (name.empty() ? "" : "·") + line.substr(0, colon);
  }
  return name.empty() ? piece.ChessName : name;
}

}  // namespace

void RunSummary::start() {
  PlayerAttributes* player = PlayerAttributes::PA.get();
  if (!player) return;
  engine::Ref<RunSummary> self = this;
  // After the scene's own listeners: the victory test has run, the game-over card is up.
  player->InjuriedEvent.addListener([self] {
    if (self) self->tollTaken();
  });
  player->DiedEvent.addListener([self] {
    if (self) self->end(false);
  });
  player->ChangeBloodEvent.addListener([self] {
    if (self) self->powerChanged();
  });
}

void RunSummary::begin() {
  const GameMgr& game = *GameMgr::Instance();
  runSeen_ = game.RunsStarted;
  yearSeen_ = game.NumberrRound;
  story_ = {};
  story_.difficulty = game.difficulty;
  story_.goal = game.VictoryPower() + 1;
  pieces_.clear();
  best_ = 0;
  lastPower_ = PlayerAttributes::PA ? PlayerAttributes::PA->Hp : 0;
  over_ = false;
}

void RunSummary::update() {
  const GameMgr* game = GameMgr::Instance();
  if (!game || !PlayerAttributes::PA) return;
  if (game->RunsStarted != runSeen_) begin();
  if (over_) return;
  // A bell rung: the year that ended leaves its power, before any toll.
  for (; yearSeen_ < game->NumberrRound; ++yearSeen_)
    if (story_.power.size() < services::kStoryPoints) story_.power.push_back(PlayerAttributes::PA->Hp);
  follow();
}

// Every piece in play: what it began the run with, the most it had, what it has.
void RunSummary::follow() {
  const GameMgr& game = *GameMgr::Instance();
  for (const ChessList* list : {&game.AllDrawChessPile, &game.AllPrepareChess, &game.AllOnTheChessboardChess})
    for (const auto& piece : *list) {
      if (!piece) continue;
      auto known = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& p) { return p.piece == piece; });
      if (known == pieces_.end())
        known = pieces_.insert(pieces_.end(), {piece, piece->Hp, piece->Hp, piece->Hp, piece->skillType,
                                               piece->ChessName, nameOf(*piece)});
      known->peak = std::max(known->peak, piece->Hp);
      known->last = piece->Hp;
      // Named again only when a merge changed it, so that a waiting board allocates nothing.
      if (known->skills != piece->skillType || known->title != piece->ChessName) {
        known->skills = piece->skillType;
        known->title = piece->ChessName;
        known->name = nameOf(*piece);
      }
    }
}

void RunSummary::powerChanged() {
  const GameMgr* game = GameMgr::Instance();
  if (!game || !PlayerAttributes::PA) return;
  lastPower_ = PlayerAttributes::PA->Hp;
  best_ = std::max(best_, lastPower_);
  if (game->IsWin && !over_) end(true);
  show();
}

// Only the enemy takes power from the player, at the end of a year the bell has already counted.
void RunSummary::tollTaken() {
  const GameMgr* game = GameMgr::Instance();
  if (over_ || !game || !PlayerAttributes::PA) return;
  const int amount = lastPower_ - PlayerAttributes::PA->Hp;
  const int year = std::max(1, game->NumberrRound - 1);
  if (story_.tolls.size() < services::kStoryPoints) story_.tolls.push_back({year, amount});
}

void RunSummary::end(bool won) {
  const GameMgr* game = GameMgr::Instance();
  if (over_ || !game || !PlayerAttributes::PA) return;
  if (game->RunsStarted != runSeen_) begin();
  follow();
  over_ = true;
  story_.won = won;
  const int power = PlayerAttributes::PA->Hp;
  if (won) {
    story_.endYear = game->NumberrRound;
    story_.power.resize(std::size_t(std::max(story_.endYear - 1, 0)), story_.power.empty() ? 0 : story_.power.back());
    story_.power.push_back(power);
  } else {
    story_.endYear = story_.tolls.empty() ? std::max(1, game->NumberrRound - 1) : story_.tolls.back().year;
  }
  std::vector<Piece> grown = pieces_;
  std::stable_sort(grown.begin(), grown.end(),
                   [](const Piece& a, const Piece& b) { return a.peak - a.first > b.peak - b.first; });
  for (const Piece& p : grown)
    if (p.peak > p.first && story_.pieces.size() < services::kStoryNames)
      story_.pieces.push_back({p.name, p.peak - p.first, p.last});
  services::RunHistory::add(story_);
  show();
}

void RunSummary::show() {
  const GameMgr* game = GameMgr::Instance();
  if (!game) return;
  for (Card& card : cards) {
    if (!card.panel || !card.panel->activeInHierarchy()) continue;
    if (card.summary)
      card.summary->text = "历经" + std::to_string(game->NumberrRound) + "年 · 最高灵力" + std::to_string(best_) +
                           " · 阵上法器" + std::to_string(game->AllOnTheChessboardChess.size()) + "件";
    if (!over_) continue;
    if (card.ending)
      // A toll is taken as a year ends: a run lost to one ends with that year.
      card.ending->text = story_.won ? "第" + std::to_string(story_.endYear) + "年功德圆满"
                                     : "第" + std::to_string(story_.endYear) + "年末灵力耗尽";
    if (card.pieces) {
      std::string list;
      for (const auto& p : story_.pieces) list += (list.empty() ? "" : "、") + p.name + " +" + std::to_string(p.gained);
      card.pieces->text = list.empty() ? "没有法器增长灵力" : "增长最多：" + list;
    }
    if (card.chart) charts::ShowBoardStory(*card.chart, story_);
  }
}

}  // namespace Ormund::main_scene
