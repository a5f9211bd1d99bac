/*
 * Turns preference changes into stored values in two stages: addPrefsChange folds them into one
 * pending entry per key, and applyPrefsChanges later plays those entries onto whatever the storage
 * then holds. Both lean on applyPrefsChange for the outcome of a single key.
 */
#include "engine/platform/prefs_merge.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

int saturatedSum(int a, int b) {
  // Added in 64 bits, where two ints cannot overflow, then clamped: 2147483647 + 1 stays
  // 2147483647.
  const std::int64_t sum = std::int64_t(a) + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<int> applyPrefsChange(std::optional<int> stored, const PrefsChange& change) {
  switch (change.merge) {
    case PrefsMerge::Replace:
      return change.value;
    case PrefsMerge::Add:
      return saturatedSum(stored.value_or(0), change.value);
    case PrefsMerge::Highest:
      return stored ? std::max(*stored, change.value) : change.value;
    case PrefsMerge::Remove:
      return std::nullopt;
  }
  return stored;
}

void addPrefsChange(PrefsChanges& pending, const std::string& key, const PrefsChange& change, std::optional<int> seen) {
  auto it = pending.find(key);
  if (it == pending.end()) {
    pending.emplace(key, change);
    return;
  }
  PrefsChange& before = it->second;
  if (before.merge == change.merge && change.merge == PrefsMerge::Add) {
    before.value = saturatedSum(before.value, change.value);
  } else if (before.merge == change.merge && change.merge == PrefsMerge::Highest) {
    before.value = std::max(before.value, change.value);
  } else if (change.merge == PrefsMerge::Replace || change.merge == PrefsMerge::Remove) {
    before = change;
  } else {
    // Only an Add or Highest gets here, so the result dereferenced is never empty. With 5 stored
    // and an Add of 2 pending, `seen` is 7; a Highest of 10 then leaves Replace 10.
    before = {PrefsMerge::Replace, *applyPrefsChange(seen, change)};
  }
}

void applyPrefsChanges(PrefsContents& stored, const PrefsChanges& pending) {
  for (const auto& [key, change] : pending) {
    auto it = stored.values.find(key);
    const std::optional<int> now = it == stored.values.end() ? std::nullopt : std::optional<int>(it->second);
    const std::optional<int> after = applyPrefsChange(now, change);
    if (after)
      stored.values[key] = *after;
    else
      stored.values.erase(key);
    stored.kept.erase(key);
  }
}

}  // namespace engine
