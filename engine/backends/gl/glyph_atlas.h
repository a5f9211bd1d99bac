#pragma once
// Glyphs rasterised once per font size into coverage-only textures, so a text
// that changes is only new quads, never a new texture. Glyphs are placed
// without GL and sent to their page when it is next bound, so they can be
// added on any one thread at a time while the GL thread does other work.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backends/gl/font_face.h"
#include "engine/backends/gl/gl_loader.h"

namespace engine {

struct AtlasGlyph {
  int page = 0;           // which texture
  glm::ivec2 size{0};     // pixels; 0 for a glyph with no ink
  glm::vec2 uvTopLeft{0.0f};
  glm::vec2 uvBottomRight{0.0f};
  int left = 0;           // of the bitmap from the pen
  int advance = 0;
};

class GlyphAtlas {
 public:
  GlyphAtlas() = default;
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // `face` must be the font at `pixelSize`.
  const AtlasGlyph& glyph(const FontFace& face, int pixelSize, char32_t codepoint);
  // A white texel (uvTopLeft, on its page) for quads of full coverage.
  const AtlasGlyph& solid();
  // On the GL thread, with no glyph being added.
  void bind(int page);
  // Samples the nearest texel: for texts drawn 1:1 on whole pixels, where every
  // pixel centre is a texel centre, it gives what blending four texels would.
  GLuint exactSampler();

 private:
  struct Upload {
    int page;
    glm::ivec2 corner;
    glm::ivec2 size;
    std::vector<std::uint8_t> texels;
  };
  void place(AtlasGlyph& glyph, const std::vector<std::uint8_t>& coverage);
  void addPage();
  void upload();

  std::map<std::pair<int, char32_t>, AtlasGlyph> glyphs_;
  AtlasGlyph solid_;  // on the first page
  int pageCount_ = 0;
  std::vector<GLuint> pages_;  // the pages made so far
  std::vector<Upload> uploads_;
  GLuint exactSampler_ = 0;
  // The shelf being filled on the last page.
  glm::ivec2 pen_{0};
  int shelfHeight_ = 0;
};

}  // namespace engine
