/*
 * Builds a complete fight in code, so that a test decides each unit's figures, place and side. The
 * constructor wires the managers in one build and keeps pointers to them for the test to inspect.
 * From there the path is fixed: kind turns a recipe into stats and a template, spawn puts a copy
 * on a tile and in its side's list, the world runs a frame, and startCombat sets the units
 * fighting. The outcome is read from the counters of the recording manager.
 */
#pragma once
// A small auto-battler scene for unit and synergy tests and the combat
// benchmark: camera, interface canvas with health bars and synergy panel, the
// 8 x 8 board, the managers the units talk to (a round manager that only
// records results), the four synergies with their buffs, and unit kinds made
// on demand.
#include <memory>
#include <string>
#include <vector>

#include "auto_battler/army_manager.h"
#include "auto_battler/bench_manager.h"
#include "auto_battler/chess_board_manager.h"
#include "auto_battler/game_manager.h"
#include "auto_battler/pawn_drag_manager.h"
#include "auto_battler/prefab_database.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "auto_battler/synergy/synergy_buffs_and_debuffs.h"
#include "auto_battler/synergy/synergy_database.h"
#include "auto_battler/synergy/synergy_manager.h"
#include "auto_battler/synergy/synergy_widget.h"
#include "auto_battler/units/auto_attack.h"
#include "auto_battler/units/health_and_mana.h"
#include "auto_battler/units/health_bar.h"
#include "auto_battler/units/home_base.h"
#include "auto_battler/units/movement.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/projectile.h"
#include "auto_battler/units/status.h"
#include "auto_battler/units/targeting.h"

