#pragma once
// The preferences file on disk: read only when it is a regular file, replaced
// atomically (a temporary file of this writer's own, synced, then renamed),
// with writers on one folder taking turns under a lock.
#include <functional>
#include <string>

namespace engine {

struct PrefsFileText {
  enum class Status { Absent, Read, Unreadable };
  Status status = Status::Absent;
  std::string text;
  std::string reason;  // why it is unreadable
};

PrefsFileText readPrefsFile(const std::string& path);
// Copies the file aside; false with a reason when it cannot.
bool keepPrefsCopy(const std::string& path, const std::string& copy, std::string& reason);
bool replacePrefsFile(const std::string& path, const std::string& text, std::string& reason);
// Told the path of every file replacePrefsFile has written, where the folder
// is copied to another store (the browser's).
void onPrefsFileWritten(std::function<void(const std::string& path)> written);

// Holds the folder's lock file while it lives; an empty path locks nothing.
class PrefsLock {
 public:
  explicit PrefsLock(const std::string& lockPath);
  ~PrefsLock();
  PrefsLock(const PrefsLock&) = delete;
  PrefsLock& operator=(const PrefsLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace engine
