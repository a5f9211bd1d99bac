#pragma once
// Draws a RenderList with OpenGL: lit meshes, transparent meshes, particles,
// trails and 3D texts, then the screen-space interface in list order.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/backends/gl/frame_cache.h"
#include "engine/backends/gl/gl_context.h"
#include "engine/backends/gl/frame_target.h"
#include "engine/backends/gl/gl_mesh.h"
#include "engine/backends/gl/gl_program.h"
#include "engine/backends/gl/gl_texture.h"
#include "engine/backends/gl/mesh_batch.h"
#include "engine/backends/gl/scene_target.h"
#include "engine/backends/gl/shadow_map.h"
#include "engine/backends/gl/sprite_batch.h"
#include "engine/backends/gl/text_rasterizer.h"
#include "engine/platform/backends.h"
#include "engine/platform/work_ahead.h"
#include "engine/render/mesh_view.h"

namespace engine {

class GlRenderer final : public Renderer {
 public:
  // Needs `context` to be current and to outlive the renderer. `samples` a
  // pixel, when set, replace the level's own (4 at high, none at low). Null
  // with `error` set when the driver or the font is unusable.
  static std::unique_ptr<GlRenderer> create(GlContext& context, std::unique_ptr<FontSource> fonts,
                                            std::optional<int> samples, std::string& error);

  ~GlRenderer() override;
  void render(const RenderList& list) override;
  bool screenshot(const std::string& path, std::string& error) override;
  void chooseQuality(QualityChoice choice) override;
  QualityChoice qualityChoice() const override { return choice_; }
  // High falls back to low, with a warning, on a driver that cannot draw it.
  Quality quality() const override;


 private:
  // text, pixel size, packed RGBA colour, wrap width, horizontal alignment
  using TextKey = std::tuple<std::string, int, std::uint32_t, int, int>;
  struct TextRequest {
    TextKey key;
    glm::vec4 color;
  };
  using LaidOut = std::vector<std::pair<TextKey, TextLayout>>;
  using SpriteKey = std::pair<const Sprite*, std::uint64_t>;

  GlRenderer(GlContext& context, std::unique_ptr<FontSource> fonts, std::optional<int> samples);
  bool init(std::string& error);

  // Draws `list` into `framebuffer`, of `drawable` pixels.
  void draw(const RenderList& list, glm::ivec2 drawable, GLuint framebuffer);
  // The meshes, into `framebuffer` at low; at high the key light's shadow
  // first, then the meshes into the high level's own target.
  // True when they went into the high level's target, which is then to be finished.
  bool drawMeshes(const RenderList& list, const glm::mat4& viewProjection, glm::ivec2 drawable, GLuint framebuffer,
                  bool high);
  // How each of `draws` is drawn and lit, and the order they go in (meshRuns_, meshOrder_).
  void prepareRuns(const RenderList& list, const std::vector<MeshDraw>& draws, bool seeThrough, bool high,
                   float viewportHeight);
  // Draws `draws` in the order of meshOrder_, one instanced call per run of
  // equal keys. `glowing`: blended so that the alpha left behind says what glows.
  void drawMeshRuns(const RenderList& list, const std::vector<MeshDraw>& draws, bool glowing = false);
  // The depth of what casts, seen from the key light, for the high level's
  // mesh program; false when nothing casts or the map cannot be made.
  bool castShadows(const RenderList& list);
  // The high level's programs and targets, made when first asked for;
  // false (and low from then on) when the driver cannot make them.
  bool readyForHigh();
  // Loads the current mesh program's light uniforms with a set of `list`'s lights.
  void lightWith(const RenderList& list, std::uint64_t lights);
  // A mesh as built (see buildPrimitiveMesh).
  struct Shape {
    unsigned splitFaces = kAllFaces;
    int segments = kFullSegments;
    FaceCuts cuts{};
    MeshKind kind = MeshKind::Box;
    // Spelled out: the browser toolchain's std::array has no <=>.
    bool operator==(const Shape&) const = default;
    bool operator<(const Shape& other) const {
      return std::tie(splitFaces, segments, cuts, kind) < std::tie(other.splitFaces, other.segments, other.cuts, other.kind);
    }
  };
  // Built when first drawn.
  GlMesh& mesh(const Shape& shape);
  void drawParticles(const RenderList& list, const glm::mat4& viewProjection);
  void drawTrails(const RenderList& list, const glm::mat4& viewProjection);
  void drawTexts3d(const RenderList& list, const glm::mat4& viewProjection);
  // How queued sprite quads are drawn. The transform must outlive the next flushSprites().
  struct SpriteState {
    int mode = 0;  // see kSpriteFragment
    const glm::mat4* transform = nullptr;
    const GlTexture* texture = nullptr;  // textured mode
    int page = 0;                        // glyph mode: atlas page
    glm::ivec4 clip{0, 0, -1, -1};       // scissor x, y, width, height; no clip when width < 0
    bool pixelExact = false;             // glyph mode: drawn 1:1 on whole pixels (see GlyphAtlas::exactSampler)
    bool operator==(const SpriteState&) const = default;
  };
  void drawInterface(const RenderList& list, glm::ivec2 drawable);
  void drawInterfaceText(const UIDraw& draw, const SpriteState& state);
  // Queues a text's glyphs as quads, the box's top left corner at local (0, 0)
  // and y up, mapped by `at`, to be drawn in `state` (on their atlas pages).
  // `alpha` fades the whole text: layouts are kept opaque, so a text fading
  // out is laid out once, not again every frame.
  template <class At>
  void drawGlyphs(const TextLayout& text, float alpha, At&& at, SpriteState state);
  // Quads queued from here on are drawn in `state`; those queued before, in theirs.
  void useSprites(const SpriteState& state);
  void flushSprites();

