#pragma once
// Faces of one font file opened through SDL_ttf.
#include <string>

#include "engine/backends/gl/font_face.h"

namespace engine {

class TtfFonts final : public FontSource {
 public:
  explicit TtfFonts(std::string path) : path_(std::move(path)) {}
  std::unique_ptr<FontFace> open(int pixelSize, std::string& error) override;

 private:
  std::string path_;
};

}  // namespace engine
