/*
 * Turns rich text into one RGBA image. render() cuts the text into coloured tokens, measures them,
 * places them on lines, sizes the image to the widest line, and then draws runs of one colour in
 * white and tints them while copying. Opened fonts are cached by pixel size and kept until the
 * rasterizer is destroyed, which must happen before SDL_ttf is shut down.
 */
#include "engine/backends/sdl_gl/text_rasterizer.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/ui/rich_text.h"

namespace engine {

namespace {

struct Token {
  std::string text;
  glm::vec4 color;
  bool space = false;
  bool newline = false;
  bool word = false;  // ASCII that must not break inside
  // Stays 0 until render() measures the token; layout() depends on it.
  int width = 0;
};

struct PlacedToken {
  // Points into the token vector, which must neither grow nor die while lines are in use.
  const Token* token;
  int x;
};

using Line = std::vector<PlacedToken>;

// Reads the UTF-8 length from the lead byte: 0xE4 >> 4 is 0xe, so 3 bytes. Bytes that fit no
// pattern count as 1, so tokenize() always moves forward.
std::size_t codepointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xe) return 3;
  if ((lead >> 3) == 0x1e) return 4;
  return 1;
}

// Words of ASCII stay whole; every other character may break on its own.
std::vector<Token> tokenize(std::string_view richText, const glm::vec4& baseColor) {
  std::vector<Token> tokens;
  for (const RichSpan& span : parseRichText(richText)) {
    // A span keeps its own colour but fades with the whole text: span alpha 1 with base alpha 0.5
    // gives 0.5.
    const glm::vec4 color = span.color ? *span.color * glm::vec4(1, 1, 1, baseColor.a) : baseColor;
    const std::string& text = span.text;
    for (std::size_t i = 0; i < text.size();) {
      // The limit keeps a character cut off at the end of the text from reading past it.
      const std::size_t length = std::min(codepointLength(static_cast<unsigned char>(text[i])), text.size() - i);
      const char c = text[i];
      const bool word = length == 1 && c != ' ' && c != '\n' && c != '\t';
      // Joins letters even across spans if the colour is equal, so "Hi 你好" becomes "Hi", " ", "你",
      // "好".
      if (word && !tokens.empty() && tokens.back().word && tokens.back().color == color) {
        tokens.back().text += c;
      } else {
        tokens.push_back({text.substr(i, length), color, c == ' ' || c == '\t', c == '\n', word});
      }
      i += length;
    }
  }
  return tokens;
}

std::vector<Line> layout(const std::vector<Token>& tokens, int wrapWidth) {
  // There is always at least one line, and each newline adds another, even an empty one at the
  // end.
  std::vector<Line> lines(1);
  int x = 0;
  for (const Token& token : tokens) {
    if (token.newline) {
      lines.emplace_back();
      x = 0;
      continue;
    }
    // At width 100, a word of 60, a space of 10 and a word of 40 would reach 110, so the second
    // word wraps. Requiring x > 0 lets a token wider than the limit stand at the start of a line
    // instead of wrapping again.
    if (wrapWidth > 0 && x > 0 && x + token.width > wrapWidth && !token.space) {
      lines.emplace_back();
      x = 0;
    }
    // This also drops spaces after an explicit newline; only the first line keeps its indent.
    if (token.space && x == 0 && lines.size() > 1) continue;  // no leading space after a wrap
    lines.back().push_back({&token, x});
    x += token.width;
  }
  return lines;
}

int lineWidth(const Line& line) {
  int width = 0;
  for (const PlacedToken& placed : line) {
    // Trailing spaces are left out, so they neither widen the image nor shift centred or
    // right-aligned lines.
    if (!placed.token->space) width = placed.x + placed.token->width;
  }
  return width;
}

