#include "scenes/main/level_hint.h"

#include "board_game/life_attributes.h"
#include "board_game/ui_show.h"

namespace Ormund {

void LevelHint::onPointerEnter(const engine::PointerEvent&) {
  if (!PlayerAttributes::PA) return;
  const std::vector<Level_Info>& tiers = PlayerAttributes::PA->AllLevel_Info;
  // Two levels a line; a level starts where the one before it ends.
  std::string text = "【境界】起始灵力";
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    text += i % 2 == 0 ? "\n" : "　";
    text += tiers[i].Name + " " + std::to_string(i == 0 ? 0 : tiers[i - 1].Uplimit);
  }
  UIShow::Instance()->SetDesc(text);
}

}  // namespace Ormund
