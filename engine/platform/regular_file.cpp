#include "engine/platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

FileText refused(FileText::Status status, std::string reason) { return {status, {}, std::move(reason)}; }

std::string tooLarge(std::size_t maxBytes) { return "larger than " + std::to_string(maxBytes) + " bytes"; }

// Checked on the path before it is opened (opening a device can act on it) and
// on the open file, which may have been swapped in between.
FileText judge(const struct stat& info, std::size_t maxBytes) {
  if (!S_ISREG(info.st_mode)) return refused(FileText::Status::Unusable, "not a regular file");
  if (static_cast<std::size_t>(info.st_size) > maxBytes) return refused(FileText::Status::Unusable, tooLarge(maxBytes));
  return {FileText::Status::Read, {}, {}};
}

}  // namespace

FileText readRegularFile(const std::string& path, std::size_t maxBytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return errno == ENOENT ? FileText{} : refused(FileText::Status::Unreadable, std::strerror(errno));
  if (FileText verdict = judge(info, maxBytes); verdict.status != FileText::Status::Read) return verdict;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? FileText{} : refused(FileText::Status::Unreadable, std::strerror(errno));
  FileText result;
  if (::fstat(fd, &info) != 0) {
    result = refused(FileText::Status::Unreadable, std::strerror(errno));
  } else {
    result = judge(info, maxBytes);
  }
  char buffer[16384];
  while (result.status == FileText::Status::Read) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) result = refused(FileText::Status::Unreadable, std::strerror(errno));
    if (n <= 0) break;
    result.text.append(buffer, static_cast<std::size_t>(n));
    // The file may grow while it is read.
    if (result.text.size() > maxBytes) result = refused(FileText::Status::Unusable, tooLarge(maxBytes));
  }
  ::close(fd);
  return result;
}

}  // namespace engine
