#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace smoke {

// A PNG as 8-bit rows, top row first, `channels` bytes a pixel.
struct Picture {
  int width = 0;
  int height = 0;
  int channels = 0;
  std::vector<std::uint8_t> pixels;
};

bool readPng(const std::string& path, Picture& picture, std::string& error);

}  // namespace smoke
