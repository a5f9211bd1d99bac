#pragma once
// Lays out a rich text with one font and renders it into an RGBA image, each
// colour span in its own colour. Lines break at '\n' and, when a width is
// given, between words or between any two Chinese characters.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct TextImage {
  int width = 0;
  int height = 0;
  int lineHeight = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, straight alpha
};

class TextRasterizer {
 public:
  explicit TextRasterizer(std::string fontPath);
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  // Opens the font once to prove it loads; false with `error` set otherwise.
  bool check(std::string& error);
  // `wrapWidth` 0 keeps each line whole. Lines are laid out left-aligned; the
  // caller aligns the image and passes `align` (0 left, 1 centre, 2 right) for
  // the lines inside it.
  TextImage render(std::string_view richText, int pixelSize, const glm::vec4& color, int wrapWidth, int align);

 private:
  TTF_Font* font(int pixelSize);

  std::string path_;
  std::map<int, TTF_Font*> fonts_;
};

}  // namespace engine
