#include "board_game/board_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/scenes.h"
#include "engine/platform/assets.h"

namespace Ormund {

namespace {

using nlohmann::json;

[[noreturn]] void refuse(const std::string& file, const std::string& entry, const std::string& field,
                         const std::string& problem) {
  throw engine::SceneLoadError(file + ": " + entry + ": field \"" + field + "\": " + problem);
}

json parseRoot(const std::string& text, const std::string& file, const char* listName) {
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) refuse(file, "file", listName, "the file is not valid JSON");
  if (!root.is_object() || !root.contains(listName) || !root[listName].is_array())
    refuse(file, "file", listName, "missing or not a list");
  return root[listName];
}

const json& field(const json& entry, const std::string& file, const std::string& where, const char* name) {
  if (!entry.is_object() || !entry.contains(name)) refuse(file, where, name, "missing");
  return entry[name];
}

int intField(const json& entry, const std::string& file, const std::string& where, const char* name) {
  const json& value = field(entry, file, where, name);
  if (!value.is_number_integer()) refuse(file, where, name, "not a whole number");
  return value.get<int>();
}

std::string stringField(const json& entry, const std::string& file, const std::string& where, const char* name) {
  const json& value = field(entry, file, where, name);
  if (!value.is_string() || value.get<std::string>().empty()) refuse(file, where, name, "not a non-empty text");
  return value.get<std::string>();
}

SkillType skillsField(const json& entry, const std::string& file, const std::string& where) {
  const json& value = field(entry, file, where, "skillType");
  if (!value.is_array()) refuse(file, where, "skillType", "not a list of skill names");
  SkillType skills = SkillType::None;
  for (const json& name : value) {
    int bit = -1;
    if (name.is_string())
      for (int b = 0; b < kSkillFlagCount; ++b)
        if (name.get<std::string>() == "Skill" + std::to_string(b)) bit = b;
    if (bit < 0) refuse(file, where, "skillType", name.dump() + " is not a skill flag (Skill0 to Skill17)");
    skills = skills | static_cast<SkillType>(1 << bit);
  }
  return skills;
}

engine::MeshKind meshField(const json& entry, const std::string& file, const std::string& where) {
  static const std::pair<const char*, engine::MeshKind> kinds[] = {
      {"Box", engine::MeshKind::Box},       {"Cylinder", engine::MeshKind::Cylinder}, {"Sphere", engine::MeshKind::Sphere},
      {"Cone", engine::MeshKind::Cone},     {"Capsule", engine::MeshKind::Capsule},
  };
  std::string name = stringField(entry, file, where, "mesh");
  for (auto& [kindName, kind] : kinds)
    if (name == kindName) return kind;
  refuse(file, where, "mesh", "\"" + name + "\" is not Box, Cylinder, Sphere, Cone or Capsule");
}

glm::vec4 colorField(const json& entry, const std::string& file, const std::string& where) {
  std::string hex = stringField(entry, file, where, "color");
  if (hex.size() != 7 || hex[0] != '#' || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    refuse(file, where, "color", "\"" + hex + "\" is not #rrggbb");
  auto channel = [&](int i) { return float(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f; };
  return {channel(0), channel(1), channel(2), 1.0f};
}

std::string entryName(const char* kind, std::size_t index, const json& entry) {
  std::string name = std::string(kind) + " " + std::to_string(index);
  if (entry.is_object() && entry.contains("id") && entry["id"].is_string()) name += " (" + entry["id"].get<std::string>() + ")";
  return name;
}

std::string readOrRefuse(const char* file) {
  auto text = engine::readAsset(file);
  if (!text) refuse(file, "file", "-", "cannot be read");
  return *text;
}

}  // namespace

std::vector<PieceKind> ParsePieceKinds(const std::string& text, const std::string& file) {
  json list = parseRoot(text, file, "pieces");
  if (list.size() < kMinPieceKinds)
    refuse(file, "file", "pieces", "holds " + std::to_string(list.size()) + " kinds; at least 5 are needed");
  std::vector<PieceKind> kinds;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    std::string where = entryName("piece", i, entry);
    PieceKind kind;
    kind.id = stringField(entry, file, where, "id");
    kind.hp = intField(entry, file, where, "hp");
    kind.maxHp = intField(entry, file, where, "maxHp");
    kind.skills = skillsField(entry, file, where);
    kind.mesh = meshField(entry, file, where);
    kind.color = colorField(entry, file, where);
    kinds.push_back(kind);
  }
  return kinds;
}

std::vector<Level_Info> ParseLevelTiers(const std::string& text, const std::string& file) {
  json list = parseRoot(text, file, "levels");
  if (list.empty()) refuse(file, "file", "levels", "holds no level tier");
  std::vector<Level_Info> tiers;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    std::string where = "level " + std::to_string(i);
    Level_Info tier{stringField(entry, file, where, "Name"), intField(entry, file, where, "Uplimit")};
    if (!tiers.empty() && tier.Uplimit <= tiers.back().Uplimit)
      refuse(file, where, "Uplimit", "must be greater than the tier before it");
    tiers.push_back(tier);
  }
  return tiers;
}

std::vector<PieceKind> LoadPieceKinds() { return ParsePieceKinds(readOrRefuse(kPieceKindsFile), kPieceKindsFile); }

std::vector<Level_Info> LoadLevelTiers() { return ParseLevelTiers(readOrRefuse(kLevelTiersFile), kLevelTiersFile); }

}  // namespace Ormund
