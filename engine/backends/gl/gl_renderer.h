#pragma once
// Draws a RenderList with OpenGL: lit meshes, transparent meshes, particles,
// trails and 3D texts, then the screen-space interface in list order.
#include <array>
#include <memory>
#include <string>
#include <tuple>

#include "engine/backends/gl/frame_cache.h"
#include "engine/backends/gl/gl_context.h"
#include "engine/backends/gl/frame_target.h"
#include "engine/backends/gl/gl_mesh.h"
#include "engine/backends/gl/gl_program.h"
#include "engine/backends/gl/gl_texture.h"
#include "engine/backends/gl/mesh_batch.h"
#include "engine/backends/gl/sprite_batch.h"
#include "engine/backends/gl/text_rasterizer.h"
#include "engine/platform/backends.h"
#include "engine/render/mesh_view.h"

namespace engine {

class GlRenderer final : public Renderer {
 public:
  // Needs `context` to be current and to outlive the renderer. Null with
  // `error` set when the driver or the font is unusable.
  static std::unique_ptr<GlRenderer> create(GlContext& context, std::unique_ptr<FontSource> fonts, int samples,
                                            std::string& error);

  void render(const RenderList& list) override;
  bool screenshot(const std::string& path, std::string& error) override;


 private:
  // text, pixel size, packed RGBA colour, wrap width, horizontal alignment
  using TextKey = std::tuple<std::string, int, std::uint32_t, int, int>;
  using SpriteKey = std::pair<const Sprite*, std::uint64_t>;

  GlRenderer(GlContext& context, std::unique_ptr<FontSource> fonts, int samples);
  bool init(std::string& error);

  // Draws `list` into the bound framebuffer of `drawable` pixels.
  void draw(const RenderList& list, glm::ivec2 drawable);
  void drawMeshes(const RenderList& list, const glm::mat4& viewProjection, float viewportHeight);
  // Draws `draws[order[i]]` for every i, one instanced call per run of equal keys.
  void drawMeshRuns(const std::vector<MeshDraw>& draws, const std::vector<std::uint32_t>& keys,
                    const std::vector<std::size_t>& order);
  void drawParticles(const RenderList& list, const glm::mat4& viewProjection);
  void drawTrails(const RenderList& list, const glm::mat4& viewProjection);
  void drawTexts3d(const RenderList& list, const glm::mat4& viewProjection);
  void drawInterface(const RenderList& list, glm::ivec2 drawable);
  void drawInterfaceText(const UIDraw& draw, const glm::mat4& ortho);
  // Queues a text's glyphs as quads, the box's top left corner at local (0, 0)
  // and y up, mapped by `at`, and draws them with `transform`.
  template <class At>
  void drawGlyphs(const TextLayout& text, At&& at, const glm::mat4& transform);

  const TextLayout& text(const std::string& text, int pixelSize, const glm::vec4& color, int wrapWidth, int align);
  const GlTexture& sprite(const Sprite& sprite);
  void setSpriteMode(int mode, const glm::mat4& transform);

  GlContext& context_;
  TextRasterizer rasterizer_;
  FrameTarget target_;
  GlProgram meshProgram_;
  GlProgram spriteProgram_;
  std::unique_ptr<MeshBatch> meshBatch_;
  // By kind, then by detail level (see kDetailLevels).
  std::array<std::array<std::unique_ptr<GlMesh>, std::size(kDetailLevels)>, 7> meshes_;
  // Per frame: how each mesh is drawn, and the order opaque ones go in.
  std::vector<std::uint32_t> meshKeys_;
  std::vector<std::size_t> meshOrder_;
  std::unique_ptr<SpriteBatch> batch_;
  GlyphAtlas atlas_;
  FrameCache<TextKey, TextLayout> texts_;
  FrameCache<SpriteKey, std::unique_ptr<GlTexture>> sprites_;
  // Kept for screenshots, which draw it again off screen.
  RenderList last_;
  glm::ivec2 lastSize_{0};
  bool rendered_ = false;
};

}  // namespace engine
