#include "engine/platform/prefs_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTemporaryMark = ".tmp.";
constexpr const char* kDamagedMark = ".corrupt-";
constexpr auto kStaleTemporary = std::chrono::minutes(1);

// Call it straight after the failed call, before anything else can change errno.
std::string lastError() { return std::strerror(errno); }

std::function<void(const std::string&)>& writtenHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

// A write may accept only part of the text, so the loop continues from what is done; an
// interrupted call is simply tried again.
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

std::string folderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// A name no other writer uses, even one with the same process id (a container's
// first process, a reused id after a kill).
std::string temporaryName(const std::string& path) {
  static std::random_device source;
  static const char* digits = "0123456789abcdef";
  std::string name = path + kTemporaryMark;
  for (int i = 0; i < 4; ++i) {
    unsigned word = source();
    for (int d = 0; d < 4; ++d, word >>= 4) name += digits[word & 15u];
  }
  return name;
}

// The file a symbolic link at `path` leads to, through every link on the way.
bool linkTarget(const std::string& path, std::string& target, PrefsProblem& problem) {
  target = path;
  for (int hops = 0;; ++hops) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::error_code ec;
    const fs::path next = fs::read_symlink(target, ec);
    if (ec || hops == 16) {
      problem = {"cannot follow the link " + path, ec ? ec.message() : std::strerror(ELOOP)};
      return false;
    }
    target = (next.is_absolute() ? next : fs::path(folderOf(target)) / next).string();
  }
}

void syncFolder(const std::string& folder) {
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

std::string damagedName(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local {};
  ::localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + kDamagedMark + stamp;
  std::string name = base;
  struct stat info {};
  for (int n = 2; ::lstat(name.c_str(), &info) == 0; ++n) name = base + "-" + std::to_string(n);
  return name;
}

// Only regular files are ever removed: a folder set aside may hold anything.
void pruneDamagedCopies(const std::string& path) {
  const std::string prefix = fs::path(path).filename().string() + kDamagedMark;
  std::vector<std::pair<fs::file_time_type, fs::path>> copies;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folderOf(path), ec)) {
    if (entry.path().filename().string().rfind(prefix, 0) != 0 || !entry.is_regular_file(ec) || entry.is_symlink(ec))
      continue;
    copies.emplace_back(entry.last_write_time(ec), entry.path());
  }
  if (copies.size() <= std::size_t(kKeptDamagedCopies)) return;
  std::sort(copies.begin(), copies.end());
  for (std::size_t i = 0; i + kKeptDamagedCopies < copies.size(); ++i) fs::remove(copies[i].second, ec);
}

// A wait for the lock blocks on a thread of its own, so that a save takes its
// turn as the system hands the lock on, yet waits a bounded time. A wait that
// outlives its save goes on, one at a time: the next save takes it up, and if
// it gets the lock while no save wants it, it lets the lock go at once.
struct LockWait {
  std::mutex mutex;
  std::condition_variable changed;
  std::string path;
  int fd = -1;         // the lock file, open; -1 once handed on or let go
  bool done = false;   // the system answered
  bool wanted = true;  // a save is waiting for it
};

std::shared_ptr<LockWait>& standingWait() {
  static std::shared_ptr<LockWait> waiting;
  return waiting;
}

std::shared_ptr<LockWait> startWait(const std::string& path, int fd) {
  auto waiting = std::make_shared<LockWait>();
  waiting->path = path;
  waiting->fd = fd;
  try {
    std::thread([waiting] {
      while (::flock(waiting->fd, LOCK_EX) != 0 && errno == EINTR) {
      }
      std::lock_guard<std::mutex> hold(waiting->mutex);
      waiting->done = true;
      if (!waiting->wanted) {
        ::close(waiting->fd);
        waiting->fd = -1;
      }
      waiting->changed.notify_all();
    }).detach();
  } catch (const std::system_error&) {  // no thread to be had: no wait either
    ::close(fd);
    return nullptr;
  }
  return waiting;
}

