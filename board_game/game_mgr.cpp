/*
 * Drives a run from setup through its years. Init() halts leftovers of the last run, resets the
 * counters and the scene, and starts the first offer and draw. Each bell then runs Btn_Click_IE(),
 * which strikes with the enemy when due and hands over to settlement_IE() to settle the board and
 * bring the machine in. The piece lists and the preparation grid are shared with the pieces,
 * skills and slots, so code that may change a list while walking it works on a copy or a fixed
 * count.
 */
#include "board_game/game_mgr.h"

#include <algorithm>

#include "board_game/chess.h"
#include "board_game/draw_machine.h"
#include "board_game/enemy.h"
#include "board_game/life_attributes.h"
#include "board_game/ui_show.h"
#include "services/audio_camera/camera_ctr.h"
#include "services/audio_camera/music_ctr.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "engine/replay/run_log.h"
#include "engine/tween/tweens.h"

namespace Ormund {

// Read before any text is written, so the first frame already shows the stored difficulty.
void GameMgr::awake() {
  ChessCtr::restartNumbering();
  // A run's difficulty is its own: a replay plays at the one it was played at.
  const std::int64_t stored = engine::Prefs::getInt(kDifficultyKey, 0, 0, kMaxDifficulty);
  // Clamped a second time because the run log may supply a value other than the stored one; 12000
  // would become 10000, and the cast to int loses nothing.
  difficulty = static_cast<int>(std::clamp<std::int64_t>(engine::RunLog::current().setting(kDifficultyKey, stored), 0,
                                                         kMaxDifficulty));
  difficultyRead_ = true;
}

void GameMgr::start() { Init(); }

// Raised, never set: another instance on the same folder may have won more.
// A replayed run's victories are not the player's.
void GameMgr::onDestroy() {
  if (difficultyRead_ && engine::RunLog::current().counts()) engine::Prefs::raiseInt(kDifficultyKey, difficulty);
}

void GameMgr::RaiseDifficulty() {
  // Each step adds 500 to the goal, so going from 0 to 1 moves it from 3300 to 3800. At the cap
  // the value stays put.
  difficulty = std::min(difficulty + 1, kMaxDifficulty);
  if (engine::RunLog::current().counts()) engine::Prefs::raiseInt(kDifficultyKey, difficulty);
}

void GameMgr::Init() {
  ++RunsStarted;
  // Comes before any reset, so that no waiting routine resumes on half-prepared state.
  StopPreviousRun();
  IsWin = false;
  NumberrRound = 1;
  AttackRound = 5;
  SelectChess.reset();
  state = GameState::None;
  PlayerAttributes::PA->init();
  CameraCtr::Instance()->init();
  EnemyCtr::Instance()->init();
  CheckerboardCTR::Instance()->GenerateMap(10);
  UIShow::Instance()->SetUIShow_Text();
  DrawCtr* machine = DrawCtr::Instance();
  machine->Canvariation = true;
  machine->Go();
  // The lists are emptied before the starting pieces are made, so whatever settlement() files for
  // those is not wiped.
  Delect(AllPrepareChess);
  Delect(AllOnTheChessboardChess);
  Delect(AllDrawChessPile);
  // The catalogue needs at least five kinds, since at() throws for a missing index.
  for (std::size_t index : {0u, 3u, 4u}) {
    engine::GameObject& piece = engine::instantiate(*AllChessPrefab.at(index));
    piece.getComponent<ChessCtr>()->settlement();
  }
  // The slots must be marked empty before the draw, which gives up as soon as no empty one is
  // found.
  initAllPrepareGrid();
  DrawChess(5);
  MusicCtr* music = MusicCtr::Instance();
  music->SetBGm(music->Bgm);
}

void GameMgr::StopPreviousRun() {
  stopAllRoutines();
  // Routines belong to the component that started them, so stopping the manager's own does not
  // reach those of the pieces or slots. The enemy's are stopped by its init().
  for (ChessCtr* piece : engine::World::current().findObjectsOfType<ChessCtr>()) {
    piece->stopAllRoutines();
    piece->EndFlight();
  }
  // A slot caught in GetReware() would otherwise ask for five more pieces after its pause, in the
  // new run.
  for (auto& slot : DrawCtr::Instance()->rewardCtrs) slot->stopAllRoutines();
  // Completed, so that a shake cut short leaves the rig where it started.
  engine::Tweens::current().kill(CameraCtr::Instance()->transform(), true);
}

void GameMgr::initAllPrepareGrid() {
  for (PrepareGrid& grid : AllPrepareGrid) grid.state = PrepareGridState::Empty;
}

// Clears away a whole list by destroying the objects directly, without the ChessDied() call that
// the single-piece overload makes.
void GameMgr::Delect(ChessList& Allchess) {
  for (auto& chess : Allchess)
    if (chess) engine::destroy(chess->gameObject());
  Allchess.clear();
}

void GameMgr::Delect(ChessCtr& chess) {
  // Taken off the board list first, so code reached from ChessDied() no longer finds the piece
  // there.
  std::erase(AllOnTheChessboardChess, engine::Ref<ChessCtr>(chess));
  chess.ChessDied();
}

void GameMgr::Btn_Click() { startRoutine("Btn_Click_IE", Btn_Click_IE()); }

engine::Routine GameMgr::Btn_Click_IE() {
  ++NumberrRound;
  UIShow::Instance()->SetUIShow_Text();
  // Counts from 5: four bells bring it to 1, and the fifth reaches 0 and triggers the blow.
  --AttackRound;
  if (AttackRound == 0) {
    EnemyCtr::Instance()->startRoutine("EnemyAttack", EnemyCtr::Instance()->EnemyAttack());
    // The toll lands 0.26 s into the attack, so the player's power has already dropped when the
    // board is settled.
    co_await engine::wait(0.7);
    AttackRound = 5;
  }
  UIShow::Instance()->SetUIShow_Text();
  co_await engine::wait(0);
  startRoutine("settlement_IE", settlement_IE());
}

engine::Routine GameMgr::settlement_IE() {
  UIShow::Instance()->SetDesc("选择一个法器");
  // Fixed before the loop, so changes to the list do not alter the number of passes: five pieces
  // mean five passes and about 0.5 s. If the list empties early, the remaining passes just wait.
  std::size_t count = AllOnTheChessboardChess.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!AllOnTheChessboardChess.empty()) AllOnTheChessboardChess.front()->settlement();
    co_await engine::wait(0.1);
  }
  DrawCtr::Instance()->Go();
  co_await engine::wait(0.7);
}

