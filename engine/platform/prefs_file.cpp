#include "engine/platform/prefs_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

constexpr std::size_t kMaxPrefsBytes = 1u << 20;

std::string lastError() { return std::strerror(errno); }

std::function<void(const std::string&)>& writtenHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Only a regular file is opened: a FIFO would block the start, a folder cannot be read.
int openRegular(const std::string& path, PrefsFileText& result) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) result = {PrefsFileText::Status::Unreadable, {}, lastError()};
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    result = {PrefsFileText::Status::Unreadable, {}, "not a regular file"};
    return -1;
  }
  if (info.st_size > static_cast<off_t>(kMaxPrefsBytes)) {
    result = {PrefsFileText::Status::Unreadable, {}, "larger than " + std::to_string(kMaxPrefsBytes) + " bytes"};
    return -1;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) result = {PrefsFileText::Status::Unreadable, {}, lastError()};
  return fd;
}

}  // namespace

PrefsFileText readPrefsFile(const std::string& path) {
  PrefsFileText result;
  int fd = openRegular(path, result);
  if (fd < 0) return result;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result = {PrefsFileText::Status::Unreadable, {}, lastError()};
      break;
    }
    if (n == 0) {
      result.status = PrefsFileText::Status::Read;
      break;
    }
    result.text.append(buffer, static_cast<std::size_t>(n));
    if (result.text.size() > kMaxPrefsBytes) {
      result = {PrefsFileText::Status::Unreadable, {}, "larger than " + std::to_string(kMaxPrefsBytes) + " bytes"};
      break;
    }
  }
  ::close(fd);
  return result;
}

bool keepPrefsCopy(const std::string& path, const std::string& copy, std::string& reason) {
  PrefsFileText old = readPrefsFile(path);
  if (old.status == PrefsFileText::Status::Absent) return true;
  if (old.status == PrefsFileText::Status::Unreadable) {
    reason = old.reason;
    return false;
  }
  return replacePrefsFile(copy, old.text, reason);
}

bool replacePrefsFile(const std::string& path, const std::string& text, std::string& reason) {
  reason.clear();
  static std::atomic<unsigned> counter{0};
  const std::string temp =
      path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    reason = "cannot create " + temp + ": " + lastError();
    return false;
  }
  const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  if (!written) reason = "cannot write " + temp + ": " + lastError();
  ::close(fd);
  if (written && ::rename(temp.c_str(), path.c_str()) != 0) reason = "cannot rename " + temp + ": " + lastError();
  if (!reason.empty()) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself lasts only once the folder is synced.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  if (writtenHook()) writtenHook()(path);
  return true;
}

void onPrefsFileWritten(std::function<void(const std::string& path)> written) { writtenHook() = std::move(written); }

PrefsLock::PrefsLock(const std::string& lockPath) {
  if (lockPath.empty()) return;
  fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) return;  // a read-only folder: saving reports its own error
  while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
  }
}

PrefsLock::~PrefsLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
