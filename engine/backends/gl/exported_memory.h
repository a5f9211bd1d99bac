#pragma once
// Blocks of memory the CPU has mapped and the GL driver can draw into. GL
// cannot hand out memory, so they come from the Vulkan driver of the same
// software renderer (loaded at run time, only when asked for), exported as
// file descriptors for GL to import.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class ExportedMemory {
 public:
  // Null when there is no Vulkan loader or no software Vulkan device named
  // `deviceName` at the start of its own name.
  static std::unique_ptr<ExportedMemory> open(const char* deviceName);
  ~ExportedMemory();
  ExportedMemory(const ExportedMemory&) = delete;
  ExportedMemory& operator=(const ExportedMemory&) = delete;

  struct Block {
    std::uint8_t* pixels = nullptr;  // mapped for as long as the block lives
    int fd = -1;                     // for GL to import, which then owns it
    std::uint64_t handle = 0;
  };
  // A block of `bytes`, or one with null pixels when none can be had.
  Block allocate(std::size_t bytes);
  void release(const Block& block);

 private:
  struct Driver;
  explicit ExportedMemory(std::unique_ptr<Driver> driver);
  std::unique_ptr<Driver> driver_;
};

}  // namespace engine
