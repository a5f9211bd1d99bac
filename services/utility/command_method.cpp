/*
 * Builds short bracketed texts from lists and dictionaries, flattens an XML file into comma-ended
 * text, makes a weighted pick and passes asset requests on to engine::Resources. The one state
 * kept between calls is the atlas cache, which GetSpriteAtlas fills and the two-argument
 * LoadSprite reaches through it. An unreadable XML file comes back as an empty optional with an
 * error logged.
 */
#include "services/utility/command_method.h"

// The browser build has no XML library (the build says so when configured);
// there the reader says so too. No game reads XML.
#ifdef ORMUND_HAS_XML
#include <pugixml.hpp>
#endif

#include "engine/platform/log.h"
#include "engine/platform/random.h"

namespace Ormund {

namespace {

#ifdef ORMUND_HAS_XML
// The concatenated text of every text and CDATA node below `node`.
void appendInnerText(const pugi::xml_node& node, std::string& out) {
  // Text sits only in these leaves, so the recursion ends here and joins them in document order: a
  // text "a", an element holding "c" and a text "d" give "acd".
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
    out += node.value();
    return;
  }
  for (const pugi::xml_node& child : node.children()) appendInnerText(child, out);
}
#endif

}  // namespace

std::string CommandMethod::ListToJson(std::span<const int> data) {
  // An empty list gives "[" alone: kept, callers may rely on it.
  std::string text = "[";
  for (std::size_t i = 0; i < data.size(); ++i) {
    text += std::to_string(data[i]);
    // The last element writes the closing bracket: {3,5} grows from "[3," to "[3,5]".
    text += i + 1 < data.size() ? "," : "]";
  }
  return text;
}

std::string CommandMethod::ListToJson(const std::vector<std::string>& list) {
  std::string text = "[";
  for (std::size_t i = 0; i < list.size(); ++i) text += std::to_string(i) + ":" + list[i];
  return text + "]";
}

std::string CommandMethod::DicToJson(const std::map<std::string, std::string>& dictionary) {
  std::string text = "{";
  for (const auto& [key, value] : dictionary) text += key + ":" + value + ",";
  return text + "}";
}

std::optional<std::string> CommandMethod::LoadXML(const std::string& path) {
  engine::Log::debug("当前目录是：" + path);
  const std::string file = path + ".xml";
#ifndef ORMUND_HAS_XML
  engine::Log::error("LoadXML: cannot read \"" + file + "\": this build has no XML reader");
  return std::nullopt;
#else
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_file(file.c_str());
  if (!result) {
    engine::Log::error("LoadXML: cannot read \"" + file + "\": " + result.description() +
                       " at offset " + std::to_string(result.offset));
    return std::nullopt;
  }
  const pugi::xml_node root = document.document_element();
  engine::Log::debug(std::string("根元素是：") + root.name());
  std::string text;
  for (const pugi::xml_node& child : root.children()) {
    appendInnerText(child, text);
    // A child without text still adds its comma, so the commas match the root's children in
    // number.
    text += ",";
  }
  return text;
#endif
}

int CommandMethod::RandArr(std::span<const int> rate) {
  // The extra 1 makes room for an exclusive upper bound: weights {2,3} give total 6 and draws 1 to
  // 5. Draw 1 gives index 0, draws 2 to 4 give index 1, and draw 5 exceeds no running sum and
  // returns 0, so the shares are 2/5 and 3/5.
  int total = 1;
  for (int weight : rate) total += weight;
  const int draw = engine::Random::range(1, total);
  int runningSum = 0;
  for (std::size_t i = 0; i < rate.size(); ++i) {
    runningSum += rate[i];
    if (runningSum > draw) return static_cast<int>(i);
  }
  return 0;
}

engine::SpritePtr CommandMethod::LoadSprite(const std::string& path) {
  return engine::Resources::loadSprite(path);
}

engine::SpritePtr CommandMethod::LoadSprite(const std::string& _atlasPath, const std::string& _spriteName) {
  const engine::SpriteAtlasPtr atlas = GetSpriteAtlas(_atlasPath);
  engine::Log::debug(_atlasPath + ".." + (atlas ? "False" : "True"));
  return atlas ? atlas->getSprite(_spriteName) : nullptr;
}

engine::SpriteAtlasPtr CommandMethod::GetSpriteAtlas(const std::string& atlasName) {
  // A fresh entry starts empty, so a first lookup and a lost atlas both reload.
  engine::SpriteAtlasPtr& entry = m_UISpriteAtlasDic[atlasName];
  // `entry` refers into the map, so this assignment is what fills the cache.
  if (!entry) entry = engine::Resources::loadAtlas(atlasName);
  return entry;
}

engine::MaterialPtr CommandMethod::LoadMaterial(const std::string& path) {
  return engine::Resources::loadMaterial(path);
}

engine::TexturePtr CommandMethod::LoadTexture(const std::string& path) {
  return engine::Resources::loadTexture(path);
}

}  // namespace Ormund