namespace units_testing {

using namespace Ormund;

// Records round results instead of running the round loop.
class RecordingGameManager : public GameManager {
  ENGINE_COMPONENT(RecordingGameManager)
 public:
  // Both are emptied so that the base class's own startup does not run in the arena; the test sets
  // the combat flag itself through setInCombat.
  void awake() override {}
  void start() override {}
  // Either result also ends combat, so a test can wait for the flag to drop and then compare the
  // two counters.
  void PlayerWonRound() override { ++playerWins, _inCombat = false; }
  void EnemyWonRound() override { ++enemyWins, _inCombat = false; }
  void setInCombat(bool inCombat) { _inCombat = inCombat; }
  int playerWins = 0;
  int enemyWins = 0;
};

// The defaults describe a one-star melee unit whose minimum and maximum damage are both 10, which
// leaves no spread between hits. Range and ranged are independent: range only becomes the attack
// range, while ranged only decides whether a projectile template is made, so an archer needs both
// set.
struct KindRecipe {
  std::string name = "Grunt";
  std::vector<PawnStats::Origin> origins{PawnStats::Origin::Orc};
  std::vector<PawnStats::Class> classes{PawnStats::Class::Warrior};
  int minDamage = 10, maxDamage = 10;
  float baseAttackTime = 1.0f, attackPoint = 0.3f;
  int range = 1, moveSpeed = 10, health = 500, mana = 100, armor = 0;
  float manaPerAttack = 10.0f;
  bool ranged = false;
  PawnStats::StarRating star = PawnStats::StarRating::One;
};

// Health images of the bar templates start in this colour, so any other colour on a live bar was
// set by the code under test.
inline const glm::vec4 kEnemyBarColor{0.8f, 0.1f, 0.1f, 1.0f};

// The arena holds a reference to the world and plain pointers to components living in it, so it
// must not be used once that world is gone.
class CombatArena {
 public:
  explicit CombatArena(engine::World& world) : world_(world) {
    engine::World& w = world_;
    // Components are added first and receive their references right after, all within the build
    // that endBuild closes. New wiring belongs between the two calls.
    w.beginBuild();
    engine::GameObject& cam = w.createObject("Main Camera");
    cam.addComponent<engine::Camera>();
    // Camera and target share x = 17.5, so the view has no sideways turn. It drops 45 units over a
    // horizontal 37.5, looking down at about 50 degrees.
    cam.transform().setPosition({17.5f, 45.0f, -20.0f});
    cam.transform().lookAt({17.5f, 0.0f, 17.5f});

    engine::GameObject& canvas = w.createUIObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    engine::GameObject& bars = w.createUIObject("HealthBars", &canvas.transform());
    engine::GameObject& panel = w.createUIObject("SynergyPanel", &canvas.transform());
    engine::GameObject& hidden = w.createUIObject("SynergyHidden", &canvas.transform());
    engine::GameObject& tooltip = w.createUIObject("Tooltip", &canvas.transform());
    engine::GameObject& armyText = w.createUIObject("ArmyCount", &canvas.transform());
    armyText.addComponent<engine::Text>();
    engine::GameObject& tooltipName = w.createUIObject("TooltipName", &tooltip.transform());
    tooltipName.addComponent<engine::Text>();
    engine::GameObject& tooltipText = w.createUIObject("TooltipText", &tooltip.transform());
    tooltipText.addComponent<engine::Text>();

    engine::GameObject& board = w.createObject("Board");

    engine::GameObject& managers = w.createObject("Managers");
    ui_ = &managers.addComponent<UserInterfaceManager>();
    ui_->SetPawnHealthbarCanvas(bars.transform());
    ui_->SetArmyCountText(*armyText.getComponent<engine::Text>());
    ui_->SetTooltipName(*tooltipName.getComponent<engine::Text>());
    ui_->SetTooltipText(*tooltipText.getComponent<engine::Text>());
    // The synergy panel and the tooltip share one hidden transform; moving it shifts the resting
    // place of both.
    ui_->SynergyPanel().menuTransform = panel.transform();
    ui_->SynergyPanel().hiddenPosition = hidden.transform();
    ui_->TooltipPanelDesktop().menuTransform = tooltip.transform();
    ui_->TooltipPanelDesktop().activePosition = canvas.transform();
    ui_->TooltipPanelDesktop().hiddenPosition = hidden.transform();
    ui_->SetSynergyWidgetPrefab(widgetTemplate());
    ui_->SetSynergyBubblePrefab(bubbleTemplate());

    game_ = &managers.addComponent<RecordingGameManager>();
    army_ = &managers.addComponent<ArmyManager>();
    boardManager_ = &managers.addComponent<ChessBoardManager>();
    boardManager_->SetChessBoardTransform(board.transform());
    boardManager_->SetPlayerChessBoardTilePrefab(tileTemplate<PlayerChessBoardTile>("Player Tile"));
    boardManager_->SetEnemyChessBoardTilePrefab(tileTemplate<EnemyChessBoardTile>("Enemy Tile"));
    PrefabDatabase& prefabs = managers.addComponent<PrefabDatabase>();
    // The three bars differ only in name, so a test can tell which one was chosen for a star
    // rating but not by its looks.
    prefabs.oneStarHealthBar = barTemplate("One Star Bar");
    prefabs.twoStarHealthBar = barTemplate("Two Star Bar");
    prefabs.threeStarHealthBar = barTemplate("Three Star Bar");
    managers.addComponent<PawnDragManager>();
    managers.addComponent<BenchManager>().SetPawnsNeededForCombo(3);

    // These strings are the keys that synergy() searches for, and the lookups below must spell
    // them the same way.
    for (const char* name : {"Warrior", "Orc", "Knight", "Human"}) {
      auto synergy = std::make_shared<Synergy>();
      synergy->name = name;
      synergy->color = {0.2f, 0.4f, 0.6f, 0.5f};
      synergy->totalSynergySize = 3;
      synergy->totalBuffSize = 3;
      synergies_.push_back(synergy);
    }
    // This has to follow the loop: before it the list is empty and each lookup would give null.
    // Database and buffs are handed the same Synergy objects, not separate copies with equal
    // values.
    managers.addComponent<SynergyDatabase>().SetSynergies(synergies_);
    SynergyBuffsAndDebuffs& buffs = managers.addComponent<SynergyBuffsAndDebuffs>();
    buffs.SetWarriorSynergy(synergy("Warrior"));
    buffs.SetOrcSynergy(synergy("Orc"));
    buffs.SetKnightSynergy(synergy("Knight"));
    buffs.SetHumanSynergy(synergy("Human"));
    synergyManager_ = &managers.addComponent<SynergyManager>();
    w.endBuild();
  }

