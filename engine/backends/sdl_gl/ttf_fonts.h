#pragma once
// Faces of one font file opened through SDL_ttf. The file is mapped once for
// all of them: read through the file, every face and glyph costs a few
// hundred seeks and reads.
#include <cstddef>
#include <string>

#include "engine/backends/gl/font_face.h"

namespace engine {

class TtfFonts final : public FontSource {
 public:
  explicit TtfFonts(std::string path);
  ~TtfFonts() override;
  TtfFonts(const TtfFonts&) = delete;
  TtfFonts& operator=(const TtfFonts&) = delete;
  std::unique_ptr<FontFace> open(int pixelSize, std::string& error) override;

 private:
  std::string path_;
  // The whole file, or null where it could not be mapped (then faces read the file).
  void* mapped_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace engine
