/*
 * Turns the JSON text of the piece kinds and level tiers into plain structs, checking each field
 * as it is read. The Load functions read a file and hand its text to the matching Parse function,
 * which can also be called with text from elsewhere. Parsing walks the list in file order and
 * keeps that order in the result, so an entry's index is its position in the file. Nothing is
 * cached: each call parses again.
 */
#include "board_game/board_data.h"

#include <set>

#include "engine/platform/data_reader.h"

namespace Ormund {

namespace {

using nlohmann::json;
using engine::DataEntry;

// Bounds that keep a year's sums of power far inside an int.
constexpr int kMaxPieceHp = 1000;
constexpr int kMaxPieceMaxHp = 1000000;
constexpr int kMaxUplimit = 1000000000;
constexpr std::size_t kMaxPieceKinds = 200;
constexpr std::size_t kMaxLevelTiers = 100;
// The order must match the name list passed to entry.choice in ParsePieceKinds, which yields an
// index into this array.
constexpr engine::MeshKind kPieceMeshes[] = {engine::MeshKind::Box, engine::MeshKind::Cylinder, engine::MeshKind::Sphere,
                                             engine::MeshKind::Cone, engine::MeshKind::Capsule};

// Folds a list of skill names into one bit mask: Skill0 and Skill3 give 1 | 8 = 9. An empty list
// gives None, and a repeated name changes nothing.
SkillType skillsField(const DataEntry& entry) {
  SkillType skills = SkillType::None;
  for (const json& name : entry.list("skillType", 0, kSkillFlagCount)) {
    // A value that is not a string is dumped as text, so it matches no name and the error can
    // still show it.
    const std::string text = name.is_string() ? name.get<std::string>() : name.dump();
    int bit = -1;
    for (int b = 0; b < kSkillFlagCount; ++b)
      if (text == "Skill" + std::to_string(b)) bit = b;
    if (bit < 0) entry.fail("skillType", "expected skill names Skill0 to Skill17, found " + text);
    skills = skills | static_cast<SkillType>(1 << bit);
  }
  return skills;
}

}  // namespace

std::vector<PieceKind> ParsePieceKinds(const std::string& text, const std::string& file) {
  const json root = engine::parseDataText(text, file);
  const json& list = DataEntry(file, "", root).list("pieces", kMinPieceKinds, kMaxPieceKinds);
  std::vector<PieceKind> kinds;
  std::set<std::string> ids;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DataEntry entry = DataEntry::item(file, list, i, "id");
    PieceKind kind;
    kind.id = entry.text("id");
    // insert reports false in second when the id is already in the set.
    if (!ids.insert(kind.id).second) entry.fail("id", "expected an id of its own, found one used before");
    kind.hp = entry.integer("hp", 0, kMaxPieceHp);
    kind.maxHp = entry.integer("maxHp", 1, kMaxPieceMaxHp);
    kind.skills = skillsField(entry);
    // "Cone" is the fourth name, so choice gives 3 and the table gives MeshKind::Cone.
    kind.mesh = kPieceMeshes[entry.choice("mesh", entry.text("mesh"), {"Box", "Cylinder", "Sphere", "Cone", "Capsule"})];
    kind.color = entry.color("color");
    kinds.push_back(kind);
  }
  return kinds;
}

std::vector<Level_Info> ParseLevelTiers(const std::string& text, const std::string& file) {
  const json root = engine::parseDataText(text, file);
  const json& list = DataEntry(file, "", root).list("levels", 1, kMaxLevelTiers);
  std::vector<Level_Info> tiers;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DataEntry entry = DataEntry::item(file, list, i, "Name");
    Level_Info tier{entry.text("Name"), entry.integer("Uplimit", 1, kMaxUplimit)};
    // Comparing with the last accepted tier is enough to keep the whole list strictly rising;
    // after a limit of 100, another 100 is refused.
    if (!tiers.empty() && tier.Uplimit <= tiers.back().Uplimit)
      entry.fail("Uplimit", "expected more than the tier before it (" + std::to_string(tiers.back().Uplimit) + "), found " +
                                std::to_string(tier.Uplimit));
    tiers.push_back(tier);
  }
  return tiers;
}

std::vector<PieceKind> LoadPieceKinds() { return ParsePieceKinds(engine::readDataFile(kPieceKindsFile), kPieceKindsFile); }

std::vector<Level_Info> LoadLevelTiers() { return ParseLevelTiers(engine::readDataFile(kLevelTiersFile), kLevelTiersFile); }

}  // namespace Ormund
