#pragma once
// Reads the games' JSON data files. Every refusal is one DataError worded
//   FILE: entry 'ENTRY': field 'FIELD': what was expected, and what was found
// (file-level faults leave out the entry, syntax faults give line and column).
// Documents nest at most kMaxDataDepth deep and every number, text and list
// has bounds, so nothing read here can make play arithmetic overflow.
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace engine {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kMaxDataDepth = 32;
inline constexpr std::size_t kMaxDataFileBytes = 4u << 20;
inline constexpr std::size_t kMaxDataTextLength = 1000;

// The text of an asset file ("data/x.json"); refuses with the path searched and the reason.
std::string readDataFile(const std::string& relative);
// Visits every bracket and comma of a JSON text that lies outside its strings,
// from `from` on, until `visit(index, character)` returns false; returns that
// index, or the text's size at its end.
template <class Visit>
std::size_t walkJsonStructure(const std::string& text, std::size_t from, Visit visit) {
  bool inString = false;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if ((c == '[' || c == '{' || c == ']' || c == '}' || c == ',') && !visit(i, c)) {
      return i;
    }
  }
  return text.size();
}

// "line L, column C" of `offset` in `text`.
std::string textPosition(const std::string& text, std::size_t offset);
// Parses a whole document; `file` names it in errors.
nlohmann::json parseDataText(const std::string& text, const std::string& file);

// One entry (or the whole file) of a data document, read field by field.
class DataEntry {
 public:
  // An empty `entry` words errors as file-level ones.
  DataEntry(std::string file, std::string entry, const nlohmann::json& value);

  // The entry of list item `index`, named by its text field `nameField` when it has one.
  static DataEntry item(const std::string& file, const nlohmann::json& list, std::size_t index,
                        const char* nameField);

  [[noreturn]] void fail(const std::string& field, const std::string& problem) const;

  const nlohmann::json& field(const std::string& name) const;
  std::string text(const std::string& name) const;  // non-empty
  std::string optionalText(const std::string& name) const;  // null reads as ""
  int integer(const std::string& name, int minimum, int maximum) const;
  float number(const std::string& name, float minimum, float maximum) const;
  bool flag(const std::string& name) const;
  glm::vec4 color(const std::string& name) const;
  glm::vec4 parseColor(const std::string& name, const std::string& hex) const;
  const nlohmann::json& list(const std::string& name, std::size_t minimum, std::size_t maximum) const;
  // The position of `value` among `names`.
  int choice(const std::string& name, const std::string& value, std::initializer_list<const char*> names) const;
  template <class Enum>
  Enum member(const std::string& name, std::initializer_list<const char*> names) const {
    return static_cast<Enum>(choice(name, text(name), names));
  }

  const std::string& file() const { return file_; }

 private:
  std::string file_;
  std::string entry_;
  const nlohmann::json& value_;
};

}  // namespace engine