void GameMgr::DrawChess(int Count) { startRoutine("DrawChess_IE", DrawChess_IE(Count)); }

engine::Routine GameMgr::DrawChess_IE(int Count) {
  co_await engine::wait(0.2);
  for (int i = 0; i < Count; ++i) {
    // Pile and free slot are looked up afresh on every pass, so a draw of five can stop after
    // fewer when either runs out.
    if (AllDrawChessPile.empty()) {
      engine::Log::debug("供品");
      UIShow::Instance()->SetDesc("神瓮空了");
      co_return;
    }
    int slot = FindEmptyPrepareGrid();
    if (slot < 0) {
      // The search has logged this line already; the second one is kept.
      engine::Log::debug("准备区满了");
      UIShow::Instance()->SetDesc("准备区满了");
      co_return;
    }
    int pick = engine::Random::range(0, static_cast<int>(AllDrawChessPile.size()));
    AllDrawChessPile.at(static_cast<std::size_t>(pick))->drawChess(slot);
    GumballCtr::Instance()->Shark(2);
    co_await engine::wait(0.05);
  }
}

void GameMgr::SelectChess_Method(ChessCtr& Target_ChessCtr) {
  // A copy is walked, so a change to the preparation list from within ChangeState() cannot upset
  // the loop.
  ChessList others = AllPrepareChess;
  for (auto& chess : others)
    if (chess.get() != &Target_ChessCtr) chess->ChangeState(ChessState::Prepare);
  SelectChess = Target_ChessCtr;
  Target_ChessCtr.ChangeState(ChessState::Select);
  state = GameState::SelectedChess;
}

// Gives one entry per cell in range, null where the cell has no piece, so callers have to test
// each entry.
ChessList GameMgr::GetChessInRange(NodeCtr& node, int range, bool xEqual, bool yEqual) const {
  ChessList result;
  for (auto& cell : CheckerboardCTR::Instance()->GetNodesInRange(node, range, xEqual, yEqual))
    result.push_back(cell->Chess);
  return result;
}

int GameMgr::FindEmptyPrepareGrid() const {
  for (std::size_t i = 0; i < AllPrepareGrid.size(); ++i)
    if (AllPrepareGrid[i].state == PrepareGridState::Empty) return static_cast<int>(i);
  engine::Log::debug("准备区满了");
  return -1;
}

int GameMgr::GetAllHp() const {
  int sum = 0;
  // Entries are not tested for null, so a piece must leave this list before it is destroyed.
  for (auto& chess : AllOnTheChessboardChess) sum += chess->Hp;
  return sum;
}

}  // namespace Ormund
