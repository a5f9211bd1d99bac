#pragma once
// A strong player for whole auto-battler games, headless, through the real
// scene and the pointer: it levels up when gold allows, buys copies of what it
// owns to combine them, fields the strongest units it has with a taste for
// distinct names (synergies count them), melee in front and ranged behind, and
// sells what it cannot keep. Used to check that every enemy roster can be
// beaten in time. It plays as a player does, through moves, so that a record
// of its games replays them. Beside it, the weakest sensible player: one that
// spends its gold at random and fields whatever it bought.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "auto_battler/army_manager.h"
#include "auto_battler/battle_moves.h"
#include "auto_battler/bench_manager.h"
#include "auto_battler/chess_board_manager.h"
#include "auto_battler/experience_manager.h"
#include "auto_battler/game_manager.h"
#include "auto_battler/gold_manager.h"
#include "auto_battler/pawn_drag_manager.h"
#include "auto_battler/shop_slot.h"
#include "auto_battler/units/movement.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/core/rect_transform.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"

namespace battle_testing {

class BattleBot {
 public:
  using Tile = Ormund::ChessBoardTile;
  using Category = Tile::TileCategory;
  using Unit = engine::Ref<engine::GameObject>;

  explicit BattleBot(engine::Engine& engine) : engine_(engine) {
    engine_.setInputOverride([this](engine::RawInput& raw) { feed(raw); });
  }
  ~BattleBot() { engine_.setInputOverride({}); }
  BattleBot(const BattleBot&) = delete;
  BattleBot& operator=(const BattleBot&) = delete;

  // Shops and arranges the army for the coming round.
  void prepare() {
    settleCamera();
    const bool rich = gold().CurrentGold() >= 30;
    levelUp(rich ? 20 : 0);
    for (int pass = 0; pass < 60; ++pass) {
      buyUseful();
      combineBoardCopies();
      const int rerollFloor = rich ? 2 : 12;
      if (gold().CurrentGold() < rerollFloor || !benchHasRoomOrJunk()) break;
      move(Ormund::BattleMove::Reroll);
    }
    if (!rich) levelUp(0);
    arrange();
  }

  // Buys whatever the shop offers, rerolling for more, until the units owned
  // fill the board, and fields them: an army as large as the level allows.
  void fillArmy() {
    const auto full = [] { return armies().PlayerTotalRoster().size() >= static_cast<std::size_t>(armies().MaxArmySize()); };
    for (int pass = 0; pass < 20 && !full(); ++pass) {
      for (std::int32_t index = 0; index < static_cast<std::int32_t>(ui().ShopSlots().size()) && !full(); ++index) {
        const auto& slot = ui().ShopSlots()[static_cast<std::size_t>(index)];
        if (slot->Pawn() && slot->GoldCost() <= gold().CurrentGold() && freeBenchTile())
          move(Ormund::BattleMove::Buy, {index});
      }
      if (!full() && gold().CurrentGold() >= game().RerollCost()) move(Ormund::BattleMove::Reroll);
    }
    arrange();
  }

  // Spends the gold on purchases picked at random (a unit while the bench has
  // room, experience, a new shop) and fields units from the bench at random.
  void prepareAtRandom(std::mt19937& choices) {
    settleCamera();
    for (int purchase = 0; purchase < 100; ++purchase) {
      std::vector<std::function<void()>> affordable;
      if (freeBenchTile())
        for (std::int32_t index = 0; index < static_cast<std::int32_t>(ui().ShopSlots().size()); ++index) {
          const auto& slot = ui().ShopSlots()[static_cast<std::size_t>(index)];
          if (slot->Pawn() && slot->GoldCost() <= gold().CurrentGold())
            affordable.push_back([this, index] { move(Ormund::BattleMove::Buy, {index}); });
        }
      if (gold().CurrentGold() >= 5 && experience().CurrentLevel() < experience().MaxLevel())
        affordable.push_back([this] { move(Ormund::BattleMove::BuyXp); });
      if (gold().CurrentGold() >= game().RerollCost())
        affordable.push_back([this] { move(Ormund::BattleMove::Reroll); });
      if (affordable.empty()) break;
      affordable[std::uniform_int_distribution<std::size_t>(0, affordable.size() - 1)(choices)]();
    }
    while (armies().ActivePlayerPawns().size() < static_cast<std::size_t>(armies().MaxArmySize())) {
      std::vector<Tile*> benched, free;
      for (const auto& tile : bench().BenchSlotScripts())
        if (tile->HasActivePawn()) benched.push_back(tile.get());
      for (const auto& tile : board().ChessBoardTiles())
        if (tile->TileType() == Category::Player && !tile->HasActivePawn()) free.push_back(tile.get());
      if (benched.empty() || free.empty()) break;
      auto pick = [&choices](const std::vector<Tile*>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(choices)];
      };
      const std::size_t before = armies().ActivePlayerPawns().size();
      drag(*pick(benched), screenOf(*pick(free)));
      if (armies().ActivePlayerPawns().size() == before) break;  // the drop was refused
    }
  }

