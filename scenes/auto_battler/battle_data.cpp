#include "scenes/auto_battler/battle_data.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/scenes.h"
#include "engine/platform/assets.h"

namespace Ormund::battle_scene {
namespace {

using nlohmann::json;

// One place that knows how to word a data error.
class Reader {
 public:
  Reader(std::string file, std::string entry) : file_(std::move(file)), entry_(std::move(entry)) {}

  [[noreturn]] void fail(const std::string& field, const std::string& problem) const {
    throw engine::SceneLoadError(file_ + ": entry '" + entry_ + "': field '" + field + "': " + problem);
  }
  const json& field(const json& object, const std::string& name) const {
    auto it = object.find(name);
    if (it == object.end()) fail(name, "missing");
    return *it;
  }
  std::string text(const json& object, const std::string& name) const {
    const json& v = field(object, name);
    if (!v.is_string()) fail(name, "must be a text");
    return v.get<std::string>();
  }
  // A text or null; null gives the empty text.
  std::string optionalText(const json& object, const std::string& name) const {
    const json& v = field(object, name);
    if (v.is_null()) return {};
    if (!v.is_string()) fail(name, "must be a text or null");
    return v.get<std::string>();
  }
  int integer(const json& object, const std::string& name, int minimum) const {
    const json& v = field(object, name);
    if (!v.is_number_integer()) fail(name, "must be a whole number");
    const int value = v.get<int>();
    if (value < minimum) fail(name, "must be at least " + std::to_string(minimum));
    return value;
  }
  float number(const json& object, const std::string& name, float minimum, bool strictly) const {
    const json& v = field(object, name);
    if (!v.is_number()) fail(name, "must be a number");
    const float value = v.get<float>();
    if (strictly ? !(value > minimum) : value < minimum)
      fail(name, std::string(strictly ? "must be greater than " : "must be at least ") + std::to_string(minimum));
    return value;
  }
  bool flag(const json& object, const std::string& name) const {
    const json& v = field(object, name);
    if (!v.is_boolean()) fail(name, "must be true or false");
    return v.get<bool>();
  }
  glm::vec4 color(const json& object, const std::string& name) const { return parseColor(name, text(object, name)); }
  glm::vec4 parseColor(const std::string& name, const std::string& hex) const {
    if (hex.size() != 7 || hex[0] != '#' || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
      fail(name, "must be a colour written #rrggbb");
    const unsigned long rgb = std::stoul(hex.substr(1), nullptr, 16);
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, 1.0f};
  }
  template <class Enum>
  Enum member(const std::string& name, const std::string& value, std::initializer_list<const char*> members) const {
    int index = 0;
    for (const char* m : members) {
      if (value == m) return static_cast<Enum>(index);
      ++index;
    }
    fail(name, "unknown name '" + value + "'");
  }
  const json& list(const json& object, const std::string& name) const {
    const json& v = field(object, name);
    if (!v.is_array()) fail(name, "must be a list");
    return v;
  }

 private:
  std::string file_;
  std::string entry_;
};

json parse(const std::string& file, const std::string& text, const char* listName) {
  json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) throw engine::SceneLoadError(file + ": not valid JSON");
  Reader whole(file, "(file)");
  whole.list(document, listName);
  return document;
}

engine::MeshKind meshOf(const Reader& r, const std::string& value) {
  return r.member<engine::MeshKind>("mesh", value, {"Box", "Cylinder", "Sphere", "Cone", "Plane", "Capsule"});
}

UnitKind parseKind(const std::string& file, const json& entry, std::size_t index) {
  const std::string fallback = "#" + std::to_string(index);
  const std::string label = entry.is_object() && entry.contains("id") && entry["id"].is_string()
                                ? entry["id"].get<std::string>()
                                : fallback;
  Reader r(file, label);
  if (!entry.is_object()) r.fail("(entry)", "must be an object");
  UnitKind kind;
  kind.id = r.text(entry, "id");
  auto stats = std::make_shared<PawnStats>();
  stats->name = r.text(entry, "name");
  stats->starRating = r.member<PawnStats::StarRating>("starRating", r.text(entry, "starRating"), {"One", "Two", "Three"});
  stats->pawnQuality = r.member<PawnStats::PawnQuality>("pawnQuality", r.text(entry, "pawnQuality"),
                                                        {"Common", "Uncommon", "Rare", "Epic", "Legendary"});
  for (const json& o : r.list(entry, "origins")) {
    if (!o.is_string()) r.fail("origins", "must list names");
    stats->origins.push_back(r.member<PawnStats::Origin>("origins", o.get<std::string>(), {"Orc", "Human"}));
  }
  for (const json& c : r.list(entry, "classes")) {
    if (!c.is_string()) r.fail("classes", "must list names");
    stats->classes.push_back(r.member<PawnStats::Class>("classes", c.get<std::string>(), {"Warrior", "Knight"}));
  }
  stats->minAttackDamage = r.integer(entry, "minAttackDamage", 0);
  stats->maxAttackDamage = r.integer(entry, "maxAttackDamage", stats->minAttackDamage);
  stats->baseAttackTime = r.number(entry, "baseAttackTime", 0.0f, true);
  stats->attackPoint = r.number(entry, "attackPoint", 0.0f, false);
  stats->attackRange = r.integer(entry, "attackRange", 1);
  stats->manaPerAttack = r.number(entry, "manaPerAttack", 0.0f, false);
  stats->moveSpeed = r.integer(entry, "moveSpeed", 1);
  stats->health = r.integer(entry, "health", 1);
  stats->mana = r.integer(entry, "mana", 1);
  stats->armor = r.integer(entry, "armor", 0);
  kind.mesh = meshOf(r, r.text(entry, "mesh"));
  kind.color = r.color(entry, "color");
  const std::string projectile = r.optionalText(entry, "projectile");
  kind.ranged = !projectile.empty();
  if (kind.ranged) kind.projectileColor = r.parseColor("projectile", projectile);
  kind.stats = std::move(stats);
  return kind;
}

}  // namespace

