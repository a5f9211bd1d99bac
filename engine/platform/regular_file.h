#pragma once
// Reads a whole file only when it is a regular one of bounded size: a FIFO, a
// device or a folder in its place is refused before anything can block or grow.
#include <cstddef>
#include <string>

namespace engine {

struct FileText {
  enum class Status {
    Absent,      // nothing there (or a link to nothing)
    Read,
    Unusable,    // something that is not a regular file, or one over the size limit
    Unreadable,  // a regular file that the system refuses to read
  };
  Status status = Status::Absent;
  std::string text;
  std::string reason;  // why it is unusable or unreadable
};

FileText readRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace engine
