#include "services/settings/translation.h"

#include <algorithm>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/platform/data_reader.h"
#include "engine/platform/log.h"
#include "engine/ui/shown_text.h"

namespace services {

namespace {

// Splits "a{0}b{1}" into literals and hole numbers; false on a bad brace.
bool parsePattern(const std::string& from, std::vector<std::string>& literals, std::vector<int>& holes) {
  literals.assign(1, {});
  for (std::size_t i = 0; i < from.size(); ++i) {
    if (from[i] == '{') {
      if (i + 2 >= from.size() || from[i + 2] != '}' || from[i + 1] < '0' || from[i + 1] > '9') return false;
      holes.push_back(from[i + 1] - '0');
      literals.emplace_back();
      i += 2;
    } else {
      literals.back() += from[i];
    }
  }
  return true;
}

std::string shownText(const std::string& text) { return text.size() > 60 ? text.substr(0, 57) + "..." : text; }

std::string placeholders(int count) {
  return count == 0 ? std::string("none") : "{0} to {" + std::to_string(count - 1) + "}";
}

// Fails unless `text` is 1 to kMaxDataTextLength bytes.
void checkLength(const engine::DataEntry& entry, const char* field, const std::string& text) {
  if (text.empty() || text.size() > engine::kMaxDataTextLength)
    entry.fail(field, "expected a text of 1 to " + std::to_string(engine::kMaxDataTextLength) + " bytes, found " +
                          std::to_string(text.size()) + " bytes");
}

}  // namespace

TextTable TextTable::fromJson(const std::string& json, const std::string& fileName) {
  const nlohmann::json doc = engine::parseDataText(json, fileName);
  const engine::DataEntry root(fileName, "", doc);
  const nlohmann::json& texts = root.field("texts");
  if (!texts.is_object()) root.fail("texts", "expected an object of texts and their translations");
  if (texts.size() > kMaxTexts)
    root.fail("texts", "expected at most " + std::to_string(kMaxTexts) + " entries, found " + std::to_string(texts.size()));
  TextTable table;
  for (auto& [from, to] : texts.items()) {
    const engine::DataEntry entry(fileName, shownText(from), texts);
    checkLength(entry, "text", from);
    if (!to.is_string()) entry.fail("translation", "expected a text, found " + std::string(to.type_name()));
    const std::string& translation = to.get_ref<const std::string&>();
    checkLength(entry, "translation", translation);
    Pattern p;
    if (!parsePattern(from, p.literals, p.holes))
      entry.fail("text", "expected placeholders written {0} to {" + std::to_string(kMaxPlaceholders - 1) + "}");
    // Each of {0}…{n-1} once, so that a hole always has its place among the captured parts.
    const int count = static_cast<int>(p.holes.size());
    if (count > kMaxPlaceholders)
      entry.fail("text", "expected at most " + std::to_string(kMaxPlaceholders) + " placeholders, found " +
                             std::to_string(count));
    std::vector<bool> seen(std::size_t(kMaxPlaceholders), false);
    for (int hole : p.holes) {
      if (hole >= count || seen[std::size_t(hole)])
        entry.fail("text", "expected the placeholders " + placeholders(count) + ", each once, found {" +
                               std::to_string(hole) + "}");
      seen[std::size_t(hole)] = true;
    }
    if (!parsePattern(translation, p.toLiterals, p.toHoles))
      entry.fail("translation", "expected placeholders written {0} to {" + std::to_string(kMaxPlaceholders - 1) + "}");
    for (int hole : p.toHoles)
      if (hole >= count)
        entry.fail("translation", "expected only the text's placeholders (" + placeholders(count) + "), found {" +
                                      std::to_string(hole) + "}");
    if (p.holes.empty())
      table.exact_[from] = translation;
    else
      table.patterns_.push_back(std::move(p));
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

// Each hole takes at least one character, never a line break and never the
// text that follows it (so that in a list "难度{0}胜{1}场" takes one item, not
// all of them): each literal is taken at its first place after the hole
// before it, and the last one at the end, so a line is matched in one pass
// whatever the number of holes.
bool TextTable::match(const Pattern& p, const std::string& line, std::vector<std::string>& captured) {
  const std::string& first = p.literals.front();
  const std::string& last = p.literals.back();
  if (line.size() < first.size() + last.size() + p.holes.size()) return false;
  if (line.compare(0, first.size(), first) != 0) return false;
  const std::size_t lastAt = line.size() - last.size();
  if (line.compare(lastAt, last.size(), last) != 0) return false;
  std::size_t at = first.size();
  for (std::size_t i = 0; i < p.holes.size(); ++i) {
    const std::string& next = p.literals[i + 1];
    const bool lastHole = i + 1 == p.holes.size();
    const std::size_t end = lastHole ? lastAt : line.find(next, at + 1);
    if (end == std::string::npos || end <= at || (!lastHole && end + next.size() > lastAt)) return false;
    if (std::find(line.begin() + std::ptrdiff_t(at), line.begin() + std::ptrdiff_t(end), '\n') !=
        line.begin() + std::ptrdiff_t(end))
      return false;
    const std::size_t inside = next.empty() ? std::string::npos : line.find(next, at);
    if (inside != std::string::npos && inside + next.size() <= end) return false;
    captured[std::size_t(p.holes[i])].assign(line, at, end - at);
    at = end + next.size();
  }
  return true;
}

bool TextTable::translateLine(const std::string& line, std::string& out, int depth) const {
  if (auto it = exact_.find(line); it != exact_.end()) {
    out = it->second;
    return true;
  }
  std::vector<std::string> captured(kMaxPlaceholders);
  for (const Pattern& p : patterns_) {
    if (!match(p, line, captured)) continue;
    // A varying part that is itself a text of the table (a unit's name, a
    // tooltip, an item of a list) is translated too, up to a depth, so that
    // the work stays a few passes over the line.
    out = p.toLiterals.front();
    for (std::size_t i = 0; i < p.toHoles.size(); ++i) {
      const std::string& part = captured[std::size_t(p.toHoles[i])];
      std::string translated;
      const bool known = depth < kMaxNesting && translateLine(part, translated, depth + 1);
      out += (known ? translated : part) + p.toLiterals[i + 1];
    }
    return true;
  }
  return false;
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
  // The test includes start equal to the size, so an empty last line is still visited and a
  // trailing line break is kept.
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

// The cached texts come from this table, so replacing the table requires emptying the cache.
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
    table = TextTable::fromJson(engine::readDataFile(file), file);
  } catch (const engine::DataError& e) {
    engine::Log::error(std::string("texts stay in each game's own language: ") + e.what());
  }
  return loaded.emplace(language, std::move(table)).first->second;
}

}  // namespace

// The reference points into the cache and lasts until the cache is emptied, by a later call here
// or by useLanguage. Texts without a translation are cached too, as themselves.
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
