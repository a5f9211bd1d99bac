// The preferences reader: whatever it reads must write back and read again
// to the same values and kept entries.
#include <cstdlib>
#include <string>

#include "engine/platform/prefs_contents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::PrefsContents first = engine::readPrefsContents(text, "prefs.json");
  if (!first.readable) return 0;
  engine::PrefsContents again =
      engine::readPrefsContents(engine::writePrefsContents(first), "prefs.json");
  if (!again.readable || again.values != first.values || again.kept != first.kept) std::abort();
  return 0;
}
