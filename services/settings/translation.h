#pragma once
// Every text a game shows is written in that game's own language; the data
// files map them to the other one ("texts_en.json": Chinese to English,
// "texts_zh.json": English to Chinese). An entry is a whole text or one line
// of it; "{0}", "{1}"… stand for any part that varies, such as a number, and
// a part that is itself an entry is translated as well (so a list is one
// entry for an item and one for "{0}、{1}"). The tables are read as the
// games' data are, with the same bounds and messages.
#include <map>
#include <string>
#include <vector>

#include "services/settings/game_settings.h"

namespace services {

class TextTable {
 public:
  // A text holds at most this many varying parts, numbered {0}, {1}… in any order.
  static constexpr int kMaxPlaceholders = 9;
  static constexpr std::size_t kMaxTexts = 4000;
  // Parts within parts are translated this deep (a list of this many items).
  static constexpr int kMaxNesting = 16;

  // Throws engine::DataError naming the file, the entry and what is wrong.
  static TextTable fromJson(const std::string& json, const std::string& fileName);

  // The translation, or the text itself when the table has none.
  std::string translate(const std::string& text) const;
  bool has(const std::string& text) const;

 private:
  struct Pattern {
    std::vector<std::string> literals;  // one more than the holes
    std::vector<int> holes;             // placeholder number of each hole
    std::vector<std::string> toLiterals;
    std::vector<int> toHoles;
  };
  // `depth`: how many varying parts this line lies within.
  bool translateLine(const std::string& line, std::string& out, int depth = 0) const;
  static bool match(const Pattern& p, const std::string& line, std::vector<std::string>& captured);

  std::map<std::string, std::string> exact_;
  std::vector<Pattern> patterns_;
};

// Shows every text in `language` from now on; Default shows each game's own.
// A table that cannot be read is logged once and its texts stay as written.
void useLanguage(Language language);
// The text as the player's language shows it (the engine's text filter).
const std::string& translated(const std::string& text);

}  // namespace services
