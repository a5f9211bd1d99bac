/*
 * Maps a font file read-only and hands StbFonts the shared owner of that mapping with a span over
 * its bytes, or lets StbFonts load the path itself when mapping fails.
 */
#include "engine/backends/sdl_gl/mapped_font.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

struct Mapping {
  void* start = nullptr;
  std::size_t size = 0;
  Mapping(void* s, std::size_t n) : start(s), size(n) {}
  ~Mapping() { munmap(start, size); }
  Mapping(const Mapping&) = delete;
  Mapping& operator=(const Mapping&) = delete;
};

std::shared_ptr<const Mapping> map(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return nullptr;
  std::shared_ptr<const Mapping> mapping;
  struct stat info {};
  // An empty file is turned away here because mmap fails on a length of zero.
  if (fstat(file, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    // The mapping stays valid after its descriptor is closed, so the file need not be kept open.
    void* start = mmap(nullptr, std::size_t(info.st_size), PROT_READ, MAP_PRIVATE, file, 0);
    if (start != MAP_FAILED) mapping = std::make_shared<const Mapping>(start, std::size_t(info.st_size));
  }
  ::close(file);
  return mapping;
}

}  // namespace

std::unique_ptr<StbFonts> openMappedFont(const std::string& path, int index, std::string& error) {
  std::shared_ptr<const Mapping> mapping = map(path);
  if (!mapping) return StbFonts::load(path, error, index);
  // Taken before the move below empties `mapping`; moving the owner leaves the bytes where they
  // are.
  const std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(mapping->start), mapping->size);
  return StbFonts::fromFile({std::move(mapping), bytes}, index, path, error);
}

}  // namespace engine
