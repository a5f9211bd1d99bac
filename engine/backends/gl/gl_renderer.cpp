#include "engine/backends/gl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backends/gl/png_writer.h"
#include "engine/backends/gl/shaders.h"

namespace engine {

namespace {

// Texts not drawn for this many frames are laid out again when next shown;
// sprites give their textures back.
constexpr std::uint64_t kKeepFrames = 60;
// 3D texts are rasterised at this size and scaled in the world.
constexpr int kText3dPixels = 64;

enum SpriteMode { kFlat = 0, kParticle = 1, kTextured = 2, kGlyph = 3 };

std::uint32_t packColor(const glm::vec4& color) {
  std::uint32_t packed = 0;
  for (int i = 0; i < 4; ++i) packed = packed << 8 | std::uint32_t(std::lround(std::clamp(color[i], 0.0f, 1.0f) * 255.0f));
  return packed;
}

// Kind, detail level and front faces packed so that equal keys draw alike.
std::uint32_t meshKey(const MeshDraw& draw, const MeshView& view) {
  std::uint32_t level = 0;
  while (kDetailLevels[level] != view.segments) ++level;
  return std::uint32_t(draw.mesh) % 7 << 16 | level << 8 | std::uint32_t(view.front);
}

void setFrontFaces(FrontFaces front) {
  if (front == FrontFaces::Both) {
    gl::Disable(GL_CULL_FACE);
    return;
  }
  gl::Enable(GL_CULL_FACE);
  gl::CullFace(GL_BACK);
  gl::FrontFace(front == FrontFaces::CounterClockwise ? GL_CCW : GL_CW);
}

int horizontal(TextAlign align) { return int(align) % 3; }  // 0 left, 1 centre, 2 right
int vertical(TextAlign align) { return int(align) / 3; }    // 0 upper, 1 middle, 2 lower

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(GlContext& context, std::unique_ptr<FontSource> fonts, int samples,
                                               std::string& error) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer(context, std::move(fonts), samples));
  if (!renderer->init(error)) return nullptr;
  return renderer;
}

GlRenderer::GlRenderer(GlContext& context, std::unique_ptr<FontSource> fonts, int samples)
    : context_(context), rasterizer_(std::move(fonts)), target_(samples) {}

bool GlRenderer::init(std::string& error) {
  if (!rasterizer_.check(error)) return false;
  gl::reportDriverMessages();
  GLint maxSamples = 0;
  gl::GetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  target_.limitSamples(maxSamples);
  // The mesh shader places its attributes itself; see mesh_attributes.
  if (!meshProgram_.build(shaders::kMeshVertex, shaders::kMeshFragment, {}, error)) {
    return false;
  }
  if (!spriteProgram_.build(shaders::kSpriteVertex, shaders::kSpriteFragment, {"a_position", "a_uv", "a_color"},
                            error)) {
    return false;
  }
  meshBatch_ = std::make_unique<MeshBatch>();
  for (std::size_t kind = 0; kind < meshes_.size(); ++kind) {
    for (std::size_t level = 0; level < std::size(kDetailLevels); ++level) {
      meshes_[kind][level] =
          std::make_unique<GlMesh>(buildPrimitiveMesh(MeshKind(kind), kDetailLevels[level]), meshBatch_->buffer());
    }
  }
  batch_ = std::make_unique<SpriteBatch>();
  spriteProgram_.use();
  gl::Uniform1i(spriteProgram_.uniform("u_texture"), 0);
  return true;
}

void GlRenderer::render(const RenderList& list) {
  const glm::ivec2 drawable = context_.drawableSize();
  if (drawable.x <= 0 || drawable.y <= 0) return;
  draw(list, drawable);
  context_.present();
  last_ = list;
  lastSize_ = drawable;
  rendered_ = true;
  texts_.endFrame(kKeepFrames);
  sprites_.endFrame(kKeepFrames);
}

