#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA8 pixels (rows from the top) as the bytes of a PNG file; empty when the
// size does not match the pixels.
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgba);
// Writes them as a PNG file; false with `error` set when it cannot.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);

}  // namespace engine
