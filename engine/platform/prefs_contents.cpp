/*
 * Turns preference text into int values plus the entries kept as raw JSON, and back into text.
 * Reading tries the whole text first. Only if that fails, and the text opens with a brace, is it
 * cut into members that are parsed one at a time. Both ways sort each entry through the same
 * function, which keeps a key in just one of the two groups. Writing joins the groups again.
 */
#include "engine/platform/prefs_contents.h"

#include <cstdint>
#include <limits>

#include "engine/platform/data_reader.h"

namespace engine {

namespace {

using nlohmann::json;

std::string shown(const json& value) {
  std::string text = value.dump();
  return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

// Clears the key from both groups first, so when damaged text repeats a key the last value that
// parses wins, even if its kind differs. An entry that is kept adds a problem but does not mark
// the contents as damaged.
void take(PrefsContents& contents, const std::string& key, const json& value, const std::string& file) {
  contents.values.erase(key);
  contents.kept.erase(key);
  // Large unsigned numbers are ruled out before the conversion to a signed type, which could wrap
  // them into range: 18446744073709551615 would turn into -1 and pass the check below.
  const bool whole = value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() >
                                                    static_cast<std::uint64_t>(std::numeric_limits<int>::max()));
  const std::int64_t number = whole ? value.get<std::int64_t>() : 0;
  if (whole && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
    contents.values[key] = static_cast<int>(number);
    return;
  }
  contents.kept[key] = value;
  contents.problems.push_back(file + ": key '" + key + "' holds " + shown(value) + ", not a whole number from " +
                              std::to_string(std::numeric_limits<int>::min()) + " to " +
                              std::to_string(std::numeric_limits<int>::max()));
}

std::size_t skipSpace(const std::string& text, std::size_t i) {
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  return i;
}

// Where the member starting at `i` ends: the next comma or closing bracket
// outside strings and brackets, or the end of the text.
std::size_t memberEnd(const std::string& text, std::size_t i) {
  int depth = 0;
  // In [1,2],"b":3 the first comma is at depth 1 and is passed, the bracket returns the depth to
  // 0, and the walk stops at the comma at index 5. A closing bracket met at depth 0 belongs to the
  // enclosing object and stops it too.
  return walkJsonStructure(text, i, [&](std::size_t, char c) {
    if (c == '{' || c == '[') ++depth;
    else if (c == '}' || c == ']') return depth-- > 0;
    return c != ',' || depth > 0;
  });
}

// One "key": value member, or a problem naming why it is skipped.
void readMember(PrefsContents& contents, const std::string& text, std::size_t begin, std::size_t end,
                const std::string& file) {
  const std::string member = text.substr(begin, end - begin);
  // A backslash skips the character after it, so an escaped quote does not end the key.
  std::size_t close = 1;  // the key's closing quote
  while (close < member.size() && member[close] != '"') close += member[close] == '\\' ? 2 : 1;
  std::string key;
  try {
    if (member[0] != '"' || close >= member.size()) throw DataError("no key");
    key = json::parse(member.substr(0, close + 1)).get<std::string>();
  } catch (const std::exception&) {
    contents.problems.push_back(file + ": " + textPosition(text, begin) + ": an entry without a readable key is skipped");
    return;
  }
  const std::size_t colon = skipSpace(member, close + 1);
  try {
    if (colon >= member.size() || member[colon] != ':') throw DataError(file + ": not valid JSON: no value");
    // If the value does not parse, nothing is taken, and an earlier readable value for the same
    // key stays.
    take(contents, key, parseDataText(member.substr(colon + 1), file), file);
  } catch (const DataError& e) {
    std::string reason = e.what();
    // Drops everything through the 18-character marker, so the file name is not given twice:
    // "prefs.json: not valid JSON: no value" becomes "no value".
    if (auto at = reason.find(": not valid JSON: "); at != std::string::npos) reason = reason.substr(at + 18);
    contents.problems.push_back(file + ": key '" + key + "' cannot be read (" + reason + "); it is skipped");
  }
}

// A damaged object, member by member: what parses is read, the rest is named.
void readDamaged(PrefsContents& contents, const std::string& text, std::size_t i, const std::string& file) {
  // Each round either returns or moves i forward, which is what ends the loop. With {"a":1,,"b":2}
  // it reads a, reports the second comma as stray, reads b and returns at the brace.
  for (;;) {
    i = skipSpace(text, i);
    if (i >= text.size()) {
      contents.problems.push_back(file + ": ends before the closing brace");
      return;
    }
    if (text[i] == '}') {
      if (skipSpace(text, i + 1) < text.size())
        contents.problems.push_back(file + ": " + textPosition(text, i + 1) + ": what follows the closing brace is skipped");
      return;
    }
    if (memberEnd(text, i) == i) {  // stray commas or closing brackets, skipped as one
      contents.problems.push_back(file + ": " + textPosition(text, i) + ": a stray '" + text[i] + "' is skipped");
      while (i < text.size() && text[i] != '}' && memberEnd(text, i) == i) i = skipSpace(text, i + 1);
      continue;
    }
    const std::size_t end = memberEnd(text, i);
    readMember(contents, text, i, end, file);
    // A comma is stepped over, but a closing bracket is left for the next round, which ends the
    // object or reports a stray.
    i = end < text.size() && text[end] == ',' ? end + 1 : end;
  }
}

}  // namespace

PrefsContents readPrefsContents(const std::string& text, const std::string& file) {
  PrefsContents contents;
  json doc;
  try {
    doc = parseDataText(text, file);
  } catch (const DataError& e) {
    const std::size_t start = skipSpace(text, 0);
    if (start < text.size() && text[start] == '{') {
      contents.damaged = true;
      readDamaged(contents, text, start + 1, file);
    } else {
      // A caller takes the first problem when nothing is readable, so this case must add one.
      contents.readable = false;
      contents.damaged = true;
      contents.problems.push_back(e.what());
    }
    return contents;
  }
  if (!doc.is_object()) {
    contents.readable = false;
    contents.damaged = true;
    contents.problems.push_back(file + ": expected an object of named values, found " + std::string(doc.type_name()));
    return contents;
  }
  for (auto& [key, value] : doc.items()) take(contents, key, value, file);
  return contents;
}

std::string writePrefsContents(const PrefsContents& contents) {
  // Falls back to an empty object if kept is not one, since indexing by key below needs an object.
  // Values go in second and win over a kept entry of the same name.
  json doc = contents.kept.is_object() ? contents.kept : json::object();
  for (auto& [key, value] : contents.values) doc[key] = value;
  std::string text = "{";
  for (auto& [key, value] : doc.items()) text += (text.size() > 1 ? ",\n" : "\n") + json(key).dump() + ":" + value.dump();
  return text + "\n}\n";
}

}  // namespace engine
