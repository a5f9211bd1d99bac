#pragma once
// Every text a game shows is written in that game's own language; the data
// files map them to the other one ("texts_en.json": Chinese to English,
// "texts_zh.json": English to Chinese). An entry is a whole text or one line
// of it; "{0}", "{1}"… stand for any part that varies, such as a number, and
// a part that is itself an entry is translated as well (so a list is one
// entry for an item and one for "{0}、{1}").
#include <map>
#include <string>
#include <vector>

#include "services/settings/game_settings.h"

namespace services {

class TextTable {
 public:
  // Throws std::runtime_error naming the file and the entry when it is bad.
  static TextTable fromJson(const std::string& json, const std::string& fileName);

  // The translation, or the text itself when the table has none.
  std::string translate(const std::string& text) const;
  bool has(const std::string& text) const;

 private:
  struct Pattern {
    std::vector<std::string> literals;  // one more than the holes
    std::vector<int> holes;             // placeholder number of each hole
    std::string to;
  };
  bool translateLine(const std::string& line, std::string& out) const;
  std::string fill(const std::string& to, const std::vector<std::string>& captured, std::size_t lineSize) const;
  static bool match(const Pattern& p, const std::string& line, std::size_t literal, std::size_t at,
                    std::vector<std::string>& captured);

  std::map<std::string, std::string> exact_;
  std::vector<Pattern> patterns_;
};

// Shows every text in `language` from now on; Default shows each game's own.
// A table that cannot be read is logged once and its texts stay as written.
void useLanguage(Language language);
// The text as the player's language shows it (the engine's text filter).
const std::string& translated(const std::string& text);

}  // namespace services