  // Fights the round; false when it did not end within `limit` seconds.
  bool fight(double limit, bool& won) {
    move(Ormund::BattleMove::StartRound);
    for (double t = 0.0; t < limit && game().InCombat(); t += 0.25) engine_.stepSeconds(0.25);
    won = ui().WinnerMessageText()->text == "You Won the Round!";
    return !game().InCombat();
  }

  int boardUnits() const { return static_cast<int>(armies().ActivePlayerPawns().size()); }
  // Stars of the units on the board, one for a one-star unit.
  int boardStars() const {
    int stars = 0;
    for (const Unit& unit : armies().ActivePlayerPawns()) stars += 1 + static_cast<int>(stats(unit)->starRating);
    return stars;
  }

 private:
  static Ormund::GameManager& game() { return *Ormund::GameManager::Instance(); }
  static Ormund::GoldManager& gold() { return *Ormund::GoldManager::Instance(); }
  static Ormund::ExperienceManager& experience() { return *Ormund::ExperienceManager::Instance(); }
  static Ormund::ArmyManager& armies() { return *Ormund::ArmyManager::Instance(); }
  static Ormund::BenchManager& bench() { return *Ormund::BenchManager::Instance(); }
  static Ormund::ChessBoardManager& board() { return *Ormund::ChessBoardManager::Instance(); }
  static Ormund::UserInterfaceManager& ui() { return *Ormund::UserInterfaceManager::Instance(); }

  static Ormund::PawnStatsPtr stats(const Unit& unit) { return unit->getComponent<Ormund::Pawn>()->Stats(); }
  static Tile* tileOf(const Unit& unit) { return unit->getComponent<Ormund::Movement>()->CurrentTile().get(); }
  // One-star copies that went into a unit of this rating.
  static int copies(Ormund::PawnStats::StarRating star) {
    return star == Ormund::PawnStats::StarRating::One ? 1 : star == Ormund::PawnStats::StarRating::Two ? 3 : 9;
  }
  // Damage taken times damage dealt: what a unit is worth in a fight.
  static double value(const Ormund::PawnStats& s) {
    const double dps = 0.5 * (s.minAttackDamage + s.maxAttackDamage) / std::max(0.1f, s.baseAttackTime);
    return s.health * (1.0 + s.armor * 0.06) * dps * (s.attackRange > 1 ? 1.3 : 1.0);
  }
  // The worth of a kind whatever its stars: each star multiplies health and damage by about 1.8.
  static double rank(const Ormund::PawnStats& s) {
    return value(s) / std::pow(3.2, static_cast<int>(s.starRating));
  }

  // One-star copies owned of a kind, counting combined units by what went into them.
  std::map<std::string, int> lines() const {
    std::map<std::string, int> owned;
    for (const Unit& unit : armies().PlayerTotalRoster()) owned[stats(unit)->name] += copies(stats(unit)->starRating);
    return owned;
  }
  int armySize() const { return static_cast<int>(armies().PlayerTotalRoster().size()); }

  void levelUp(int keep) {
    while (experience().CurrentLevel() < experience().MaxLevel() && gold().CurrentGold() >= 5 + keep) {
      // Early on, a full army comes before the next level.
      if (keep == 0 && armySize() < armies().MaxArmySize()) break;
      move(Ormund::BattleMove::BuyXp);
    }
  }

  Tile* freeBenchTile() const {
    for (const auto& tile : bench().BenchSlotScripts())
      if (!tile->HasActivePawn()) return tile.get();
    return nullptr;
  }

