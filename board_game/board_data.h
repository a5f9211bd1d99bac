#pragma once
// The authored data of the board game: the piece kinds and the level tiers.
// A malformed file is refused as a whole with one error that names the file,
// the entry and the field.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "board_game/life_attributes.h"
#include "board_game/skill_type.h"
#include "engine/platform/render_list.h"

namespace Ormund {

struct PieceKind {
  std::string id;
  int hp = 0;
  int maxHp = 0;
  SkillType skills = SkillType::None;
  engine::MeshKind mesh = engine::MeshKind::Box;
  glm::vec4 color{1.0f};
};

inline constexpr const char* kPieceKindsFile = "data/board_pieces.json";
inline constexpr const char* kLevelTiersFile = "data/board_levels.json";
// Templates 0, 3 and 4 start every run, so five kinds at least.
inline constexpr std::size_t kMinPieceKinds = 5;

// Parse the text of a file; `file` only names it in errors. Throws engine::DataError.
std::vector<PieceKind> ParsePieceKinds(const std::string& text, const std::string& file);
std::vector<Level_Info> ParseLevelTiers(const std::string& text, const std::string& file);

// Read and parse the authored files.
std::vector<PieceKind> LoadPieceKinds();
std::vector<Level_Info> LoadLevelTiers();

}  // namespace Ormund