// Copies a white glyph run into `image` at (x, y), tinted with `color`.
void blit(TextImage& image, SDL_Surface* run, int x, int y, const glm::vec4& color) {
  // RGBA32 fixes the byte order in memory, so byte 3 is alpha on every machine. The copy is freed
  // here; `run` stays the caller's.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return;
  const std::uint8_t r = std::uint8_t(std::lround(std::clamp(color.r, 0.0f, 1.0f) * 255.0f));
  const std::uint8_t g = std::uint8_t(std::lround(std::clamp(color.g, 0.0f, 1.0f) * 255.0f));
  const std::uint8_t b = std::uint8_t(std::lround(std::clamp(color.b, 0.0f, 1.0f) * 255.0f));
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  for (int row = 0; row < rgba->h; ++row) {
    const int targetY = y + row;
    if (targetY < 0 || targetY >= image.height) continue;
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
    for (int column = 0; column < rgba->w; ++column) {
      const int targetX = x + column;
      if (targetX < 0 || targetX >= image.width) continue;
      const auto coverage = std::uint8_t(std::lround(float(source[column * 4 + 3]) * alpha));
      std::uint8_t* pixel = &image.rgba[(std::size_t(targetY) * std::size_t(image.width) + std::size_t(targetX)) * 4];
      // Where runs overlap the stronger coverage wins, so a glyph's transparent edge cannot erase
      // its neighbour.
      if (coverage <= pixel[3]) continue;
      pixel[0] = r;
      pixel[1] = g;
      pixel[2] = b;
      pixel[3] = coverage;
    }
  }
  SDL_FreeSurface(rgba);
}

}  // namespace

TextRasterizer::TextRasterizer(std::string fontPath) : path_(std::move(fontPath)) {}

TextRasterizer::~TextRasterizer() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

bool TextRasterizer::check(std::string& error) {
  if (font(16)) return true;
  error = "cannot open the font " + path_ + ": " + TTF_GetError();
  return false;
}

TTF_Font* TextRasterizer::font(int pixelSize) {
  // Sizes are clamped before the lookup, so 2 and 4 share one font.
  pixelSize = std::clamp(pixelSize, 4, 512);
  auto found = fonts_.find(pixelSize);
  if (found != fonts_.end()) return found->second;
  TTF_Font* opened = TTF_OpenFontIndex(path_.c_str(), pixelSize, 0);
  // A failure is not cached, so the next call tries again.
  if (opened) fonts_[pixelSize] = opened;
  return opened;
}

TextImage TextRasterizer::render(std::string_view richText, int pixelSize, const glm::vec4& color, int wrapWidth,
                                 int align) {
  TextImage image;
  TTF_Font* face = font(pixelSize);
  if (!face) return image;
  std::vector<Token> tokens = tokenize(richText, color);
  for (Token& token : tokens) {
    if (!token.newline) TTF_SizeUTF8(face, token.text.c_str(), &token.width, nullptr);
  }
  const std::vector<Line> lines = layout(tokens, wrapWidth);
  image.lineHeight = TTF_FontLineSkip(face);
  for (const Line& line : lines) image.width = std::max(image.width, lineWidth(line));
  image.height = image.lineHeight * int(lines.size());
  // Text with nothing visible keeps its height and line height but has no pixels.
  if (image.width == 0) return image;
  image.rgba.assign(std::size_t(image.width) * std::size_t(image.height) * 4, 0);

  const SDL_Color white{255, 255, 255, 255};
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const Line& line = lines[index];
    // In an image 100 wide, a line of 60 is indented by 0, 20 or 40 for align 0, 1 or 2.
    const int indent = (image.width - lineWidth(line)) * align / 2;
    const int y = int(index) * image.lineHeight;
    // Neighbouring tokens of one colour are drawn as one run to keep kerning.
    for (std::size_t first = 0; first < line.size();) {
      std::size_t last = first;
      std::string run = line[first].token->text;
      while (last + 1 < line.size() && line[last + 1].token->color == line[first].token->color) {
        run += line[++last].token->text;
      }
      // A run that cannot be rendered is skipped, and the rest is still drawn.
      if (SDL_Surface* surface = TTF_RenderUTF8_Blended(face, run.c_str(), white)) {
        blit(image, surface, indent + line[first].x, y, line[first].token->color);
        SDL_FreeSurface(surface);
      }
      first = last + 1;
    }
  }
  return image;
}

}  // namespace engine
