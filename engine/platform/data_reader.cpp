/*
 * Turns a JSON asset into checked values. The text is read under a size limit, tested for size and
 * nesting before it is parsed, and then wrapped in DataEntry objects whose readers each check
 * presence, type and range before returning. A refused value goes through fail(), which throws a
 * DataError naming the file, entry and field, so code after a failed check does not run. Entries
 * refer to the parsed document instead of copying it.
 */
#include "engine/platform/data_reader.h"

#include <sstream>

#include "engine/platform/assets.h"
#include "engine/platform/regular_file.h"

namespace engine {

namespace {

using nlohmann::json;

// Checked before parsing so a hostile document never reaches the parser's recursion.
void refuseDeepNesting(const std::string& text, const std::string& file) {
  // Counts the brackets open at this point, so 32 levels pass and the 33rd is refused; brackets
  // inside strings are not visited.
  int depth = 0;
  walkJsonStructure(text, 0, [&](std::size_t i, char c) {
    if (c == '[' || c == '{') {
      if (++depth > kMaxDataDepth)
        throw DataError(file + ": " + textPosition(text, i) + ": nested more than " + std::to_string(kMaxDataDepth) +
                        " levels deep");
    } else if (c == ']' || c == '}') {
      --depth;
    }
    return true;
  });
}

std::string shown(const json& value) {
  std::string text = value.dump();
  // A value of 100 bytes shows as its first 57 and three dots, 60 in all.
  return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

std::string rangeText(float minimum, float maximum) {
  // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000".
  std::ostringstream s;
  s << "from " << minimum << " to " << maximum;
  return s.str();
}

}  // namespace

std::string textPosition(const std::string& text, std::size_t offset) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string readDataFile(const std::string& relative) {
  const std::string path = assetPath(relative);
  FileText file = readRegularFile(path, kMaxDataFileBytes);
  if (file.status == FileText::Status::Read) return std::move(file.text);
  throw DataError(relative + ": cannot be read from " + path + ": " +
                  (file.status == FileText::Status::Absent ? std::string("no such file") : file.reason));
}

json parseDataText(const std::string& text, const std::string& file) {
  if (text.size() > kMaxDataFileBytes)
    throw DataError(file + ": larger than " + std::to_string(kMaxDataFileBytes) + " bytes");
  refuseDeepNesting(text, file);
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    // The library's own text repeats the position; keep only its reason.
    std::string reason = e.what();
    if (auto at = reason.find("column "); at != std::string::npos)
      if (auto colon = reason.find(": ", at); colon != std::string::npos) reason = reason.substr(colon + 2);
    throw DataError(file + ": " + textPosition(text, e.byte ? e.byte - 1 : 0) + ": not valid JSON: " + reason);
  } catch (const json::exception& e) {  // a number too large for any type
    std::string reason = e.what();
    // Drops the bracketed error id that the library puts in front.
    if (auto end = reason.find("] "); end != std::string::npos) reason = reason.substr(end + 2);
    throw DataError(file + ": not valid JSON: " + reason);
  }
}

// Only a reference to `value` is kept, so the parsed document must outlive the entry.
DataEntry::DataEntry(std::string file, std::string entry, const json& value)
    : file_(std::move(file)), entry_(std::move(entry)), value_(value) {
  if (!value_.is_object()) fail("", "expected an object, found " + shown(value_));
}

DataEntry DataEntry::item(const std::string& file, const json& list, std::size_t index, const char* nameField) {
  // An index out of range, or a value that is no array, throws the library's own exception here
  // and not a DataError, so check the list first, as list() does.
  const json& value = list.at(index);
  std::string name = "#" + std::to_string(index);
  if (value.is_object()) {
    auto it = value.find(nameField);
    if (it != value.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
      name = it->get<std::string>().substr(0, 60);
  }
  return DataEntry(file, name, value);
}

// Empty parts are left out; a full message reads "data/pieces.json: entry '#2': field 'cost':
// missing".
void DataEntry::fail(const std::string& field, const std::string& problem) const {
  std::string message = file_ + ": ";
  if (!entry_.empty()) message += "entry '" + entry_ + "': ";
  if (!field.empty()) message += "field '" + field + "': ";
  throw DataError(message + problem);
}

const json& DataEntry::field(const std::string& name) const {
  auto it = value_.find(name);
  if (it == value_.end()) fail(name, "missing");
  return *it;
}

std::string DataEntry::text(const std::string& name) const {
  const json& v = field(name);
  // The type is tested first because get_ref throws the library's own error on anything but a
  // string.
  if (!v.is_string() || v.get_ref<const std::string&>().empty() ||
      v.get_ref<const std::string&>().size() > kMaxDataTextLength)
    fail(name, "expected a text of 1 to " + std::to_string(kMaxDataTextLength) + " bytes, found " + shown(v));
  return v.get<std::string>();
}

// The field must still be present: null gives "", while a missing field or a written "" is
// refused.
std::string DataEntry::optionalText(const std::string& name) const {
  const json& v = field(name);
  if (v.is_null()) return {};
  return text(name);
}

int DataEntry::integer(const std::string& name, int minimum, int maximum) const {
  const json& v = field(name);
  const std::string expected = "expected a whole number from " + std::to_string(minimum) + " to " +
                               std::to_string(maximum) + ", found " + shown(v);
  // Unsigned values are compared before the conversion to a signed type: 18446744073709551615
  // would otherwise turn into -1 and could pass a range that allows it. A number written 3.0 is
  // stored as floating point and refused.
  if (v.is_number_unsigned()) {
    if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(maximum)) fail(name, expected);
  } else if (!v.is_number_integer()) {
    fail(name, expected);
  }
  const std::int64_t value = v.get<std::int64_t>();
  if (value < minimum || value > maximum) fail(name, expected);
  return static_cast<int>(value);
}

float DataEntry::number(const std::string& name, float minimum, float maximum) const {
  const json& v = field(name);
  const double value = v.is_number() ? v.get<double>() : 0.0;
  if (!v.is_number() || !(value >= minimum && value <= maximum))
    fail(name, "expected a number " + rangeText(minimum, maximum) + ", found " + shown(v));
  return static_cast<float>(value);
}

bool DataEntry::flag(const std::string& name) const {
  const json& v = field(name);
  if (!v.is_boolean()) fail(name, "expected true or false, found " + shown(v));
  return v.get<bool>();
}

glm::vec4 DataEntry::color(const std::string& name) const { return parseColor(name, text(name)); }

glm::vec4 DataEntry::parseColor(const std::string& name, const std::string& hex) const {
  if (hex.size() != 7 || hex[0] != '#' || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    fail(name, "expected a colour written #rrggbb, found " + shown(hex));
  // The checks above leave exactly six hex digits, so stoul cannot throw. "#ff8000" gives red
  // 255/255 = 1, green 128/255 or about 0.5, blue 0, and alpha is always 1.
  const unsigned long rgb = std::stoul(hex.substr(1), nullptr, 16);
  return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, 1.0f};
}

const json& DataEntry::list(const std::string& name, std::size_t minimum, std::size_t maximum) const {
  const json& v = field(name);
  if (!v.is_array()) fail(name, "expected a list, found " + shown(v));
  if (v.size() < minimum || v.size() > maximum)
    fail(name, "expected " + std::to_string(minimum) + " to " + std::to_string(maximum) + " items, found " +
                   std::to_string(v.size()));
  return v;
}

// The match is exact, case included, and the first equal name wins. member() casts the index
// straight to its enum, so the names must follow the enumerators' order from 0: "b" among "a", "b"
// gives 1. No return is needed at the end because fail() never returns.
int DataEntry::choice(const std::string& name, const std::string& value, std::initializer_list<const char*> names) const {
  int index = 0;
  std::string all;
  for (const char* n : names) {
    if (value == n) return index;
    all += (index++ ? ", " : "") + std::string(n);
  }
  fail(name, "expected one of " + all + ", found " + shown(value));
}

}  // namespace engine