  // Lays out on a worker, into `laidOut`, the texts of `list` not laid out yet,
  // when there are enough of them to pay for a thread, while the meshes are
  // drawn. No text may be laid out on this thread until they are taken.
  WorkAhead layOutAhead(const RenderList& list, LaidOut& laidOut);
  // Waits for that work and keeps what it laid out.
  void take(WorkAhead& work, LaidOut& laidOut);
  static TextRequest request(const Text3DDraw& draw);
  static TextRequest request(const UIDraw& draw);
  TextLayout layOut(const TextRequest& request);
  const TextLayout& text(const TextRequest& request);
  const GlTexture& sprite(const Sprite& sprite);

  GlContext& context_;
  TextRasterizer rasterizer_;
  std::optional<int> samples_;
  FrameTarget target_;
  int maxSamples_ = 0;
  QualityChoice choice_ = QualityChoice::Auto;
  Quality suited_ = Quality::Low;  // what the GPU suits, by its name
  // Lit at the corners of the triangles, or for every pixel; and at high,
  // for every pixel with surface detail and cast shadows.
  enum MeshProgram : std::uint8_t { kVertexLit, kPixelLit, kHighLit };
  std::array<GlProgram, 3> meshPrograms_;
  struct HighLevel {
    explicit HighLevel(int samples) : target(samples) {}
    GlProgram shadowProgram;
    ShadowMap shadowMap;
    SceneTarget target;
  };
  std::unique_ptr<HighLevel> high_;
  bool highFailed_ = false;
  // Of this frame: the key light among its lights, when it casts a shadow.
  std::optional<std::size_t> shadowLight_;
  std::array<GlProgram, 4> spritePrograms_;  // by mode
  std::unique_ptr<MeshBatch> meshBatch_;
  FrameCache<Shape, std::unique_ptr<GlMesh>> meshes_;
  std::uint64_t drawCount_ = 0;  // whole pictures drawn, screenshots' too
  // How a mesh is drawn (lit per pixel, shape, faces) and which lights shade
  // it (by their place in the frame's lights; kUnlitLights for the emissive look).
  struct MeshRun {
    std::uint8_t program = kVertexLit;
    Shape shape;
    FrontFaces front = FrontFaces::Both;
    std::uint64_t lights = 0;
    bool operator==(const MeshRun&) const = default;
    bool operator<(const MeshRun& other) const {
      return std::tie(program, shape, front, lights) < std::tie(other.program, other.shape, other.front, other.lights);
    }
  };
  static constexpr std::uint64_t kUnlitLights = ~0ull;
  // Per frame: how each mesh is drawn, its nearest depth when it is large,
  // and the order meshes go in; the program in use and the light set each
  // program's uniforms hold.
  std::vector<MeshRun> meshRuns_;
  std::vector<float> meshDepths_;
  std::vector<std::size_t> meshOrder_;
  int meshProgram_ = 0;
  std::array<std::optional<std::uint64_t>, 3> litWith_;
  std::array<glm::ivec3, 3> lightCounts_{};  // directional, all, the shadow's slot, as litWith_ set them
  std::unique_ptr<SpriteBatch> batch_;
  SpriteState spriteState_;
  bool exactSampling_ = false;  // the atlas's exact sampler is bound
  GlyphAtlas atlas_;
  FrameCache<TextKey, TextLayout> texts_;
  FrameCache<SpriteKey, std::unique_ptr<GlTexture>> sprites_;
  // Kept for screenshots, which draw it again off screen.
  RenderList last_;
  glm::ivec2 lastSize_{0};
  bool rendered_ = false;
};

}  // namespace engine
