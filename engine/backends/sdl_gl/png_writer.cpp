/*
 * An RGBA image is encoded as a PNG in memory and then written to disk in one go. `writePng`
 * checks the dimensions, puts a filter byte before each row, compresses the result with zlib and
 * wraps it in chunks through `putChunk`. Every failure returns false with `error` set, and the
 * file is not opened until encoding has succeeded.
 */
#include "engine/backends/sdl_gl/png_writer.h"

#include <cstring>
#include <fstream>

#include <zlib.h>

namespace engine {

namespace {

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  // The highest byte goes first, as PNG requires: 256 becomes 0, 0, 1, 0.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

// The length counts the data alone, while the checksum covers type and data, so `typeAt` marks
// where it starts. An empty chunk still takes 12 bytes.
void putChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
  putBigEndian(out, std::uint32_t(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeAt, uInt(4 + data.size()));
  putBigEndian(out, std::uint32_t(crc));
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
  const std::size_t rowBytes = std::size_t(width) * 4;
  // The buffer must hold exactly width * height * 4 bytes, which keeps the row copies below within
  // it.
  if (width <= 0 || height <= 0 || rgba.size() != rowBytes * std::size_t(height)) {
    error = "no image to write";
    return false;
  }
  // Each row is preceded by its filter type, 0: stored as is.
  std::vector<std::uint8_t> raw;
  // A 2 by 2 image needs (8 + 1) * 2 = 18 bytes.
  raw.reserve((rowBytes + 1) * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const auto row = rgba.begin() + std::ptrdiff_t(rowBytes * std::size_t(y));
    raw.insert(raw.end(), row, row + std::ptrdiff_t(rowBytes));
  }
  // `compressBound` gives the worst case, so the output always has room. `compress2` then
  // overwrites `packedSize` with the real length, and the buffer is cut to it.
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 6) != Z_OK) {
    error = "could not compress the image";
    return false;
  }
  packed.resize(packedSize);

  std::vector<std::uint8_t> header;
  putBigEndian(header, std::uint32_t(width));
  putBigEndian(header, std::uint32_t(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no interlace

  std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The header chunk has to come first and the end chunk last.
  putChunk(file, "IHDR", header);
  putChunk(file, "IDAT", packed);
  putChunk(file, "IEND", {});

  std::ofstream stream(path, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  // A stream that failed to open fails the write as well, so this check also catches an unusable
  // path.
  if (!stream) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace engine