// The wait an earlier save left standing on `path`, if it still waits.
std::shared_ptr<LockWait> takeUpWait(const std::string& path) {
  std::shared_ptr<LockWait> waiting = std::move(standingWait());
  if (!waiting || waiting->path != path) return nullptr;
  std::lock_guard<std::mutex> hold(waiting->mutex);
  if (waiting->done) return nullptr;  // it had the lock with nobody waiting, and let it go
  waiting->wanted = true;
  return waiting;
}

}  // namespace

FileText readPrefsFile(const std::string& path) { return readRegularFile(path, kMaxPrefsReadBytes); }

bool makePrefsFolder(const std::string& folder, PrefsProblem& problem) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!ec && fs::is_directory(folder, ec)) return true;
  problem = {"cannot make the folder " + folder, ec ? ec.message() : std::strerror(ENOTDIR)};
  return false;
}

bool replacePrefsFile(const std::string& path, const std::string& text, PrefsProblem& problem) {
  std::string target;
  if (!linkTarget(path, target, problem)) return false;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 4 && fd < 0; ++attempt) {
    temp = temporaryName(target);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    problem = {"cannot create " + temp, lastError()};
    return false;
  }
  bool done = writeAll(fd, text) && ::fsync(fd) == 0;
  if (!done) problem = {"cannot write " + temp, lastError()};
  ::close(fd);
  if (done && ::rename(temp.c_str(), target.c_str()) != 0) {
    problem = {"cannot rename " + temp + " to " + target, lastError()};
    done = false;
  }
  if (!done) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself lasts only once the folder is synced.
  syncFolder(folderOf(target));
  if (writtenHook()) writtenHook()(path);
  return true;
}

void onPrefsFileWritten(std::function<void(const std::string& path)> written) { writtenHook() = std::move(written); }

bool keepDamagedCopy(const std::string& path, const std::string& text, std::string& copy, PrefsProblem& problem) {
  copy = damagedName(path);
  if (!replacePrefsFile(copy, text, problem)) return false;
  pruneDamagedCopies(path);
  return true;
}

bool setAsideDamaged(const std::string& path, std::string& copy, PrefsProblem& problem) {
  copy = damagedName(path);
  if (::rename(path.c_str(), copy.c_str()) != 0) {
    problem = {"cannot move " + path + " aside to " + copy, lastError()};
    return false;
  }
  pruneDamagedCopies(path);
  return true;
}

void removeStaleTemporaries(const std::string& folder) {
  std::error_code ec;
  const auto oldest = fs::file_time_type::clock::now() - kStaleTemporary;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().filename().string().find(kTemporaryMark) == std::string::npos) continue;
    if (entry.is_symlink(ec) || !entry.is_regular_file(ec) || entry.last_write_time(ec) > oldest || ec) continue;
    fs::remove(entry.path(), ec);
  }
}

PrefsLock::PrefsLock(const std::string& lockPath, std::chrono::milliseconds wait) {
  if (lockPath.empty()) return;
  std::shared_ptr<LockWait> waiting = takeUpWait(lockPath);
  if (!waiting) {
    const int flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    fd_ = ::open(lockPath.c_str(), flags, 0644);
    // A link in its place was never made by a writer here; it would lead out of the folder.
    if (fd_ < 0 && errno == ELOOP && ::unlink(lockPath.c_str()) == 0) fd_ = ::open(lockPath.c_str(), flags, 0644);
    if (fd_ < 0) return;  // a read-only folder: the write says why
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;  // had, or no locks here: go on
    waiting = startWait(lockPath, fd_);
    fd_ = -1;
    if (!waiting) {
      busy_ = true;
      return;
    }
  }
  std::unique_lock<std::mutex> hold(waiting->mutex);
  if (waiting->changed.wait_for(hold, wait, [&] { return waiting->done; })) {
    fd_ = waiting->fd;  // locked, or the system refused: either way on without waiting more
    waiting->fd = -1;
    return;
  }
  waiting->wanted = false;
  busy_ = true;
  standingWait() = std::move(waiting);
}

PrefsLock::~PrefsLock() {
  // Closing the descriptor releases the lock, while the lock file itself stays on disk.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
