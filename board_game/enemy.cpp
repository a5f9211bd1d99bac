/*
 * Handles the two events that move the years on, the enemy's blow and the bell, along with some
 * hover texts. A press on the bell makes a Bell move, after a question if pieces would be wasted;
 * Ring() starts the year routine on GameMgr, which in turn starts EnemyAttack() when a blow is
 * due. Attack_int is the toll of the next blow, and is worked out anew after each one.
 */
#include "board_game/enemy.h"

#include "board_game/board_moves.h"
#include "board_game/draw_machine.h"
#include "board_game/game_mgr.h"
#include "board_game/life_attributes.h"
#include "board_game/ui_show.h"
#include "engine/replay/run_log.h"
#include "services/audio_camera/camera_ctr.h"

namespace Ormund {

// --- EnemyCtr ---

void EnemyCtr::init() {
  stopAllRoutines();
  // A blow stopped halfway would otherwise leave its figure on the table, as only the end of the
  // routine hides it.
  animator->gameObject().setActive(false);
  Attack_int = 25;
  AttackNum = 1;
}

void EnemyCtr::Attack() { startRoutine("EnemyAttack", EnemyAttack()); }

engine::Routine EnemyCtr::EnemyAttack() {
  animator->gameObject().setActive(true);
  animator->play("Attack", 0, 0.0f);
  audioSource->play();
  // Lets the swing play before the toll lands. The year routine waits 0.7 s in all, so it resumes
  // after this point but before the figure is hidden.
  co_await engine::wait(0.26);
  CameraCtr::Instance()->BigShark();
  hurtEffect->play();
  // SetHp() subtracts, so a positive toll is a loss.
  PlayerAttributes::PA->SetHp(Attack_int);
  UIShow::Instance()->SetUIShow_Text();
  co_await engine::wait(0.5);
  animator->gameObject().setActive(false);
  ++AttackNum;
  // Uses the raised AttackNum: after the first blow of 25 it is 2, giving 10 * 10 = 100, and then
  // 15 * 15 = 225.
  Attack_int = (5 * AttackNum) * (5 * AttackNum);
  UIShow::Instance()->SetUIShow_Text();
}

void EnemyCtr::onPointerEnter(const engine::PointerEvent&) { UIShow::Instance()->SetDesc("收集的灵力"); }

void EnemyCtr::onPointerExit(const engine::PointerEvent&) { UIShow::Instance()->SetDesc(""); }

// --- SettlementButtonCtr ---

std::string SettlementButtonCtr::YearQuestion() const {
  const std::size_t inBox = GameMgr::Instance()->AllPrepareChess.size();
  // Pieces in the box take precedence: if an offer is waiting as well, only the box is mentioned.
  if (inBox > 0) return "木盒中尚有" + std::to_string(inBox) + "件法器，就此度过这一年？";
  for (const auto& slot : DrawCtr::Instance()->rewardCtrs)
    if (slot && slot->Reward) return "抽取机送来的法器尚未选取，就此度过这一年？";
  return "";
}

void SettlementButtonCtr::Ring() {
  GameMgr* game = GameMgr::Instance();
  // Started on GameMgr, not on the bell, so that the stopAllRoutines() of a new run ends it.
  game->startRoutine("Btn_Click_IE", game->Btn_Click_IE());
  audioSource->playOneShot(myAudioClip);
  // A replayed ring has no finger to press and lift the bell.
  if (!engine::RunLog::current().playing()) return;
  ButtonAnimator->play("Down", 0, 0.0f);
  invoke("Lift", 0.15f, [this] { ButtonAnimator->play("UP", 0, 0.0f); });
}

// A year passes with nothing placed or drawn, so the bell asks first when
// that would waste pieces; each agreed ring runs its own year as before.
void SettlementButtonCtr::onPointerDown(const engine::PointerEvent&) {
  const std::string question = askFirst ? YearQuestion() : std::string();
  if (question.empty())
    makeBoardMove(BoardMove::Bell);
  else
    askFirst(question, [] { makeBoardMove(BoardMove::Bell); });
  ButtonAnimator->play("Down", 0, 0.0f);
}

void SettlementButtonCtr::onPointerUp(const engine::PointerEvent&) { ButtonAnimator->play("UP", 0, 0.0f); }

void SettlementButtonCtr::onPointerEnter(const engine::PointerEvent&) {
  UIShow::Instance()->SetDesc("【破损仙铃】\n点下去，不知不觉一年就过去了。");
}

// --- CubeCtr ---

void CubeCtr::onPointerEnter(const engine::PointerEvent&) { UIShow::Instance()->SetDesc("【木盒】"); }

void CubeCtr::onPointerExit(const engine::PointerEvent&) { UIShow::Instance()->SetDesc(""); }

}  // namespace Ormund
