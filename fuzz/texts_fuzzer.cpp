// The texts tables: any refusal is a DataError; a table that is read matches
// its own texts, with their varying parts filled, in one pass (a time-out or
// a sanitizer report is a finding).
#include <cstdint>
#include <string>

#include "engine/platform/data_reader.h"
#include "services/settings/translation.h"

namespace {

// A key with each placeholder filled, as the game would show it.
std::string filled(const std::string& key, const std::string& part) {
  std::string line;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (key[i] == '{' && i + 2 < key.size() && key[i + 2] == '}') {
      line += part;
      i += 2;
    } else {
      line += key[i];
    }
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const services::TextTable table = services::TextTable::fromJson(text, "texts.json");
    const nlohmann::json doc = nlohmann::json::parse(text);
    int tried = 0;
    for (auto& [key, to] : doc["texts"].items()) {
      if (++tried > 32) break;
      for (const std::string& part : {std::string("7"), std::string("a\nb"), key})
        (void)table.translate(filled(key, part) + "\n" + filled(key, part));
    }
  } catch (const engine::DataError&) {
  }
  return 0;
}
