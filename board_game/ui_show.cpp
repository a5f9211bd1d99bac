/*
 * Copies the run's state into the display's texts and switches panels, camera effects and music as
 * a run starts, is lost or is won. Starting, playing again and going on after a victory all pass
 * through ResetGame, which has GameMgr set up the run. Texts hold no state of their own:
 * SetUIShow_Text rebuilds them from the singletons.
 */
#include "board_game/ui_show.h"

#include "board_game/enemy.h"
#include "board_game/game_mgr.h"
#include "board_game/life_attributes.h"
#include "services/audio_camera/camera_ctr.h"
#include "services/audio_camera/music_ctr.h"
#include "services/settings/records.h"

namespace Ormund {

namespace {
void playMusic(bool sombre) {
  MusicCtr* music = MusicCtr::Instance();
  music->SetBGm(sombre ? music->DeadBgm : music->Bgm);
}
}  // namespace

void UIShow::SetUIShow_Text() {
  GameMgr* game = GameMgr::Instance();
  UIShow_Text->text = std::to_string(PlayerAttributes::PA->Hp);
  NumberrRound_Text->text = "第" + std::to_string(game->NumberrRound) + "年";
  Diffecult_text->text = "难度：" + std::to_string(game->difficulty);
  // Victory needs more than the threshold, so the goal names the first figure that wins.
  TaskDesc->text = "收集" + std::to_string(game->VictoryPower() + 1) + "灵力，即可通关";
  // While the enemy takes its toll the countdown stands at 0 until it starts again.
  const std::string toll = std::to_string(EnemyCtr::Instance()->Attack_int);
  // With AttackRound at 3 and a toll of 20 this asks for 20 power after 3 years; at 0 or below the
  // second wording replaces it.
  AttackDesc->text = game->AttackRound > 0 ? "需在" + std::to_string(game->AttackRound) + "年后支付" + toll + "灵力"
                                           : "敌人正在收取" + toll + "灵力";
}

void UIShow::StartGame() {
  MainPanel->setActive(false);
  ResetGame();
}

void UIShow::ResetGame() {
  services::Records::boardRunStarted();
  GameOverPanel->setActive(false);
  GameMgr::Instance()->Init();
  playMusic(false);
}

void UIShow::Btn_Con() {
  MainPanel->setActive(true);
  GameOverPanel->setActive(false);
  playMusic(false);
}

void UIShow::GameOver() {
  GameOverPanel->setActive(true);
  playMusic(true);
  CameraCtr::Instance()->PlayDied();
}

// NextRun undoes the three switches made here: panel, power number and effect. A new switch needs
// its counterpart there.
void UIShow::VectoryGame() {
  VectoryPanel->setActive(true);
  CameraCtr::Instance()->LongShark();
  UIShow_Text->gameObject().setActive(false);
  DiedEffect->setActive(true);
  playMusic(true);
  GameMgr* game = GameMgr::Instance();
  services::Records::boardWon(game->difficulty);
  // The win is recorded first, under the difficulty just played; the unlock text reads the value
  // after the raise.
  game->RaiseDifficulty();
  UnckDiffecult_text->text = "难度" + std::to_string(game->difficulty) + "解锁";
}

void VictoryContinue::NextRun() {
  UIShow* display = UIShow::Instance();
  display->VectoryPanel->setActive(false);
  display->DiedEffect->setActive(false);
  display->UIShow_Text->gameObject().setActive(true);
  display->ResetGame();
}

}  // namespace Ormund
