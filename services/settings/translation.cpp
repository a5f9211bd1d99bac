#include "services/settings/translation.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/platform/assets.h"
#include "engine/platform/log.h"
#include "engine/ui/shown_text.h"

namespace services {

namespace {

// Splits "a{0}b{1}" into literals and hole numbers; false on a bad brace.
bool parsePattern(const std::string& from, std::vector<std::string>& literals, std::vector<int>& holes) {
  literals.assign(1, {});
  for (std::size_t i = 0; i < from.size(); ++i) {
    if (from[i] == '{') {
      std::size_t end = from.find('}', i);
      if (end == std::string::npos || end == i + 1 || end - i > 3) return false;
      std::string digits = from.substr(i + 1, end - i - 1);
      if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
      holes.push_back(std::stoi(digits));
      literals.emplace_back();
      i = end;
    } else {
      literals.back() += from[i];
    }
  }
  return true;
}

}  // namespace

TextTable TextTable::fromJson(const std::string& json, const std::string& fileName) {
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("texts") || !doc["texts"].is_object())
    throw std::runtime_error(fileName + ": expected an object with a \"texts\" object");
  TextTable table;
  for (auto& [from, to] : doc["texts"].items()) {
    if (!to.is_string()) throw std::runtime_error(fileName + ": entry \"" + from + "\": the translation must be a text");
    Pattern p;
    if (!parsePattern(from, p.literals, p.holes))
      throw std::runtime_error(fileName + ": entry \"" + from + "\": a placeholder is written {0}, {1}…");
    std::vector<std::string> toLiterals;
    std::vector<int> toHoles;
    if (!parsePattern(to.get<std::string>(), toLiterals, toHoles))
      throw std::runtime_error(fileName + ": entry \"" + from + "\": bad placeholder in the translation");
    for (int hole : toHoles)
      if (hole >= static_cast<int>(p.holes.size()))
        throw std::runtime_error(fileName + ": entry \"" + from + "\": the translation names {" +
                                 std::to_string(hole) + "}, which the text does not have");
    if (p.holes.empty()) {
      table.exact_[from] = to.get<std::string>();
    } else {
      p.to = to.get<std::string>();
      table.patterns_.push_back(std::move(p));
    }
  }
  // The pattern with the most fixed text is the most particular: it is tried
  // first, so that a short one such as a list's "{0}、{1}" never takes a line
  // meant for a longer one.
  auto fixedText = [](const Pattern& p) {
    std::size_t n = 0;
    for (const std::string& literal : p.literals) n += literal.size();
    return n;
  };
  std::stable_sort(table.patterns_.begin(), table.patterns_.end(),
                   [&](const Pattern& a, const Pattern& b) { return fixedText(a) > fixedText(b); });
  return table;
}

bool TextTable::match(const Pattern& p, const std::string& line, std::size_t literal, std::size_t at,
                      std::vector<std::string>& captured) {
  const std::string& lit = p.literals[literal];
  if (line.compare(at, lit.size(), lit) != 0) return false;
  at += lit.size();
  if (literal + 1 == p.literals.size()) return at == line.size();
  // The hole takes at least one character, never a line break and never the
  // text that follows it, so that in a list "难度{0}胜{1}场" takes one item,
  // not all of them; the shortest is tried first.
  const int hole = p.holes[literal];
  const std::string& next = p.literals[literal + 1];
  for (std::size_t end = at + 1; end <= line.size() && line[end - 1] != '\n'; ++end) {
    std::string& part = captured[static_cast<std::size_t>(hole)];
    part = line.substr(at, end - at);
    if (!next.empty() && part.find(next) != std::string::npos) break;
    if (match(p, line, literal + 1, end, captured)) return true;
  }
  return false;
}

bool TextTable::translateLine(const std::string& line, std::string& out) const {
  if (auto it = exact_.find(line); it != exact_.end()) {
    out = it->second;
    return true;
  }
  for (const Pattern& p : patterns_) {
    std::vector<std::string> captured(p.holes.size());
    if (match(p, line, 0, 0, captured)) {
      out = fill(p.to, captured, line.size());
      return true;
    }
  }
  return false;
}

// A varying part that is itself a text of the table (a unit's name, a
// tooltip, an item of a list) is translated too. A part is always shorter
// than its line, so this ends.
std::string TextTable::fill(const std::string& to, const std::vector<std::string>& captured, std::size_t lineSize) const {
  std::string out;
  for (std::size_t i = 0; i < to.size(); ++i) {
    std::size_t end = to[i] == '{' ? to.find('}', i) : std::string::npos;
    if (end != std::string::npos) {
      std::size_t n = std::stoul(to.substr(i + 1, end - i - 1));
      if (n < captured.size()) {
        std::string part;
        out += captured[n].size() < lineSize && translateLine(captured[n], part) ? part : captured[n];
      }
      i = end;
    } else {
      out += to[i];
    }
  }
  return out;
}

bool TextTable::has(const std::string& text) const {
  std::string unused;
  return translateLine(text, unused);
}

std::string TextTable::translate(const std::string& text) const {
  std::string whole;
  if (translateLine(text, whole)) return whole;
  std::string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string done;
    out += translateLine(line, done) ? done : line;
    if (end == std::string::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

namespace {

struct Active {
  TextTable table;
  std::unordered_map<std::string, std::string> cache;
};
Active& active() {
  static Active a;
  return a;
}

// Read once per process and language; a bad file is reported once.
const TextTable& tableFor(Language language) {
  static std::map<Language, TextTable> loaded;
  if (auto it = loaded.find(language); it != loaded.end()) return it->second;
  const std::string file = language == Language::English ? "data/texts_en.json" : "data/texts_zh.json";
  TextTable table;
  try {
    std::optional<std::string> text = engine::readAsset(file);
    if (!text) throw std::runtime_error(file + ": cannot be read");
    table = TextTable::fromJson(*text, file);
  } catch (const std::exception& e) {
    engine::Log::error(std::string("texts stay in each game's own language: ") + e.what());
  }
  return loaded.emplace(language, std::move(table)).first->second;
}

}  // namespace

const std::string& translated(const std::string& text) {
  Active& a = active();
  if (auto it = a.cache.find(text); it != a.cache.end()) return it->second;
  // Texts that change every frame would otherwise grow the cache for ever.
  if (a.cache.size() > 4096) a.cache.clear();
  return a.cache.emplace(text, a.table.translate(text)).first->second;
}

void useLanguage(Language language) {
  active().cache.clear();
  if (language == Language::Default) {
    active().table = TextTable();
    engine::setTextFilter(nullptr);
    return;
  }
  active().table = tableFor(language);
  engine::setTextFilter(&translated);
}

}  // namespace services
