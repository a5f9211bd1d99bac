#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writes RGBA8 pixels (rows from the top) as a PNG file; false with `error`
// set when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);

}  // namespace engine