void ParseUnits(const std::string& file, const std::string& text, BattleData& data) {
  const json document = parse(file, text, "kinds");
  std::map<std::string, std::size_t> byId;
  std::vector<std::string> upgrades;
  for (const json& entry : document["kinds"]) {
    UnitKind kind = parseKind(file, entry, data.kinds.size());
    if (byId.count(kind.id)) Reader(file, kind.id).fail("id", "used by two kinds");
    upgrades.push_back(Reader(file, kind.id).optionalText(entry, "upgradedPawn"));
    byId[kind.id] = data.kinds.size();
    data.kinds.push_back(std::move(kind));
  }
  for (std::size_t i = 0; i < data.kinds.size(); ++i) {
    if (upgrades[i].empty()) continue;
    auto found = byId.find(upgrades[i]);
    if (found == byId.end()) Reader(file, data.kinds[i].id).fail("upgradedPawn", "names no kind '" + upgrades[i] + "'");
    data.kinds[i].stats->upgradedPawn = data.kinds[found->second].stats;
  }
  Reader shopReader(file, "shop");
  const json& shop = shopReader.list(document, "shop");
  if (shop.empty()) shopReader.fail("shop", "must offer at least one kind");
  for (const json& id : shop) {
    auto found = id.is_string() ? byId.find(id.get<std::string>()) : byId.end();
    if (found == byId.end()) shopReader.fail("shop", "names no kind " + id.dump());
    data.shop.push_back(data.kinds[found->second].stats);
  }
}

void ParseRosters(const std::string& file, const std::string& text, BattleData& data) {
  std::map<std::string, PawnStatsPtr> byId;
  for (const UnitKind& kind : data.kinds) byId[kind.id] = kind.stats;
  const json document = parse(file, text, "rosters");
  for (const json& entry : document["rosters"]) {
    const std::string label = entry.is_object() && entry.contains("name") && entry["name"].is_string()
                                  ? entry["name"].get<std::string>()
                                  : "#" + std::to_string(data.rosters.size());
    Reader r(file, label);
    if (!entry.is_object()) r.fail("(entry)", "must be an object");
    r.text(entry, "name");
    const json& units = r.list(entry, "roster");
    if (units.size() > ArmyRoster::Size)
      r.fail("roster", "holds " + std::to_string(units.size()) + " entries, more than " +
                           std::to_string(ArmyRoster::Size));
    auto roster = std::make_shared<ArmyRoster>();
    for (std::size_t i = 0; i < units.size(); ++i) {
      if (units[i].is_null()) continue;
      auto found = units[i].is_string() ? byId.find(units[i].get<std::string>()) : byId.end();
      if (found == byId.end()) r.fail("roster", "entry " + std::to_string(i) + " names no kind " + units[i].dump());
      roster->roster[i] = found->second;
    }
    data.rosters.push_back(std::move(roster));
  }
}

void ParseSynergies(const std::string& file, const std::string& text, BattleData& data) {
  const json document = parse(file, text, "synergies");
  for (const json& entry : document["synergies"]) {
    const std::string label = entry.is_object() && entry.contains("name") && entry["name"].is_string()
                                  ? entry["name"].get<std::string>()
                                  : "#" + std::to_string(data.synergies.size());
    Reader r(file, label);
    if (!entry.is_object()) r.fail("(entry)", "must be an object");
    auto synergy = std::make_shared<Synergy>();
    synergy->name = r.text(entry, "name");
    r.member<int>("name", synergy->name, {"Orc", "Human", "Warrior", "Knight"});
    synergy->color = r.color(entry, "color");
    synergy->totalBuffSize = r.integer(entry, "totalBuffSize", 1);
    synergy->totalSynergySize = r.integer(entry, "totalSynergySize", synergy->totalBuffSize);
    synergy->enemyDebuff = r.flag(entry, "enemyDebuff");
    synergy->buffOneTooltip = r.optionalText(entry, "buffOneTooltip");
    synergy->buffTwoTooltip = r.optionalText(entry, "buffTwoTooltip");
    synergy->buffThreeTooltip = r.optionalText(entry, "buffThreeTooltip");
    data.synergies.push_back(std::move(synergy));
  }
}

BattleData LoadBattleData() {
  BattleData data;
  auto read = [](const char* file) {
    auto text = engine::readAsset(file);
    if (!text) throw engine::SceneLoadError(std::string(file) + ": cannot be read");
    return *text;
  };
  ParseUnits(kUnitsFile, read(kUnitsFile), data);
  ParseRosters(kRostersFile, read(kRostersFile), data);
  ParseSynergies(kSynergiesFile, read(kSynergiesFile), data);
  return data;
}

}  // namespace Ormund::battle_scene
