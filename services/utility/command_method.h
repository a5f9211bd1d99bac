#pragma once
// Stateless helpers: short bracketed texts of lists and dictionaries, a simple
// XML reader, a weighted random pick and cached sprite-atlas lookups.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/resources.h"

namespace Ormund {

class CommandMethod {
 public:
  CommandMethod() = delete;

  // Atlases by the name they were loaded under; an entry may be empty.
  inline static std::map<std::string, engine::SpriteAtlasPtr> m_UISpriteAtlasDic;

  // [3,5,8]; an empty array gives only "[" (callers depend on that text).
  static std::string ListToJson(std::span<const int> data);
  // [0:a1:b] — index and text per entry, no separator; empty gives [].
  static std::string ListToJson(const std::vector<std::string>& list);
  // {x:1,y:2,} in key order; empty gives {}.
  static std::string DicToJson(const std::map<std::string, std::string>& dictionary);

  // Reads the file `path` + ".xml" and returns the inner text of each child of
  // the root, each followed by ",". A missing or malformed file logs one error
  // naming it and returns nothing.
  static std::optional<std::string> LoadXML(const std::string& path);

  // Index picked with probability weight / sum; a draw equal to the whole sum
  // falls back to 0, as does an empty or all-zero array.
  static int RandArr(std::span<const int> rate);

  static engine::SpritePtr LoadSprite(const std::string& path);
  static engine::SpritePtr LoadSprite(const std::string& _atlasPath, const std::string& _spriteName);
  // Loaded once and cached; an empty cache entry is loaded again.
  static engine::SpriteAtlasPtr GetSpriteAtlas(const std::string& atlasName);
  static engine::MaterialPtr LoadMaterial(const std::string& path);
  static engine::TexturePtr LoadTexture(const std::string& path);
};

}  // namespace Ormund
