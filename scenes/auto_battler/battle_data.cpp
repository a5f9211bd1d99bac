/*
 * Turns three JSON texts into unit kinds with a shop pool, enemy rosters and synergies, checking
 * ranges and names on the way. Units must be read before rosters, because ParseRosters looks its
 * ids up in data.kinds; synergies depend on neither. Kinds, shop entries, upgrades and rosters
 * point at the same PawnStats objects instead of holding copies. The parsers append to the data
 * they are given as they go, so one that throws can leave it partly filled.
 */
#include "scenes/auto_battler/battle_data.h"

#include <map>
#include <set>

#include "engine/platform/data_reader.h"

namespace Ormund::battle_scene {
namespace {

using engine::DataEntry;
using nlohmann::json;

// Bounds that keep every sum and product of a fight inside an int.
constexpr int kMaxDamage = 100000;
constexpr int kMaxHealth = 1000000;
constexpr int kMaxMana = 100000;
constexpr int kMaxArmor = 1000;
constexpr int kMaxAttackRange = 16;
constexpr int kMaxMoveSpeed = 100;
constexpr float kMaxSeconds = 60.0f;
constexpr float kMaxManaPerAttack = 10000.0f;
constexpr std::size_t kMaxKinds = 500;
constexpr std::size_t kMaxShop = 1000;
constexpr std::size_t kMaxRosters = 1000;
// Limits a unit's origins and its classes separately, and also the synergy list, where just four
// names are accepted and none may repeat.
constexpr std::size_t kMaxTraits = 4;
constexpr int kMaxBuffTiers = 3;  // one tooltip per tier
constexpr int kMaxSynergySize = 16;

std::shared_ptr<PawnStats> parseStats(const DataEntry& r) {
  auto stats = std::make_shared<PawnStats>();
  stats->name = r.text("name");
  stats->starRating = r.member<PawnStats::StarRating>("starRating", {"One", "Two", "Three"});
  stats->pawnQuality =
      r.member<PawnStats::PawnQuality>("pawnQuality", {"Common", "Uncommon", "Rare", "Epic", "Legendary"});
  // The result of the choice is cast straight to the enum, so the order of the names must match
  // it. An item that is not a string is checked as its JSON text, so a bare 5 is refused like any
  // unknown name.
  for (const json& o : r.list("origins", 0, kMaxTraits))
    stats->origins.push_back(static_cast<PawnStats::Origin>(r.choice("origins", o.is_string() ? o.get<std::string>() : o.dump(), {"Orc", "Human"})));
  for (const json& c : r.list("classes", 0, kMaxTraits))
    stats->classes.push_back(static_cast<PawnStats::Class>(r.choice("classes", c.is_string() ? c.get<std::string>() : c.dump(), {"Warrior", "Knight"})));
  stats->minAttackDamage = r.integer("minAttackDamage", 0, kMaxDamage);
  // The minimum just read is the lower bound, so the damage range cannot be inverted: after a
  // minimum of 40, a maximum of 30 is refused.
  stats->maxAttackDamage = r.integer("maxAttackDamage", stats->minAttackDamage, kMaxDamage);
  // The lower bound is above zero, unlike that of attackPoint, so an attack takes some time.
  stats->baseAttackTime = r.number("baseAttackTime", 0.01f, kMaxSeconds);
  stats->attackPoint = r.number("attackPoint", 0.0f, kMaxSeconds);
  stats->attackRange = r.integer("attackRange", 1, kMaxAttackRange);
  stats->manaPerAttack = r.number("manaPerAttack", 0.0f, kMaxManaPerAttack);
  stats->moveSpeed = r.integer("moveSpeed", 1, kMaxMoveSpeed);
  stats->health = r.integer("health", 1, kMaxHealth);
  stats->mana = r.integer("mana", 1, kMaxMana);
  stats->armor = r.integer("armor", 0, kMaxArmor);
  return stats;
}

UnitKind parseKind(const DataEntry& r) {
  UnitKind kind;
  kind.id = r.text("id");
  kind.stats = parseStats(r);
  kind.mesh = r.member<engine::MeshKind>("mesh", {"Box", "Cylinder", "Sphere", "Cone", "Plane", "Capsule"});
  kind.color = r.color("color");
  const std::string projectile = r.optionalText("projectile");
  // Naming a projectile colour is what makes a kind ranged; without one, projectileColor keeps its
  // white default.
  kind.ranged = !projectile.empty();
  if (kind.ranged) kind.projectileColor = r.parseColor("projectile", projectile);
  return kind;
}

// Every chain of upgrades must end: a loop would also keep its kinds alive for ever.
void refuseUpgradeLoops(const std::string& file, const std::vector<UnitKind>& kinds,
                        const std::vector<std::string>& upgrades, const std::map<std::string, std::size_t>& byId) {
  for (std::size_t start = 0; start < kinds.size(); ++start) {
    std::size_t at = start;
    for (std::size_t steps = 0; !upgrades[at].empty(); ++steps) {
      // The lookup cannot miss, because ParseUnits has already refused upgrades that name no kind.
      at = byId.at(upgrades[at]);
      // A chain without a loop visits a kind at most once, so it ends in fewer steps than there
      // are kinds. With two kinds naming each other, steps 0 and 1 pass and step 2 throws.
      if (steps == kinds.size())
        throw engine::DataError(file + ": entry '" + kinds[start].id +
                                "': field 'upgradedPawn': expected a chain of upgrades that ends, found a loop");
    }
  }
}

}  // namespace

// Works in passes because a kind may name an upgrade that stands later in the list: read all the
// kinds, check the names, refuse loops, and only then link.
void ParseUnits(const std::string& file, const std::string& text, BattleData& data) {
  const json document = engine::parseDataText(text, file);
  const DataEntry whole(file, "", document);
  const json& list = whole.list("kinds", 1, kMaxKinds);
  std::map<std::string, std::size_t> byId;
  std::vector<std::string> upgrades;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DataEntry r = DataEntry::item(file, list, i, "id");
    UnitKind kind = parseKind(r);
    if (byId.count(kind.id)) r.fail("id", "expected an id of its own, found one used before");
    upgrades.push_back(r.optionalText("upgradedPawn"));
    // Stored before the push, when the size is still the index the kind is about to take.
    byId[kind.id] = data.kinds.size();
    data.kinds.push_back(std::move(kind));
  }
  // The same index walks the kinds, their upgrades and the JSON list, so data.kinds must be empty
  // when ParseUnits is called.
  for (std::size_t i = 0; i < data.kinds.size(); ++i)
    if (!upgrades[i].empty() && !byId.count(upgrades[i]))
      DataEntry::item(file, list, i, "id").fail("upgradedPawn", "expected the id of a kind, found '" + upgrades[i] + "'");
  refuseUpgradeLoops(file, data.kinds, upgrades, byId);
  for (std::size_t i = 0; i < data.kinds.size(); ++i)
    if (!upgrades[i].empty()) data.kinds[i].stats->upgradedPawn = data.kinds[byId.at(upgrades[i])].stats;
  // An id may stand here more than once, and each appearance adds another entry to the pool.
  for (const json& id : whole.list("shop", 1, kMaxShop)) {
    // An item that is not a string is treated as an unknown id, so both mistakes end in the same
    // error.
    auto found = id.is_string() ? byId.find(id.get<std::string>()) : byId.end();
    if (found == byId.end()) whole.fail("shop", "expected the id of a kind, found " + id.dump());
    data.shop.push_back(data.kinds[found->second].stats);
  }
}

