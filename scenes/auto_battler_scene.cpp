// The auto-battler: an 8 x 8 board seen from the player's side, the bench, the
// shop and the panels. Managers are created in waking order: the interface
// manager first, the round manager last.
#include "auto_battler/army_manager.h"
#include "auto_battler/battle_moves.h"
#include "auto_battler/bench_manager.h"
#include "auto_battler/chess_board_manager.h"
#include "auto_battler/enemy_roster_manager.h"
#include "auto_battler/experience_manager.h"
#include "auto_battler/game_manager.h"
#include "auto_battler/gold_manager.h"
#include "auto_battler/ladder.h"
#include "auto_battler/pawn_database.h"
#include "auto_battler/pawn_drag_manager.h"
#include "auto_battler/prefab_database.h"
#include "auto_battler/stats_panel.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/core/world.h"
#include "scenes/auto_battler/battle_data.h"
#include "scenes/auto_battler/battle_state.h"
#include "scenes/auto_battler/figure_highlight.h"
#include "scenes/auto_battler/parts.h"
#include "scenes/builders.h"
#include "services/settings/game_settings.h"
#include "scenes/runs/run_keeper.h"
#include "scenes/runs/runs.h"
#include "engine/replay/run_log.h"
#include "auto_battler/synergy/synergy_buffs_and_debuffs.h"
#include "auto_battler/synergy/synergy_database.h"
#include "auto_battler/synergy/synergy_manager.h"

namespace Ormund {

// The order of the steps carries the build: the data and the two board roots come first, then the
// one Managers object that takes them, and last the interface, which is handed references to
// components made on the way.
void buildAutoBattlerScene() {
  using namespace battle_scene;
  // Bad data stops the scene before a single object exists.
  BattleData data = LoadBattleData();
  BuildRunKeeper(runs::kBattleGame, takeBattleMove);

  BuildCamera();
  BuildSurroundings();
  BuildFeedback();
  engine::Transform* board = nullptr;
  engine::Transform* bench = nullptr;
  // Fills both pointers, which are null until then; the board and bench managers take them below.
  BuildBoardRoots(board, bench);
  BuildUnitTemplates(data.kinds);
  // The icon is set through the pointer, so the database and the buffs, given the same pointers
  // below, find it on the synergy they hold.
  for (const SynergyPtr& synergy : data.synergies) synergy->icon = DiscSprite(synergy->name, synergy->color, true);

  engine::GameObject& managers = engine::World::current().createObject("Managers");
  auto& ui = managers.addComponent<UserInterfaceManager>();
  auto& prefabs = managers.addComponent<PrefabDatabase>();
  managers.addComponent<PawnDatabase>().SetPawns(data.shop);
  managers.addComponent<EnemyRosterManager>().SetRosters(data.rosters);
  managers.addComponent<SynergyDatabase>().SetSynergies(data.synergies);
  auto& buffs = managers.addComponent<SynergyBuffsAndDebuffs>();
  // Matched by the exact name, capitals included. A synergy called anything else still sits in the
  // database but reaches none of the four setters.
  for (const SynergyPtr& synergy : data.synergies) {
    if (synergy->name == "Warrior") buffs.SetWarriorSynergy(synergy);
    if (synergy->name == "Orc") buffs.SetOrcSynergy(synergy);
    if (synergy->name == "Knight") buffs.SetKnightSynergy(synergy);
    if (synergy->name == "Human") buffs.SetHumanSynergy(synergy);
  }
  managers.addComponent<GoldManager>();
  managers.addComponent<ExperienceManager>();
  managers.addComponent<ArmyManager>();
  auto& boardManager = managers.addComponent<ChessBoardManager>();
  boardManager.SetChessBoardTransform(board);
  // One builder makes the three tile templates; the category, passed as an int, tells them apart.
  boardManager.SetPlayerChessBoardTilePrefab(BuildTileTemplate(
      "Player Tile", static_cast<int>(ChessBoardTile::TileCategory::Player)));
  boardManager.SetEnemyChessBoardTilePrefab(BuildTileTemplate(
      "Enemy Tile", static_cast<int>(ChessBoardTile::TileCategory::Enemy)));
  auto& benchManager = managers.addComponent<BenchManager>();
  benchManager.SetBenchStartLocation(bench);
  benchManager.SetBenchTilePrefab(BuildTileTemplate(
      "Bench Tile", static_cast<int>(ChessBoardTile::TileCategory::Bench)));
  managers.addComponent<PawnDragManager>();
  auto& stats = managers.addComponent<StatsPanel>();
  managers.addComponent<SynergyManager>();
  // Before the round manager, which takes it as it wakes.
  // The way of playing is the run's own: a continued or replayed run plays as it was played.
  Ladder* ladder = nullptr;
  engine::RunLog& run = engine::RunLog::current();
  // While the run log reports playing(), the player's present setting is not read at all and
  // Endless is offered instead.
  const services::BattleWay chosen = run.playing() ? services::BattleWay::Endless : services::GameSettings::current().battleWay;
  // `chosen` is just the value offered. What the run gives back decides below, so test `way` from
  // here on, or a continued run could change its way of playing.
  const std::int64_t way = run.setting(runs::kBattleWaySetting, static_cast<std::int64_t>(chosen));
  // In another way of playing the pointer stays null, which is also how the ladder's look is left
  // out further down.
  if (way == static_cast<std::int64_t>(services::BattleWay::Ladder)) ladder = &managers.addComponent<Ladder>();
  auto& game = managers.addComponent<GameManager>();
  managers.addComponent<BattleState>();
  managers.addComponent<FigureHighlight>();

  BuildHealthBars(prefabs);
  // The later steps take `built`, so the interface must exist before its controls, its screen
  // shapes, the ladder's look and the overlay are made.
  const Interface built = BuildInterface(ui, stats);
  WireControls(built, ui);
  BuildScreenShapes(built, ui);
  if (ladder) BuildLadderLook(built, *ladder, ui);
  BuildOverlayAndRecords(built, game, ui);
}

// Makes sounds and touches no object of the scene, since it may run on another thread before or
// beside the build.
void prepareAutoBattlerScene() { battle_scene::PrepareSounds(); }

}  // namespace Ormund
