/*
 * Decodes a PNG with a private copy of stb_image and hands it over as a Picture owning its bytes.
 */
#include "tests/smoke/png_reader.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace smoke {

bool readPng(const std::string& path, Picture& picture, std::string& error) {
  int width = 0, height = 0, channels = 0;
  // The 0 keeps the file's own channel count: 2 x 2 pixels of 3 channels give 12 bytes.
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 0);
  if (!pixels) {
    error = path + ": " + stbi_failure_reason();
    return false;
  }
  picture.width = width;
  picture.height = height;
  picture.channels = channels;
  picture.pixels.assign(pixels, pixels + std::size_t(width) * std::size_t(height) * std::size_t(channels));
  stbi_image_free(pixels);
  return true;
}

}  // namespace smoke