void GlRenderer::draw(const RenderList& list, glm::ivec2 drawable) {
  gl::Viewport(0, 0, drawable.x, drawable.y);
  gl::Disable(GL_SCISSOR_TEST);
  const glm::vec4& clear = list.camera.clearColor;
  gl::ClearColor(clear.r, clear.g, clear.b, 1.0f);
  gl::DepthMask(GL_TRUE);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Winding is left alone: both sides of every triangle are drawn, so thin
  // quads show from behind and a mirrored camera still sees everything.
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl::ActiveTexture(GL_TEXTURE0);

  const glm::mat4 viewProjection = list.camera.projection * list.camera.view;
  drawMeshes(list, viewProjection, float(drawable.y));
  gl::Enable(GL_BLEND);
  gl::DepthMask(GL_FALSE);
  drawParticles(list, viewProjection);
  drawTrails(list, viewProjection);
  drawTexts3d(list, viewProjection);
  drawInterface(list, drawable);
}

void GlRenderer::drawMeshes(const RenderList& list, const glm::mat4& viewProjection, float viewportHeight) {
  meshProgram_.use();
  gl::UniformMatrix4fv(meshProgram_.uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  gl::Uniform3fv(meshProgram_.uniform("u_ambient"), 1, glm::value_ptr(list.camera.ambient));
  gl::Uniform3fv(meshProgram_.uniform("u_cameraPosition"), 1, glm::value_ptr(list.camera.position));
  const int lightCount = std::min<int>(int(list.lights.size()), shaders::kMaxLights);
  glm::vec4 positions[shaders::kMaxLights];
  glm::vec4 colors[shaders::kMaxLights];
  int directional = 0;
  for (int pass = 0, next = 0; pass < 2; ++pass) {
    for (int i = 0; i < lightCount; ++i) {
      const LightDraw& light = list.lights[std::size_t(i)];
      if (light.directional != (pass == 0)) continue;
      positions[next] = light.directional ? glm::vec4(glm::normalize(-light.direction), 0.0f) : glm::vec4(light.position, 1.0f);
      colors[next++] = glm::vec4(light.color * light.intensity, light.range);
      directional += light.directional ? 1 : 0;
    }
  }
  gl::Uniform1i(meshProgram_.uniform("u_directionalCount"), directional);
  gl::Uniform1i(meshProgram_.uniform("u_lightCount"), lightCount);
  if (lightCount > 0) {
    gl::Uniform4fv(meshProgram_.uniform("u_lightPosition"), lightCount, glm::value_ptr(positions[0]));
    gl::Uniform4fv(meshProgram_.uniform("u_lightColor"), lightCount, glm::value_ptr(colors[0]));
  }
  const auto keysOf = [&](const std::vector<MeshDraw>& draws, bool seeThrough) {
    meshKeys_.clear();
    for (const MeshDraw& draw : draws) {
      MeshView view = viewMesh(draw, list.camera, viewportHeight);
      if (seeThrough) view.front = FrontFaces::Both;  // the far side shows through the near one
      meshKeys_.push_back(meshKey(draw, view));
    }
    meshOrder_.resize(draws.size());
    std::iota(meshOrder_.begin(), meshOrder_.end(), std::size_t(0));
  };
  gl::Disable(GL_BLEND);
  // Opaque meshes hide each other by depth alone, so they go grouped by how they are drawn.
  keysOf(list.opaque, false);
  std::stable_sort(meshOrder_.begin(), meshOrder_.end(),
                   [&](std::size_t a, std::size_t b) { return meshKeys_[a] < meshKeys_[b]; });
  drawMeshRuns(list.opaque, meshKeys_, meshOrder_);
  // The engine sorts these back to front; they must not hide each other.
  gl::Enable(GL_BLEND);
  gl::DepthMask(GL_FALSE);
  keysOf(list.transparent, true);
  drawMeshRuns(list.transparent, meshKeys_, meshOrder_);
  gl::Disable(GL_CULL_FACE);
}

void GlRenderer::drawMeshRuns(const std::vector<MeshDraw>& draws, const std::vector<std::uint32_t>& keys,
                              const std::vector<std::size_t>& order) {
  for (std::size_t first = 0; first < order.size();) {
    const std::uint32_t key = keys[order[first]];
    std::size_t last = first;
    while (last < order.size() && keys[order[last]] == key) meshBatch_->add(draws[order[last++]]);
    setFrontFaces(FrontFaces(key & 0xff));
    meshBatch_->flush(*meshes_[key >> 16][(key >> 8) & 0xff]);
    first = last;
  }
}

void GlRenderer::setSpriteMode(int mode, const glm::mat4& transform) {
  spriteProgram_.use();
  gl::Uniform1i(spriteProgram_.uniform("u_mode"), mode);
  gl::UniformMatrix4fv(spriteProgram_.uniform("u_transform"), 1, GL_FALSE, glm::value_ptr(transform));
}

void GlRenderer::drawParticles(const RenderList& list, const glm::mat4& viewProjection) {
  if (list.particles.empty()) return;
  const glm::mat4& view = list.camera.view;
  const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
  const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
  for (const ParticleDraw& particle : list.particles) {
    const glm::vec3 r = right * (particle.size * 0.5f);
    const glm::vec3 u = up * (particle.size * 0.5f);
    const glm::vec3& p = particle.position;
    batch_->quad({p - r - u, p + r - u, p + r + u, p - r + u}, particle.color);
  }
  setSpriteMode(kParticle, viewProjection);
  batch_->flush();
}

void GlRenderer::drawTrails(const RenderList& list, const glm::mat4& viewProjection) {
  for (const TrailDraw& trail : list.trails) {
    const std::size_t first = trail.firstPoint;
    const std::size_t count = trail.pointCount;
    if (count < 2 || first + count > list.trailPoints.size()) continue;
    const auto point = [&](std::size_t i) { return list.trailPoints[first + std::min(i, count - 1)]; };
    // Half-width sideways offset at each point, across the ribbon as the camera sees it.
    const auto side = [&](std::size_t i) {
      const glm::vec3 along = point(i + 1) - point(i == 0 ? 0 : i - 1);
      const glm::vec3 toCamera = list.camera.position - point(i);
      const glm::vec3 across = glm::cross(along, toCamera);
      const float length = glm::length(across);
      const float half = trail.width * 0.5f * float(i) / float(count - 1);
      return length > 1e-6f ? across * (half / length) : glm::vec3(0.0f);
    };
    for (std::size_t i = 0; i + 1 < count; ++i) {
      const glm::vec3 a = point(i), b = point(i + 1);
      const glm::vec3 sa = side(i), sb = side(i + 1);
      batch_->quad({a - sa, b - sb, b + sb, a + sa}, trail.color);
    }
  }
  setSpriteMode(kFlat, viewProjection);
  batch_->flush();
}

template <class At>
void GlRenderer::drawGlyphs(const TextLayout& text, At&& at, const glm::mat4& transform) {
  // Usually every glyph is on one page; otherwise one call per page.
  for (int page = 0, pages = 1; page < pages; ++page) {
    for (const PlacedGlyph& placed : text.glyphs) {
      const AtlasGlyph& glyph = *placed.glyph;
      pages = std::max(pages, glyph.page + 1);
      if (glyph.page != page) continue;
      const glm::vec2 low(placed.topLeft.x, -(placed.topLeft.y + glyph.size.y));
      const glm::vec2 high(placed.topLeft.x + glyph.size.x, -placed.topLeft.y);
      batch_->quad({at(low.x, low.y), at(high.x, low.y), at(high.x, high.y), at(low.x, high.y)}, placed.color,
                   glyph.uvTopLeft, glyph.uvBottomRight);
    }
    setSpriteMode(kGlyph, transform);
    atlas_.bind(page);
    batch_->flush();
  }
}

void GlRenderer::drawTexts3d(const RenderList& list, const glm::mat4& viewProjection) {
  for (const Text3DDraw& draw : list.texts3d) {
    const TextLayout& laidOut = text(draw.text, kText3dPixels, draw.color, 0, horizontal(draw.align));
    if (laidOut.glyphs.empty() || laidOut.lineHeight <= 0) continue;
    const float scale = draw.size / float(laidOut.lineHeight);
    const float width = float(laidOut.width) * scale;
    const float height = float(laidOut.height) * scale;
    const float left = -width * float(horizontal(draw.align)) * 0.5f;
    const float top = height - height * (1.0f - float(vertical(draw.align)) * 0.5f);
    const auto at = [&](float x, float y) {
      return glm::vec3(draw.model * glm::vec4(left + x * scale, top + y * scale, 0.0f, 1.0f));
    };
    drawGlyphs(laidOut, at, viewProjection);
  }
}

void GlRenderer::drawInterface(const RenderList& list, glm::ivec2 drawable) {
  if (list.ui.empty()) return;
  const glm::vec2 screen(list.screenWidth > 0 ? list.screenWidth : drawable.x,
                         list.screenHeight > 0 ? list.screenHeight : drawable.y);
  const glm::vec2 toPixels = glm::vec2(drawable) / screen;
  const glm::mat4 ortho = glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f);
  gl::Disable(GL_DEPTH_TEST);
  for (const UIDraw& draw : list.ui) {
    const bool clipped = draw.clipMax.x >= draw.clipMin.x && draw.clipMax.y >= draw.clipMin.y;
    if (clipped) {
      const glm::ivec2 low = glm::floor(draw.clipMin * toPixels);
      const glm::ivec2 high = glm::ceil(draw.clipMax * toPixels);
      gl::Enable(GL_SCISSOR_TEST);
      gl::Scissor(low.x, low.y, high.x - low.x, high.y - low.y);
    }
    if (draw.kind == UIDraw::Kind::Rect) {
      const bool textured = draw.sprite && draw.sprite->width > 0 && draw.sprite->height > 0 &&
                            draw.sprite->pixels.size() >= std::size_t(draw.sprite->width * draw.sprite->height * 4);
      batch_->quad({glm::vec3(draw.min, 0.0f), glm::vec3(draw.max.x, draw.min.y, 0.0f), glm::vec3(draw.max, 0.0f),
                    glm::vec3(draw.min.x, draw.max.y, 0.0f)},
                   draw.color);
      setSpriteMode(textured ? kTextured : kFlat, ortho);
      if (textured) sprite(*draw.sprite).bind();
      batch_->flush();
    } else {
      drawInterfaceText(draw, ortho);
    }
    if (clipped) gl::Disable(GL_SCISSOR_TEST);
  }
  gl::Enable(GL_DEPTH_TEST);
}

