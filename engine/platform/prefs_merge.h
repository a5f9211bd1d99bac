#pragma once
// How one instance's changes meet what other instances saved since it last
// read the preferences: key by key, by what each value means. Every storage
// the preferences are kept in (the desktop's file, the browser's store)
// re-reads what it holds, applies the pending changes with
// `applyPrefsChanges` and writes the result, one writer at a time.
#include <map>
#include <optional>
#include <string>

#include "engine/platform/prefs_contents.h"

namespace engine {

enum class PrefsMerge {
  Replace,  // a setting: the last write wins
  Add,      // a counter: this instance's increments are added to what is stored
  Highest,  // a best: the higher value stays
  Remove,   // the key goes
};

struct PrefsChange {
  PrefsMerge merge = PrefsMerge::Replace;
  int value = 0;  // for Add, the sum of this instance's increments
};

// This instance's changes since its last save, one per key.
using PrefsChanges = std::map<std::string, PrefsChange>;

// What `stored` (none: absent) becomes under `change`; sums stop at the ends of int.
std::optional<int> applyPrefsChange(std::optional<int> stored, const PrefsChange& change);

// Folds a further change of `key` into `pending`. `seen` is the key's value as
// this instance sees it before the change, the pending one applied; a change
// of another meaning than the pending one becomes a Replace of what it makes of
// that value.
void addPrefsChange(PrefsChanges& pending, const std::string& key, const PrefsChange& change, std::optional<int> seen);

// Applies the pending changes to what the storage holds now; every other key
// (another instance's, another version's) stays as it is.
void applyPrefsChanges(PrefsContents& stored, const PrefsChanges& pending);

}  // namespace engine
