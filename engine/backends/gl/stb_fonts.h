#pragma once
// Faces of one TrueType font held in memory, rasterised by stb_truetype: a
// font file in the bundle needs no font library of the system.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/gl/font_face.h"

namespace engine {

class StbFonts final : public FontSource {
 public:
  // Null with `error` set when the file cannot be read or is no font.
  static std::unique_ptr<StbFonts> load(const std::string& path, std::string& error);
  std::unique_ptr<FontFace> open(int pixelSize, std::string& error) override;

 private:
  explicit StbFonts(std::shared_ptr<const std::vector<std::uint8_t>> bytes) : bytes_(std::move(bytes)) {}
  std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
};

}  // namespace engine