  // The match is exact, case included, and an unknown name gives null, so check the result before
  // using it.
  SynergyPtr synergy(const std::string& name) const {
    for (const SynergyPtr& s : synergies_)
      if (s->name == name) return s;
    return nullptr;
  }

  // A unit kind with its own template.
  PawnStatsPtr kind(const KindRecipe& recipe) {
    // Each call makes a new stats object, even for an equal recipe. Units meant to count as copies
    // of one kind should therefore be spawned from the same pointer, not from two calls.
    auto stats = std::make_shared<PawnStats>();
    stats->name = recipe.name;
    stats->origins = recipe.origins;
    stats->classes = recipe.classes;
    stats->minAttackDamage = recipe.minDamage;
    stats->maxAttackDamage = recipe.maxDamage;
    stats->baseAttackTime = recipe.baseAttackTime;
    stats->attackPoint = recipe.attackPoint;
    stats->attackRange = recipe.range;
    stats->moveSpeed = recipe.moveSpeed;
    stats->health = recipe.health;
    stats->mana = recipe.mana;
    stats->armor = recipe.armor;
    stats->manaPerAttack = recipe.manaPerAttack;
    stats->starRating = recipe.star;
    engine::World& w = world_;
    // A melee kind leaves projectilePrefab unset.
    if (recipe.ranged) {
      engine::GameObject& shot = w.createTemplate(recipe.name + " Shot");
      shot.addComponent<Projectile>();
      stats->projectilePrefab = shot;
    }
    engine::GameObject& unit = w.createTemplate(recipe.name);
    unit.addComponent<Pawn>().SetStats(stats);
    unit.addComponent<Status>();
    unit.addComponent<Movement>();
    unit.addComponent<Targeting>();
    unit.addComponent<AutoAttack>();
    unit.addComponent<HealthAndMana>();
    unit.addComponent<HomeBase>();
    // Stats and template refer to each other: the Pawn was given the stats above, and spawn finds
    // the template through this field, so a kind is unusable before this line.
    stats->pawn = unit;
    return stats;
  }

  // Tiles are stored row by row: column 3, row 2 is index 3 + 2 * 8 = 19. Keep both numbers within
  // 0 to 7, since column 8 of row 0 gives index 8, which is column 0 of row 1. An index past the
  // end throws.
  ChessBoardTile& tile(int column, int row) const { return *boardManager_->ChessBoardTiles().at(column + row * 8); }

  // A unit placed out of combat on a tile and entered in its side's active list.
  engine::GameObject& spawn(const PawnStatsPtr& stats, int column, int row, bool player) {
    // The side is set before the unit reaches its tile or a roster, so whatever those calls look
    // at already sees the right one.
    engine::GameObject& unit = engine::instantiate(*stats->pawn);
    unit.getComponent<Status>()->SetIsPlayer(player);
    tile(column, row).ChangePawnOutOfCombat(unit);
    if (player) {
      army_->AddActivePawnToPlayerRoster(unit);
    } else {
      // The enemy roster is replaced as a whole, so the arena keeps its own list: the second enemy
      // spawned passes two units. Nothing here removes entries, so enemies from earlier fights are
      // listed again too.
      enemies_.push_back(unit);
      army_->ChangeActiveEnemyRoster(enemies_);
    }
    return unit;
  }