  // The bench unit least worth keeping: of a weak kind, with few copies toward its next star.
  Unit junk(const std::string& spare) const {
    const auto owned = lines();
    Unit worst;
    double worstScore = 0.0;
    for (const auto& tile : bench().BenchSlotScripts()) {
      if (!tile->HasActivePawn()) continue;
      const Unit unit = tile->ActivePawn();
      const auto s = stats(unit);
      if (s->name == spare) continue;
      const double score = rank(*s) * (1.0 + 0.25 * (owned.at(s->name) % 9)) * copies(s->starRating);
      if (!worst || score < worstScore) worst = unit, worstScore = score;
    }
    return worst;
  }
  bool benchHasRoomOrJunk() const { return freeBenchTile() || junk(""); }

  bool worthBuying(const Ormund::PawnStats& offer, const std::map<std::string, int>& owned) const {
    if (armySize() < armies().MaxArmySize() + 1) return true;
    // Once the army is full, only kinds at least as good as the weakest one fighting.
    double weakest = 1e18;
    for (const Unit& unit : armies().ActivePlayerPawns()) weakest = std::min(weakest, rank(*stats(unit)));
    const auto line = owned.find(offer.name);
    const bool growing = line != owned.end() && line->second % 9 != 0;
    return rank(offer) >= weakest * (growing ? 0.99 : 1.05);
  }

