/*
 * Maps a font file into memory once and opens SDL_ttf faces from it, one for each size asked for;
 * a face then measures text and turns single glyphs into coverage bitmaps. Faces opened from the
 * mapping go on reading it for as long as they live, so they must be destroyed before the TtfFonts
 * that made them. Where the mapping failed, a face opens the path itself.
 */
#include "engine/backends/sdl_gl/ttf_fonts.h"

#include <algorithm>
#include <limits>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

class TtfFace final : public FontFace {
 public:
  explicit TtfFace(TTF_Font* font) : font_(font) {}
  ~TtfFace() override { TTF_CloseFont(font_); }
  TtfFace(const TtfFace&) = delete;
  TtfFace& operator=(const TtfFace&) = delete;

  int lineSkip() const override { return TTF_FontLineSkip(font_); }
  int kerning(char32_t previous, char32_t next) const override {
    return TTF_GetFontKerningSizeGlyphs32(font_, previous, next);
  }
  // SDL_ttf wants a terminated string, which a view does not promise, hence the copy. The width
  // stays 0 if measuring fails.
  int textWidth(std::string_view utf8) const override {
    int width = 0;
    TTF_SizeUTF8(font_, std::string(utf8).c_str(), &width, nullptr);
    return width;
  }
  bool glyph(char32_t codepoint, GlyphBitmap& out) const override;

 private:
  TTF_Font* font_;
};

// False only when the metrics fail. A glyph that has metrics but no image still returns true with
// its advance, and `size` and `coverage` stay as the caller passed them.
bool TtfFace::glyph(char32_t codepoint, GlyphBitmap& out) const {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (TTF_GlyphMetrics32(font_, codepoint, &minX, &maxX, &minY, &maxY, &out.advance) != 0) return false;
  // Placed as SDL_ttf places a lone glyph.
  out.left = std::min(0, minX);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, codepoint, white);
  if (!rendered) return true;
  // Blended glyphs come as 32-bit pixels; only their alpha is kept.
  const SDL_PixelFormat& format = *rendered->format;
  if (format.BytesPerPixel == 4 && rendered->w > 0 && rendered->h > 0) {
    out.size = {rendered->w, rendered->h};
    out.coverage.resize(std::size_t(rendered->w) * std::size_t(rendered->h));
    // Rows are stepped by the surface's pitch, which may be wider than its pixels; `coverage` is
    // packed without gaps.
    for (int row = 0; row < rendered->h; ++row) {
      const auto* source = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(rendered->pixels) +
                                                           row * rendered->pitch);
      for (int column = 0; column < rendered->w; ++column) {
        out.coverage[std::size_t(row) * std::size_t(rendered->w) + std::size_t(column)] =
            std::uint8_t((source[column] & format.Amask) >> format.Ashift);
      }
    }
  }
  SDL_FreeSurface(rendered);
  return true;
}

}  // namespace

TtfFonts::TtfFonts(std::string path) : path_(std::move(path)) {
  const int file = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  // Failures here stay silent: mapped_ remains null and open() falls back to the path, where a bad
  // one gets its error.
  if (file < 0) return;
  struct stat info {};
  // SDL's memory streams take an int size.
  if (fstat(file, &info) == 0 && info.st_size > 0 && info.st_size <= std::numeric_limits<int>::max()) {
    void* mapped = mmap(nullptr, std::size_t(info.st_size), PROT_READ, MAP_PRIVATE, file, 0);
    if (mapped != MAP_FAILED) {
      mapped_ = mapped;
      size_ = std::size_t(info.st_size);
    }
  }
  ::close(file);
}

TtfFonts::~TtfFonts() {
  if (mapped_) munmap(mapped_, size_);
}

std::unique_ptr<FontFace> TtfFonts::open(int pixelSize, std::string& error) {
  // The 1 hands the stream to SDL_ttf to close with the font; the mapped bytes stay ours.
  TTF_Font* font = mapped_ ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(mapped_, int(size_)), 1, pixelSize, 0)
                           : TTF_OpenFontIndex(path_.c_str(), pixelSize, 0);
  if (!font) {
    error = "cannot open the font " + path_ + ": " + TTF_GetError();
    return nullptr;
  }
  return std::make_unique<TtfFace>(font);
}

}  // namespace engine
