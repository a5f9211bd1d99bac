// The merge of saved progress. An input is a preferences file, a zero byte,
// then changes of 6 bytes each (key, meaning, value): the first half this
// instance's, the second another instance's that saved first. Whatever they
// are: a change folded into the pending ones gives what applying it would;
// merged onto the file as it was, the result is what this instance saw;
// keys nobody changed stay as they were; bests and counts do not depend on
// the order the two instances saved in; and what is written reads back.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/prefs_contents.h"
#include "engine/platform/prefs_merge.h"

namespace {

using engine::PrefsChange;
using engine::PrefsChanges;
using engine::PrefsContents;
using engine::PrefsMerge;

const std::string kKeys[] = {"a", "b", "difficulty_key", "records_board_wins_1"};

struct Step {
  std::string key;
  PrefsChange change;
};

std::optional<int> valueOf(const PrefsContents& c, const std::string& key) {
  auto it = c.values.find(key);
  return it == c.values.end() ? std::nullopt : std::optional<int>(it->second);
}

void check(bool holds) {
  if (!holds) std::abort();
}

// Folds the steps one by one, each checked against applying it to what this
// instance saw (unless a sum passed the ends of int, where the order counts).
void fold(const PrefsContents& stored, const std::vector<Step>& steps, PrefsChanges& pending) {
  bool exact = true;
  for (const Step& s : steps) {
    const std::optional<int> was = valueOf(stored, s.key);
    auto it = pending.find(s.key);
    const std::optional<int> seen = it == pending.end() ? was : engine::applyPrefsChange(was, it->second);
    const std::int64_t wide = std::int64_t(seen.value_or(0)) + s.change.value;
    if (s.change.merge == PrefsMerge::Add && (wide > std::numeric_limits<int>::max() || wide < std::numeric_limits<int>::min()))
      exact = false;
    engine::addPrefsChange(pending, s.key, s.change, seen);
    if (exact) check(engine::applyPrefsChange(was, pending.at(s.key)) == engine::applyPrefsChange(seen, s.change));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::size_t split = 0;
  while (split < size && data[split] != 0) ++split;
  const PrefsContents read = engine::readPrefsContents(std::string(reinterpret_cast<const char*>(data), split), "prefs.json");
  PrefsContents stored;
  stored.values = read.values;
  stored.kept = read.kept;
  std::vector<Step> mine, theirs;
  for (std::size_t i = split + 1; i + 6 <= size; i += 6) {
    const std::int32_t value = std::int32_t(std::uint32_t(data[i + 2]) | std::uint32_t(data[i + 3]) << 8 |
                                            std::uint32_t(data[i + 4]) << 16 | std::uint32_t(data[i + 5]) << 24);
    Step step{kKeys[data[i] % 4], {static_cast<PrefsMerge>(data[i + 1] % 4), value}};
    (i / 6 % 2 ? theirs : mine).push_back(step);
  }
  PrefsChanges pending, others;
  fold(stored, mine, pending);
  fold(stored, theirs, others);

  PrefsContents alone = stored;
  engine::applyPrefsChanges(alone, pending);
  for (const std::string& key : kKeys) {
    auto it = pending.find(key);
    check(valueOf(alone, key) == (it == pending.end() ? valueOf(stored, key) : engine::applyPrefsChange(valueOf(stored, key), it->second)));
  }
  for (auto& [key, value] : stored.values)
    if (!pending.count(key)) check(alone.values.at(key) == value);
  for (auto& [key, value] : stored.kept.items())
    if (!pending.count(key)) check(alone.kept.at(key) == value);

  PrefsContents theirsFirst = stored, mineFirst = stored;
  engine::applyPrefsChanges(theirsFirst, others);
  engine::applyPrefsChanges(theirsFirst, pending);
  engine::applyPrefsChanges(mineFirst, pending);
  engine::applyPrefsChanges(mineFirst, others);
  for (const std::string& key : kKeys) {
    auto a = pending.find(key), b = others.find(key);
    if (a == pending.end() || b == others.end() || a->second.merge != b->second.merge) continue;
    // Sums that pass the ends of int stop there, and then the order counts.
    const std::int64_t reach = std::llabs(valueOf(stored, key).value_or(0)) + std::llabs(a->second.value) +
                               std::llabs(b->second.value);
    const bool orderFree = a->second.merge == PrefsMerge::Highest ||
                           (a->second.merge == PrefsMerge::Add && reach <= std::numeric_limits<int>::max());
    if (orderFree) check(valueOf(theirsFirst, key) == valueOf(mineFirst, key));
  }

  const PrefsContents again = engine::readPrefsContents(engine::writePrefsContents(theirsFirst), "prefs.json");
  check(again.readable && again.values == theirsFirst.values && again.kept == theirsFirst.kept);
  return 0;
}
