/*
 * Encodes RGBA pixels to PNG in memory, then writes the finished bytes to disk through a stream.
 */
#include "engine/backends/gl/png_writer.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace engine {

std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  const std::size_t rowBytes = std::size_t(width) * 4;
  // A negative width wraps in `rowBytes`, but is rejected here before that value is used.
  if (width <= 0 || height <= 0 || rgba.size() != rowBytes * std::size_t(height)) return {};
  std::vector<std::uint8_t> file;
  // Captures nothing so that it converts to stb's plain function pointer; the output vector
  // travels through `context` instead.
  const auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
  };
  if (!stbi_write_png_to_func(append, &file, width, height, 4, rgba.data(), int(rowBytes))) return {};
  return file;
}

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
  const std::vector<std::uint8_t> file = encodePng(width, height, rgba);
  // Covers both mismatched sizes and encoder failure, and returns before the path is opened, so an
  // existing file there is not truncated.
  if (file.empty()) {
    error = "no image to write";
    return false;
  }
  std::ofstream stream(path, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  if (!stream) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace engine