  // What the round start does for the units once they are placed and have had
  // their first frame.
  void startCombat() {
    game_->setInCombat(true);
    army_->SetPlayerRoster();
    // A copy, so that appending the enemies leaves the player's list alone and the loops keep
    // their footing if a call changes a roster.
    PawnList all = army_->ActivePlayerPawns();
    all.insert(all.end(), army_->ActiveEnemyPawns().begin(), army_->ActiveEnemyPawns().end());
    // Two loops on purpose: every unit has its health refreshed before the first one begins
    // combat, so none can act on a unit still waiting for its refresh.
    for (auto& unit : all) unit->getComponent<HealthAndMana>()->StartOfCombatHealthRefresh();
    for (auto& unit : all) unit->getComponent<Status>()->BeginCombat();
  }

  // These helpers dereference without a check, so the object must carry the component, as units
  // made by kind do.
  static HealthAndMana& health(engine::GameObject& unit) { return *unit.getComponent<HealthAndMana>(); }
  static AutoAttack& attack(engine::GameObject& unit) { return *unit.getComponent<AutoAttack>(); }
  static Pawn& pawn(engine::GameObject& unit) { return *unit.getComponent<Pawn>(); }

  UserInterfaceManager* ui_ = nullptr;
  RecordingGameManager* game_ = nullptr;
  ArmyManager* army_ = nullptr;
  ChessBoardManager* boardManager_ = nullptr;
  SynergyManager* synergyManager_ = nullptr;
  std::vector<SynergyPtr> synergies_;
  PawnList enemies_;

 private:
  engine::World& world_;

  // The tile script is the only difference between the two sides. The highlight is made as a child
  // of the template, so it belongs to the same hierarchy as the script that refers to it.
  template <class Tile>
  engine::GameObject& tileTemplate(const std::string& name) {
    engine::World& w = world_;
    engine::GameObject& t = w.createTemplate(name);
    engine::GameObject& highlight = w.createObject("Highlight", &t.transform());
    t.addComponent<Tile>().SetHoverHighlight(highlight);
    return t;
  }

  // HealthBar is given no references here, unlike the synergy widget, so treat the names and order
  // of the two children as something other code may depend on.
  engine::GameObject& barTemplate(const std::string& name) {
    engine::World& w = world_;
    engine::GameObject& bar = w.createTemplate(name, true);
    bar.addComponent<HealthBar>();
    engine::GameObject& green = w.createUIObject("Health", &bar.transform());
    green.getComponent<engine::RectTransform>()->sizeDelta = {100.0f, 10.0f};
    green.addComponent<engine::Image>().color = kEnemyBarColor;
    engine::GameObject& blue = w.createUIObject("Mana", &bar.transform());
    blue.getComponent<engine::RectTransform>()->sizeDelta = {100.0f, 5.0f};
    blue.addComponent<engine::Image>();
    return bar;
  }

  // The script gets its icon, grid parent and layout explicitly; all three sit inside the
  // template.
  engine::GameObject& widgetTemplate() {
    engine::World& w = world_;
    engine::GameObject& widget = w.createTemplate("Synergy Widget", true);
    engine::GameObject& icon = w.createUIObject("Icon", &widget.transform());
    engine::GameObject& grid = w.createUIObject("Grid", &widget.transform());
    SynergyWidget& script = widget.addComponent<SynergyWidget>();
    script.SetSynergyIcon(icon.addComponent<engine::Image>());
    script.SetGridParent(grid.transform());
    script.SetGrid(grid.addComponent<engine::GridLayout>());
    return widget;
  }

  // A bubble has no script of its own, so its hierarchy is all that its users can go by: Outline
  // with Ring beneath it, then Center.
  engine::GameObject& bubbleTemplate() {
    engine::World& w = world_;
    engine::GameObject& bubble = w.createTemplate("Bubble", true);
    engine::GameObject& outline = w.createUIObject("Outline", &bubble.transform());
    outline.addComponent<engine::Image>();
    w.createUIObject("Ring", &outline.transform());
    engine::GameObject& center = w.createUIObject("Center", &bubble.transform());
    center.addComponent<engine::Image>();
    return bubble;
  }
};

}  // namespace units_testing
