#pragma once
// The files kept in the preferences folder, on disk: read only when regular
// and within the read limit, replaced atomically (a temporary file with a
// random name, synced, then renamed over the old one), damaged copies kept
// aside with the time in their names, and writers on one folder taking turns
// under a lock they wait for a bounded time.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/platform/regular_file.h"

namespace engine {

inline constexpr std::size_t kMaxPrefsReadBytes = 1u << 20;
// Below the read limit, so that whatever is written is read again.
inline constexpr std::size_t kMaxPrefsWriteBytes = 768u << 10;
inline constexpr int kKeptDamagedCopies = 5;

// What failed ("cannot create /x/prefs.json.tmp.…") and why, in the system's words.
struct PrefsProblem {
  std::string what;
  std::string why;
  std::string text() const { return what + ": " + why; }
};

FileText readPrefsFile(const std::string& path);

// Creates the folder and those above it; false with the system's reason.
bool makePrefsFolder(const std::string& folder, PrefsProblem& problem);

// Writes `text` in place of `path`. When `path` is a symbolic link, its
// target is replaced instead (the link stays), in the target's own folder.
bool replacePrefsFile(const std::string& path, const std::string& text, PrefsProblem& problem);

// Keeps `text` (what `path` held) as "<path>.corrupt-<date>-<time>", or moves
// whatever is at `path` there; the oldest copies beyond kKeptDamagedCopies go.
// `copy` names the copy made.
bool keepDamagedCopy(const std::string& path, const std::string& text, std::string& copy, PrefsProblem& problem);
bool setAsideDamaged(const std::string& path, std::string& copy, PrefsProblem& problem);

// Removes temporary files that writers which were killed left in `folder`.
void removeStaleTemporaries(const std::string& folder);

// Told the path of every file replacePrefsFile has written, where the folder
// is copied to another store (the browser's).
void onPrefsFileWritten(std::function<void(const std::string& path)> written);

// Holds the folder's lock file while it lives; an empty path locks nothing.
// The file is never reached through a symbolic link.
class PrefsLock {
 public:
  PrefsLock(const std::string& lockPath, std::chrono::milliseconds wait);
  ~PrefsLock();
  PrefsLock(const PrefsLock&) = delete;
  PrefsLock& operator=(const PrefsLock&) = delete;

  // Another process held the lock for the whole wait.
  bool busy() const { return busy_; }

 private:
  int fd_ = -1;
  bool busy_ = false;
};

}  // namespace engine