void GlRenderer::drawInterfaceText(const UIDraw& draw, const glm::mat4& ortho) {
  const int wrap = std::max(1, int(std::lround(draw.max.x - draw.min.x)));
  const TextLayout& laidOut = text(draw.text, int(std::lround(draw.fontSize)), draw.color, wrap, horizontal(draw.align));
  if (laidOut.glyphs.empty()) return;
  const glm::vec2 size(laidOut.width, laidOut.height);
  const glm::vec2 room = draw.max - draw.min - size;
  // Upper alignment keeps the top line at the rect's top; lower at its bottom.
  const glm::vec2 origin = glm::round(draw.min + glm::vec2(room.x * float(horizontal(draw.align)) * 0.5f,
                                                           room.y * (1.0f - float(vertical(draw.align)) * 0.5f)));
  const auto at = [&](float x, float y) { return glm::vec3(origin.x + x, origin.y + size.y + y, 0.0f); };
  drawGlyphs(laidOut, at, ortho);
}

const TextLayout& GlRenderer::text(const std::string& text, int pixelSize, const glm::vec4& color, int wrapWidth,
                                   int align) {
  return texts_.get({text, pixelSize, packColor(color), wrapWidth, align},
                    [&] { return rasterizer_.layout(text, pixelSize, color, wrapWidth, align, atlas_); });
}

const GlTexture& GlRenderer::sprite(const Sprite& sprite) {
  return *sprites_.get({&sprite, sprite.id}, [&] {
    return std::make_unique<GlTexture>(sprite.width, sprite.height, sprite.pixels);
  });
}

bool GlRenderer::screenshot(const std::string& path, std::string& error) {
  if (!rendered_) {
    error = "no frame has been drawn yet";
    return false;
  }
  if (!target_.begin(lastSize_)) {
    error = "cannot make an off-screen frame for the screenshot";
    return false;
  }
  draw(last_, lastSize_);
  target_.resolve();
  return writePng(path, lastSize_.x, lastSize_.y, target_.read(), error);
}

}  // namespace engine
