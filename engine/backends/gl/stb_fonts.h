#pragma once
// Faces of one TrueType font held in memory, rasterised by stb_truetype: the
// same glyphs on every platform, and no font library of the system.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/backends/gl/font_face.h"

namespace engine {

// A font file's bytes and what keeps them there (a copy, or a mapping of the file).
struct FontFile {
  std::shared_ptr<const void> keeper;
  std::span<const std::uint8_t> bytes;
};

class StbFonts final : public FontSource {
 public:
  // Reads the whole file for the font at `index` of a collection (0 for a
  // single font). Null with `error` set when it cannot be read or is no font.
  static std::unique_ptr<StbFonts> load(const std::string& path, std::string& error, int index = 0);
  // The same from bytes in memory; `name` is for the error.
  static std::unique_ptr<StbFonts> fromFile(FontFile file, int index, const std::string& name, std::string& error);
  std::unique_ptr<FontFace> open(int pixelSize, std::string& error) override;

 private:
  StbFonts(FontFile file, int offset) : file_(std::move(file)), offset_(offset) {}
  FontFile file_;
  int offset_;  // of the font in the file
};

}  // namespace engine