  void buyUseful() {
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(ui().ShopSlots().size()); ++index) {
      const auto& slot = ui().ShopSlots()[static_cast<std::size_t>(index)];
      const auto offer = slot->Pawn();
      if (!offer || slot->GoldCost() > gold().CurrentGold()) continue;
      if (!worthBuying(*offer, lines())) continue;
      if (!freeBenchTile()) {
        const Unit sold = junk(offer->name);
        if (!sold || lines()[stats(sold)->name] >= lines()[offer->name] + 1) continue;
        sell(*tileOf(sold));
      }
      move(Ormund::BattleMove::Buy, {index});
    }
  }

  // Copies on the board do not combine: bring them to the bench when the bench holds the rest.
  void combineBoardCopies() {
    // Bounded: a drop the interface swallows leaves things as they were.
    for (int pass = 0, moved = 1; moved && pass < 20; ++pass) {
      moved = 0;
      std::map<Ormund::PawnStatsPtr, int> count;
      for (const Unit& unit : armies().PlayerTotalRoster()) ++count[stats(unit)];
      for (const Unit& unit : armies().ActivePlayerPawns()) {
        if (count[stats(unit)] < bench().PawnsNeededForCombo() || !stats(unit)->upgradedPawn) continue;
        Tile* to = freeBenchTile();
        if (!to) {
          const Unit other = junk(stats(unit)->name);
          if (!other) continue;
          to = tileOf(other);
        }
        drag(*tileOf(unit), screenOf(*to));
        moved = 1;
        break;
      }
    }
  }

  // The strongest units on the board, melee in front, ranged behind; the rest on the bench.
  void arrange() {
    const std::size_t limit = static_cast<std::size_t>(armies().MaxArmySize());
    const std::vector<Unit> wanted = strongestArmy(limit);
    auto isWanted = [&](const Unit& u) { return std::find(wanted.begin(), wanted.end(), u) != wanted.end(); };
    auto unwantedOnBoard = [&]() -> Tile* {
      for (const Unit& unit : armies().ActivePlayerPawns())
        if (!isWanted(unit)) return tileOf(unit);
      return nullptr;
    };
    for (const Unit& unit : wanted) {
      if (tileOf(unit)->TileType() != Category::Bench) continue;
      Tile* to = armies().ActivePlayerPawns().size() < limit ? freePlayerTile(stats(unit)->attackRange > 1) : unwantedOnBoard();
      if (to) drag(*tileOf(unit), screenOf(*to));
    }
    for (int pass = 0; pass < 12; ++pass) {
      Tile* surplus = unwantedOnBoard();
      if (!surplus) break;
      if (Tile* to = freeBenchTile())
        drag(*surplus, screenOf(*to));
      else
        sell(*surplus);
    }
  }

  // Picked one by one; a name not yet fielded counts more, as synergies count distinct names.
  std::vector<Unit> strongestArmy(std::size_t limit) const {
    std::vector<Unit> pool = armies().PlayerTotalRoster(), picked;
    std::map<std::string, int> fielded;
    while (picked.size() < limit && !pool.empty()) {
      auto best = std::max_element(pool.begin(), pool.end(), [&](const Unit& a, const Unit& b) {
        return value(*stats(a)) * (fielded[stats(a)->name] ? 1.0 : 1.6) < value(*stats(b)) * (fielded[stats(b)->name] ? 1.0 : 1.6);
      });
      ++fielded[stats(*best)->name];
      picked.push_back(*best);
      pool.erase(best);
    }
    return picked;
  }

  Tile* freePlayerTile(bool ranged) const {
    static constexpr int kColumns[] = {3, 4, 2, 5, 1, 6, 0, 7};
    for (int step = 0; step < 4; ++step) {
      const int row = ranged ? step : 3 - step;
      for (int column : kColumns) {
        Tile* tile = board().ChessBoardTiles().at(static_cast<std::size_t>(column + row * 8)).get();
        if (!tile->HasActivePawn()) return tile;
      }
    }
    return nullptr;
  }

  glm::vec2 screenOf(const Tile& tile) const {
    return glm::vec2(engine::Camera::main()->worldToScreenPoint(tile.transform().position()));
  }
  // The sell panel opens as a drag begins, and the synergies standing over
  // its upper part take the pointer there: the finger looks for the panel
  // from its centre down.
  void sell(const Tile& from) {
    const auto& panel = static_cast<engine::RectTransform&>(*ui().TrashPanel().activePosition);
    glm::vec2 bottom, top;
    panel.screenRect(bottom, top);
    drag(from, panel.screenCenter(), [this, floor = bottom.y + 4.0f] {
      if (Ormund::PawnDragManager::Instance()->HoveredOnTrash()) return true;
      pointer_.y = std::max(floor, pointer_.y - 12.0f);
      return false;
    });
  }

  // The camera eases to each new framing (the shop opening after a round) and
  // shakes with hits: aiming waits until it rests, or drags land where tiles were.
  void settleCamera() {
    const glm::vec3 mark = board().ChessBoardTiles().front()->transform().position();
    glm::vec3 seen = engine::Camera::main()->worldToScreenPoint(mark);
    for (int frame = 0; frame < 120; ++frame) {
      engine_.stepFrames(1);
      const glm::vec3 now = engine::Camera::main()->worldToScreenPoint(mark);
      if (now == seen) return;
      seen = now;
    }
  }

  // A move, and the frame in which it is made.
  void move(Ormund::BattleMove kind, std::initializer_list<std::int32_t> args = {}) {
    Ormund::makeBattleMove(kind, args);
    engine_.stepFrames(1);
  }

  // Presses on a tile, moves there over ten frames and lets go, as a finger
  // would, once `over` holds (it may move the finger; a second at most); the
  // drop is made in the frame after.
  void drag(const Tile& from, glm::vec2 to, const std::function<bool()>& over = {}) {
    const glm::vec2 start = screenOf(from);
    pointer_ = start;
    engine_.stepFrames(1);
    held_ = pressed_ = true;
    engine_.stepFrames(1);
    for (int i = 1; i <= 10; ++i) {
      pointer_ = glm::mix(start, to, static_cast<float>(i) / 10.0f);
      engine_.stepFrames(1);
    }
    for (int frame = 0; over && !over() && frame < 60; ++frame) engine_.stepFrames(1);
    held_ = false;
    released_ = true;
    engine_.stepFrames(2);
  }

  void feed(engine::RawInput& raw) {
    raw = engine::RawInput{};
    raw.pointer = pointer_;
    raw.pointerInside = true;
    raw.buttonHeld[0] = held_;
    raw.buttonPresses[0] = pressed_ ? 1 : 0;
    raw.buttonReleases[0] = released_ ? 1 : 0;
    if (held_ || released_) {
      engine::RawTouch touch;
      touch.position = pointer_;
      touch.phase = pressed_ ? engine::RawTouch::Phase::Began
                    : released_ ? engine::RawTouch::Phase::Ended
                                : engine::RawTouch::Phase::Moved;
      raw.touches.push_back(touch);
    }
    pressed_ = released_ = false;
  }

  engine::Engine& engine_;
  glm::vec2 pointer_{0.0f};
  bool held_ = false, pressed_ = false, released_ = false;
};

}  // namespace battle_testing