void ParseRosters(const std::string& file, const std::string& text, BattleData& data) {
  std::map<std::string, PawnStatsPtr> byId;
  for (const UnitKind& kind : data.kinds) byId[kind.id] = kind.stats;
  const json document = engine::parseDataText(text, file);
  const json& list = DataEntry(file, "", document).list("rosters", 1, kMaxRosters);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DataEntry r = DataEntry::item(file, list, i, "name");
    // Read only for the check; the roster built below does not store the name.
    r.text("name");
    const json& units = r.list("roster", 0, ArmyRoster::Size);
    auto roster = std::make_shared<ArmyRoster>();
    for (std::size_t slot = 0; slot < units.size(); ++slot) {
      // A null leaves its slot as ArmyRoster made it but still counts as a position, so in a list
      // of null and then an id, the id goes to slot 1. Slots past the end of a short list are left
      // alone too.
      if (units[slot].is_null()) continue;
      auto found = units[slot].is_string() ? byId.find(units[slot].get<std::string>()) : byId.end();
      if (found == byId.end())
        r.fail("roster", "expected the id of a kind or null at item " + std::to_string(slot) + ", found " + units[slot].dump());
      roster->roster[slot] = found->second;
    }
    data.rosters.push_back(std::move(roster));
  }
}

void ParseSynergies(const std::string& file, const std::string& text, BattleData& data) {
  const json document = engine::parseDataText(text, file);
  const json& list = DataEntry(file, "", document).list("synergies", 0, kMaxTraits);
  std::set<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DataEntry r = DataEntry::item(file, list, i, "name");
    auto synergy = std::make_shared<Synergy>();
    synergy->name = r.text("name");
    // Called for the check alone: the name must be one of these four, and the result is dropped.
    r.choice("name", synergy->name, {"Orc", "Human", "Warrior", "Knight"});
    if (!names.insert(synergy->name).second) r.fail("name", "expected a synergy of its own, found one named before");
    synergy->color = r.color("color");
    synergy->totalBuffSize = r.integer("totalBuffSize", 1, kMaxBuffTiers);
    // The synergy must be at least as large as its number of buffs, so three buffs need a size of
    // 3 or more.
    synergy->totalSynergySize = r.integer("totalSynergySize", synergy->totalBuffSize, kMaxSynergySize);
    synergy->enemyDebuff = r.flag("enemyDebuff");
    synergy->buffOneTooltip = r.optionalText("buffOneTooltip");
    synergy->buffTwoTooltip = r.optionalText("buffTwoTooltip");
    synergy->buffThreeTooltip = r.optionalText("buffThreeTooltip");
    data.synergies.push_back(std::move(synergy));
  }
}

BattleData LoadBattleData() {
  BattleData data;
  ParseUnits(kUnitsFile, engine::readDataFile(kUnitsFile), data);
  ParseRosters(kRostersFile, engine::readDataFile(kRostersFile), data);
  ParseSynergies(kSynergiesFile, engine::readDataFile(kSynergiesFile), data);
  return data;
}

}  // namespace Ormund::battle_scene
