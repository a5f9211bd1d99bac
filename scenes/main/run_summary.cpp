/*
 * Follows the run's power on every update, whether or not a panel is up, and writes the summary
 * text just for labels that are showing.
 */
#include "scenes/main/run_summary.h"

#include <algorithm>
#include <string>

#include "board_game/game_mgr.h"
#include "board_game/life_attributes.h"
#include "engine/core/game_object.h"

namespace Ormund::main_scene {

void RunSummary::update() {
  const GameMgr* game = GameMgr::Instance();
  if (!game || !PlayerAttributes::PA) return;
  // A new run starts its years again.
  if (game->NumberrRound < lastYear_) best_ = 0;
  lastYear_ = game->NumberrRound;
  best_ = std::max(best_, PlayerAttributes::PA->Hp);
  for (const auto& label : labels) {
    if (!label || !label->gameObject().activeInHierarchy()) continue;
    label->text = "历经" + std::to_string(game->NumberrRound) + "年 · 最高灵力" + std::to_string(best_) + " · 阵上法器" +
                  std::to_string(game->AllOnTheChessboardChess.size()) + "件";
  }
}

}  // namespace Ormund::main_scene
