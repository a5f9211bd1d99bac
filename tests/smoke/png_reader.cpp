#include "tests/smoke/png_reader.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <zlib.h>

namespace smoke {

namespace {
std::uint32_t bigEndian(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::uint8_t paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return std::uint8_t(left);
  return std::uint8_t(toUp <= toUpLeft ? up : upLeft);
}

// Undoes the filter that starts `row`, given the row above already undone
// (null for the first).
bool unfilter(std::uint8_t* row, const std::uint8_t* above, std::size_t bytes, std::size_t pixelBytes) {
  const std::uint8_t filter = row[-1];
  for (std::size_t i = 0; i < bytes; ++i) {
    const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
    const int up = above ? above[i] : 0;
    const int upLeft = above && i >= pixelBytes ? above[i - pixelBytes] : 0;
    switch (filter) {
      case 0: break;
      case 1: row[i] = std::uint8_t(row[i] + left); break;
      case 2: row[i] = std::uint8_t(row[i] + up); break;
      case 3: row[i] = std::uint8_t(row[i] + (left + up) / 2); break;
      case 4: row[i] = std::uint8_t(row[i] + paeth(left, up, upLeft)); break;
      default: return false;
    }
  }
  return true;
}
}  // namespace

bool readPng(const std::string& path, Picture& picture, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  if (file.size() < 8) {
    error = "cannot read " + path;
    return false;
  }
  std::vector<std::uint8_t> packed;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    std::uint32_t length = bigEndian(&file[at]);
    std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
    const std::uint8_t* data = &file[at + 8];
    if (at + 12 + length > file.size()) break;
    if (type == "IHDR") {
      picture.width = static_cast<int>(bigEndian(data));
      picture.height = static_cast<int>(bigEndian(data + 4));
      picture.channels = data[9] == 6 ? 4 : 3;
    } else if (type == "IDAT") {
      packed.insert(packed.end(), data, data + length);
    }
    at += 12 + length;
  }
  std::size_t stride = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.channels) + 1;
  std::vector<std::uint8_t> raw(stride * static_cast<std::size_t>(picture.height));
  uLongf size = raw.size();
  if (picture.width <= 0 || uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK || size != raw.size()) {
    error = "cannot decode " + path;
    return false;
  }
  picture.pixels.clear();
  for (std::size_t y = 0; y < std::size_t(picture.height); ++y) {
    std::uint8_t* row = &raw[y * stride + 1];
    if (!unfilter(row, y > 0 ? row - stride : nullptr, stride - 1, std::size_t(picture.channels))) {
      error = "unknown row filter in " + path;
      return false;
    }
    picture.pixels.insert(picture.pixels.end(), row, row + stride - 1);
  }
  return true;
}

}  // namespace smoke
