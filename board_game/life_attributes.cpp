/*
 * Applies changes of power and announces them, and for the player turns the total into a tier name
 * and a victory. SetHp() is the entry point: it changes Hp, shows the floating number and then
 * fires the events. Vector() compares the total with the goal held by GameMgr.
 */
#include "board_game/life_attributes.h"

#include "board_game/game_mgr.h"
#include "board_game/ui_show.h"
#include "engine/core/transform.h"
#include "services/effects/floating_numbers.h"

namespace Ormund {

void LifeAttributes::ShowChange(int change) {
  FloatingNumbers* numbers = FloatingNumbers::Find(kNumbersChannel);
  if (!numbers) return;
  // The player's total shows its change beside the power number.
  if (PlayerAttributes::PA && this == &*PlayerAttributes::PA)
    numbers->ShowChangeAtHome(change);
  else
    numbers->ShowChange(transform().position() + glm::vec3(0.0f, 0.45f, 0.0f), change);
}

void LifeAttributes::SetHp(int value) {
  // SetHp(-10) at 20 gives 30 and shows +10. Events fire after this, so listeners read the new
  // total.
  Hp -= value;
  ShowChange(-value);
  if (value > 0) InjuriedEvent.invoke();
  if (value < 0) IncreaseBloodEvent.invoke();
  if (Hp <= 0) DiedEvent.invoke();
  if (Hp == MaxHp) FullBloodEvent.invoke();
  ChangeBloodEvent.invoke();
}

void PlayerAttributes::init() {
  PA->Hp = 0;
  ShowLevel();
}

std::string PlayerAttributes::Level() const {
  // The first limit strictly above Hp wins, so tiers must be listed in rising order. With limits
  // 100 and 300, a power of 99 is the first tier and 100 the second; from 300 on, the last name is
  // kept.
  for (const Level_Info& tier : AllLevel_Info)
    if (tier.Uplimit > Hp) return tier.Name;
  return AllLevel_Info.empty() ? std::string() : AllLevel_Info.back().Name;
}

void PlayerAttributes::ShowLevel() { Level_Text->text = Level(); }

void PlayerAttributes::Vector() {
  GameMgr* game = GameMgr::Instance();
  // At difficulty 0 the first winning total is 3301. IsWin stops a second announcement until
  // Init() clears it.
  if (Hp > game->VictoryPower() && !game->IsWin) {
    UIShow::Instance()->VectoryGame();
    game->IsWin = true;
  }
}

}  // namespace Ormund
