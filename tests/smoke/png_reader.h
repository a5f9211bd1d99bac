#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace smoke {

// Reads the PNGs our renderer writes (8-bit RGB or RGBA, not interlaced).
struct Picture {
  int width = 0;
  int height = 0;
  int channels = 0;
  std::vector<std::uint8_t> pixels;
};

bool readPng(const std::string& path, Picture& picture, std::string& error);

}  // namespace smoke
