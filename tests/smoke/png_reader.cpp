/*
 * Turns a PNG file into tightly packed pixel rows. The whole file is loaded, its chunks are walked
 * to collect the dimensions and the compressed data, and that data is inflated in one call. On
 * failure the function returns false with a message in error, and picture may already hold header
 * values.
 */
#include "tests/smoke/png_reader.h"

#include <fstream>
#include <iterator>

#include <zlib.h>

namespace smoke {

namespace {
std::uint32_t bigEndian(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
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
  // Chunks start after the 8-byte signature; each adds 12 bytes to its data for length, type and
  // checksum.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    std::uint32_t length = bigEndian(&file[at]);
    std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
    const std::uint8_t* data = &file[at + 8];
    if (at + 12 + length > file.size()) break;
    if (type == "IHDR") {
      picture.width = static_cast<int>(bigEndian(data));
      picture.height = static_cast<int>(bigEndian(data + 4));
      // Colour type 6 is RGBA.
      picture.channels = data[9] == 6 ? 4 : 3;
    } else if (type == "IDAT") {
      packed.insert(packed.end(), data, data + length);
    }
    at += 12 + length;
  }
  // Each row is led by one filter byte, dropped when copying: 1280 RGB pixels take 3841 bytes.
  std::size_t stride = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.channels) + 1;
  std::vector<std::uint8_t> raw(stride * static_cast<std::size_t>(picture.height));
  uLongf size = raw.size();
  if (picture.width <= 0 || uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK || size != raw.size()) {
    error = "cannot decode " + path;
    return false;
  }
  picture.pixels.clear();
  for (int y = 0; y < picture.height; ++y)
    picture.pixels.insert(picture.pixels.end(), raw.begin() + static_cast<long>(y * stride + 1),
                          raw.begin() + static_cast<long>((y + 1) * stride));
  return true;
}

}  // namespace smoke
