/*
 * Turns a RenderList into a picture: render() draws it to the window and keeps a copy, which
 * screenshot() draws again off screen through the same draw(). Meshes come first, sorted into runs
 * that share program, shape and lights and go out as instanced calls; then particles, trails and
 * 3D texts are tested against their depth, and the interface is laid over the result. Sprite quads
 * collect in one batch that is flushed when their SpriteState changes. Texts, sprites and meshes
 * live in caches that age once per presented frame. Texts may be laid out on a worker while meshes
 * are drawn, so take() has to run before this thread asks for a text.
 */
#include "engine/backends/gl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backends/gl/high_shaders.h"
#include "engine/backends/gl/png_writer.h"
#include "engine/backends/gl/shaders.h"
#include "engine/platform/log.h"
#include "engine/render/light_reach.h"
#include "engine/render/shadow_view.h"

namespace engine {

namespace {

// Texts not drawn for this many frames are laid out again when next shown;
// sprites and meshes give their buffers back.
constexpr std::uint64_t kKeepFrames = 60;
// A mesh whose bounding sphere is wider than this on screen counts as large.
constexpr float kLargeMeshPixels = 80.0f;
// 3D texts are rasterised at this size and scaled in the world.
constexpr int kText3dPixels = 64;
// The high level's samples a pixel, and its shadow map's texels a side.
constexpr int kHighSamples = 4;
constexpr int kShadowTexels = 2048;

// The values are indices into spritePrograms_ and also the MODE each fragment shader is compiled
// with, so the order here, the array and the shader have to agree.
enum SpriteMode { kFlat = 0, kParticle = 1, kTextured = 2, kGlyph = 3 };

// Red ends up in the top byte and alpha in the lowest: (1, 0.5, 0, 1) becomes 0xFF8000FF. The
// result is part of a text's cache key, so colours that round to the same bytes share a layout.
std::uint32_t packColor(const glm::vec4& color) {
  std::uint32_t packed = 0;
  for (int i = 0; i < 4; ++i) packed = packed << 8 | std::uint32_t(std::lround(std::clamp(color[i], 0.0f, 1.0f) * 255.0f));
  return packed;
}

// `was`: what the last call of the pass set, none at its start.
void setFrontFaces(FrontFaces front, std::optional<FrontFaces>& was) {
  // An empty `was` equals no value, so the first call of a pass sets the state whatever the pass
  // before left behind.
  if (was == front) return;
  if (front == FrontFaces::Both) {
    gl::Disable(GL_CULL_FACE);
  } else {
    // Going between the two windings needs only the FrontFace call below, as culling is already
    // on.
    if (!was || *was == FrontFaces::Both) {
      gl::Enable(GL_CULL_FACE);
      gl::CullFace(GL_BACK);
    }
    gl::FrontFace(front == FrontFaces::CounterClockwise ? GL_CCW : GL_CW);
  }
  was = front;
}

// The alignments are numbered row by row, three to a row: 5 gives 5 % 3 = 2, right, and 5 / 3 = 1,
// middle.
int horizontal(TextAlign align) { return int(align) % 3; }  // 0 left, 1 centre, 2 right
int vertical(TextAlign align) { return int(align) / 3; }    // 0 upper, 1 middle, 2 lower

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(GlContext& context, std::unique_ptr<FontSource> fonts,
                                               std::optional<int> samples, std::string& error) {
  // The constructor is private, which std::make_unique cannot reach.
  std::unique_ptr<GlRenderer> renderer(new GlRenderer(context, std::move(fonts), samples));
  if (!renderer->init(error)) return nullptr;
  // Told only after init(), because quality() rests on suited_, which init() works out.
  context.qualityChanged(renderer->quality());
  return renderer;
}

GlRenderer::GlRenderer(GlContext& context, std::unique_ptr<FontSource> fonts, std::optional<int> samples)
    : context_(context), rasterizer_(std::move(fonts)), samples_(samples), target_(samples.value_or(0)) {}

// Six programs are started before the first finish(). The high level's are not among them;
// readyForHigh() makes those when a frame first needs them.
bool GlRenderer::init(std::string& error) {
  if (!rasterizer_.check(error)) return false;
  gl::reportDriverMessages();
  gl::GetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
  target_.limitSamples(maxSamples_);
  std::string name = context_.rendererName();
  if (name.empty()) {
    const GLubyte* driver = gl::GetString(GL_RENDERER);
    name = driver ? reinterpret_cast<const char*>(driver) : "";
  }
  suited_ = qualityForRenderer(name);
  // The mesh shaders place their attributes themselves; see mesh_attributes.
  const std::string vertexLit = std::string(shaders::kMeshAttributes) + shaders::kLighting + shaders::kMeshVertexLit;
  const std::string pixelLit = std::string(shaders::kLighting) + shaders::kMeshFragmentPixelLit;
  meshPrograms_[kVertexLit].start(vertexLit, shaders::kMeshFragmentVertexLit, {});
  meshPrograms_[kPixelLit].start(std::string(shaders::kMeshAttributes) + shaders::kMeshPixelLit, pixelLit, {});
  // The array index becomes the shader's MODE, which is what lets flushSprites() pick a program by
  // state.mode.
  for (std::size_t mode = 0; mode < spritePrograms_.size(); ++mode) {
    const std::string fragment = "#define MODE " + std::to_string(mode) + "\n" + shaders::kSpriteFragment;
    spritePrograms_[mode].start(shaders::kSpriteVertex, fragment, {"a_position", "a_uv", "a_color"});
  }
  if (!meshPrograms_[kVertexLit].finish(error) || !meshPrograms_[kPixelLit].finish(error)) return false;
  for (GlProgram& program : spritePrograms_) {
    if (!program.finish(error)) return false;
    program.use();
    // Uniform values stay with their program, so once is enough; unit 0 is the one draw() makes
    // active.
    gl::Uniform1i(program.uniform("u_texture"), 0);
  }
  meshBatch_ = std::make_unique<MeshBatch>();
  batch_ = std::make_unique<SpriteBatch>();
  return true;
}

GlRenderer::~GlRenderer() = default;

// A failure outranks the choice, and nothing sets highFailed_ back: asking for high again
// afterwards still gives low.
Quality GlRenderer::quality() const { return highFailed_ ? Quality::Low : resolveQuality(choice_, suited_); }

void GlRenderer::chooseQuality(QualityChoice choice) {
  const Quality was = quality();
  choice_ = choice;
  // A new choice can resolve to the level already in force; then nothing is released or announced.
  if (quality() == was) return;
  // The high level's frames and shadow map are large on a phone: low gives them back.
  if (quality() == Quality::Low) high_.reset();
  // Nothing is built here for high; the next draw() does that through readyForHigh().
  context_.qualityChanged(quality());
}

// Builds into a local HighLevel and hands it to high_ only when every part worked, so a failure
// leaves no half-made level behind.
bool GlRenderer::readyForHigh() {
  // Both can be set, when drawMeshes() found that the frame could not be made; the failure then
  // decides.
  if (high_ || highFailed_) return !highFailed_;
  // With nothing asked for, a driver whose limit is 2 gets min(4, 2) = 2.
  const int samples = std::min(samples_.value_or(kHighSamples), maxSamples_);
  auto high = std::make_unique<HighLevel>(samples);
  std::string error;
  const std::string attributes = shaders::kMeshAttributes;
  // Going back to high after low keeps the lit program; only the level's frames were given back.
  GlProgram& lit = meshPrograms_[kHighLit];
  const bool litStarted = !lit.built();
  if (litStarted) lit.start(attributes + shaders::kHighMeshVertex, std::string(shaders::kSurfaces) + shaders::kHighMeshFragment, {});
  high->shadowProgram.start(attributes + shaders::kShadowVertex, shaders::kShadowFragment, {});
  // Both programs have been started by now. The checks stop at the first failure, so `error` holds
  // that one's message for the warning. finish() is skipped for a lit program kept from before,
  // which was not started again.
  if ((!litStarted || lit.finish(error)) && high->shadowProgram.finish(error) && high->target.init(error)) {
    lit.use();
    // Unit 1 is where castShadows() binds the map; unit 0 belongs to the sprites.
    gl::Uniform1i(lit.uniform("u_shadowMap"), 1);
    high_ = std::move(high);
    return true;
  }
  Log::warning("This driver cannot draw the high quality level (" + error + "); drawing low instead");
  highFailed_ = true;
  context_.qualityChanged(quality());
  return false;
}

void GlRenderer::render(const RenderList& list) {
  const glm::ivec2 drawable = context_.drawableSize();
  // With no pixels nothing is drawn or presented, the caches do not age and the last list stays as
  // it was for screenshots.
  if (drawable.x <= 0 || drawable.y <= 0) return;
  draw(list, drawable, 0);
  context_.present();
  last_ = list;
  lastSize_ = drawable;
  // Set after draw(), since drawInterface() reads it to recognise the first frame.
  rendered_ = true;
  // Ageing happens here and not in draw(), so taking screenshots does not bring forward the moment
  // unused entries are dropped.
  texts_.endFrame(kKeepFrames);
  sprites_.endFrame(kKeepFrames);
  meshes_.endFrame(kKeepFrames);
}

void GlRenderer::draw(const RenderList& list, glm::ivec2 drawable, GLuint framebuffer) {
  // The level's programs and targets are built here if need be, and only when high is wanted. A
  // failure makes this same frame low.
  const bool high = quality() == Quality::High && readyForHigh();
  ++drawCount_;
  gl::Disable(GL_SCISSOR_TEST);
  // Winding is left alone: both sides of every triangle are drawn, so thin
  // quads show from behind and a mirrored camera still sees everything.
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  // Alpha has its own factors, so that blending onto an opaque frame keeps it opaque: a source
  // alpha of 0.25 over 1 gives 0.25 + 1 * 0.75 = 1.
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl::ActiveTexture(GL_TEXTURE0);

  // The worker fills this by reference. Declared before the worker's handle, it is destroyed after
  // it.
  LaidOut laidOutAhead;
  WorkAhead layingOut = layOutAhead(list, laidOutAhead);
  const glm::mat4 viewProjection = list.camera.projection * list.camera.view;
  const bool intoTarget = drawMeshes(list, viewProjection, drawable, framebuffer, high);
  gl::Enable(GL_BLEND);
  // What follows is still tested against the meshes' depth but writes none, so translucent quads
  // do not hide one another. The mask stays off until drawMeshes() turns it on for its next clear.
  gl::DepthMask(GL_FALSE);
  drawParticles(list, viewProjection);
  drawTrails(list, viewProjection);
  // From here on this thread looks up and lays out texts, which uses the rasterizer, atlas and
  // cache. Particles and trails touch none of these and can be drawn while the worker is still
  // busy.
  take(layingOut, laidOutAhead);
  drawTexts3d(list, viewProjection);
  // The interface comes after this, straight into `framebuffer`, so the high level's finishing
  // step does not affect it.
  if (intoTarget) {
    high_->target.finish(framebuffer);
    gl::Enable(GL_BLEND);
  }
  drawInterface(list, drawable);
}

// meshRuns_ gets one entry per draw at the same index, while meshOrder_ holds the indices to draw.
// Both are overwritten by the next call, so whatever uses them for one list has to be done before
// the other list is prepared.
void GlRenderer::prepareRuns(const RenderList& list, const std::vector<MeshDraw>& draws, bool seeThrough, bool high,
                             float viewportHeight) {
  meshRuns_.clear();
  for (const MeshDraw& draw : draws) {
    MeshRun run;
    LightsReaching reach;
    if (draw.unlit) {
      run.lights = kUnlitLights;
    } else {
      // Light for every pixel pays for each light only where it reaches: it takes them all.
      reach = lightsReaching(draw, list.lights, high ? kMostLightsPerMesh : kLightsPerMesh);
      // The set is a bit mask of places in list.lights: lights 1 and 3 give binary 1010. Meshes
      // reached by the same lights compare equal here whatever order the lights were found in.
      for (int k = 0; k < reach.count; ++k) run.lights |= 1ull << (reach.index[std::size_t(k)] % 64);
    }
    const MeshView view =
        high ? outlineView(draw, list.camera, viewportHeight) : viewMesh(draw, list.camera, viewportHeight, list.lights, reach);
    run.program = high ? kHighLit : view.perPixelLight ? kPixelLit : kVertexLit;
    // Filled by position, so this follows the order of Shape's fields.
    run.shape = {view.splitFaces, view.segments, view.cuts, draw.mesh};
    run.front = seeThrough ? FrontFaces::Both : view.front;  // the far side shows through the near one
    meshRuns_.push_back(run);
  }
  meshOrder_.clear();
  for (std::size_t i = 0; i < draws.size(); ++i) {
    // Where shadows are cast, the patches that stood in for them go.
    if (!high || draws[i].surface != Surface::Shadow) meshOrder_.push_back(i);
  }
}

bool GlRenderer::drawMeshes(const RenderList& list, const glm::mat4& viewProjection, glm::ivec2 drawable,
                            GLuint framebuffer, bool high) {
  const float viewportHeight = float(drawable.y);
  for (const GlProgram& program : meshPrograms_) {
    // The high program stays unbuilt until high is first drawn; there is nothing to load uniforms
    // into.
    if (!program.built()) continue;
    program.use();
    gl::UniformMatrix4fv(program.uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl::Uniform3fv(program.uniform("u_ambient"), 1, glm::value_ptr(list.camera.ambient));
    gl::Uniform3fv(program.uniform("u_rimLight"), 1, glm::value_ptr(list.camera.rimLight));
    gl::Uniform3fv(program.uniform("u_cameraPosition"), 1, glm::value_ptr(list.camera.position));
  }
  // Forgets the last frame's program and light sets. The loop above left some program in use, and
  // a set with the same bits may now mean other lights, so the first run has to load both afresh.
  meshProgram_ = -1;
  litWith_.fill(std::nullopt);
  gl::Disable(GL_BLEND);
  // Large opaque meshes go last and nearest first, so that the pixels of theirs
  // that others hide fail the depth test before they are shaded; small ones go
  // first, grouped by how they are drawn and lit (fewer draws matter more for them).
  prepareRuns(list, list.opaque, false, high, viewportHeight);
  meshDepths_.clear();
  // Pixels covered by one unit at depth 1. With a projection[1][1] of 1 and a height of 1000 this
  // is 500; a radius of 1 is then large at depth 5 (500 > 400) but not at depth 10 (500 < 800).
  const float pixelsPerUnit = std::fabs(list.camera.projection[1][1]) * viewportHeight * 0.5f;
  for (const MeshDraw& draw : list.opaque) {
    // The longest model axis scales the radius, so the sphere still encloses a mesh stretched
    // along one axis.
    const float radius = boundingRadius(draw.mesh) * std::max({glm::length(glm::vec3(draw.model[0])),
                                                               glm::length(glm::vec3(draw.model[1])),
                                                               glm::length(glm::vec3(draw.model[2]))});
    // The view looks down its negative z, so the sign is turned to make distance in front of the
    // camera positive.
    const float depth = -(list.camera.view * draw.model[3]).z;
    // Multiplying by depth avoids a division, and the floor of 0.001 keeps the comparison
    // meaningful for meshes centred at or behind the camera.
    const bool large = radius * pixelsPerUnit > kLargeMeshPixels * std::max(depth, 1e-3f);
    // Large meshes get the depth of their nearest point, never below 0, so the -1 of small ones
    // sorts before all of them. Small ones tie with each other and fall through to the comparison
    // by run.
    meshDepths_.push_back(large ? std::max(depth - radius, 0.0f) : -1.0f);
  }
  std::stable_sort(meshOrder_.begin(), meshOrder_.end(), [&](std::size_t a, std::size_t b) {
    if (meshDepths_[a] != meshDepths_[b]) return meshDepths_[a] < meshDepths_[b];
    return meshRuns_[a] < meshRuns_[b];
  });

  const glm::vec4& clear = list.camera.clearColor;
  bool intoTarget = false;
  if (high) {
    const GlProgram& program = meshPrograms_[kHighLit];
    program.use();
    gl::Uniform1i(program.uniform("u_opaque"), 1);
    // Has to come after the opaque runs are prepared, which castShadows() reads, and before the
    // scene's target is begun, as the map is drawn into a target of its own. The light is
    // remembered only if a map was really made.
    shadowLight_ = castShadows(list) ? keyLight(list) : std::nullopt;
    intoTarget = high_->target.begin(drawable);
    if (!intoTarget) {
      // This frame still draws at high, straight into the frame; the next ones at low.
      Log::warning("This driver cannot make the high quality level's frame; drawing low instead");
      highFailed_ = true;
      context_.qualityChanged(quality());
    }
  }
  // Needed even when `framebuffer` is the window, since the shadow pass draws elsewhere.
  if (!intoTarget) gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  gl::Viewport(0, 0, drawable.x, drawable.y);
  // Nothing glows where nothing is drawn: the high level reads the alpha as glow.
  gl::ClearColor(clear.r, clear.g, clear.b, high ? 0.0f : 1.0f);
  // glClear obeys the depth mask, which the previous draw() left off; without this line the old
  // depths would survive the clear.
  gl::DepthMask(GL_TRUE);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  drawMeshRuns(list, list.opaque);
  // The engine sorts these back to front; they must not hide each other.
  gl::Enable(GL_BLEND);
  gl::DepthMask(GL_FALSE);
  if (high) {
    // Every run at high uses this program, so binding it here does not contradict what
    // meshProgram_ says.
    meshPrograms_[kHighLit].use();
    gl::Uniform1i(meshPrograms_[kHighLit].uniform("u_opaque"), 0);
  }
  // Not sorted afterwards: meshOrder_ keeps the list's order, and only neighbours with equal runs
  // share a draw.
  prepareRuns(list, list.transparent, true, high, viewportHeight);
  drawMeshRuns(list, list.transparent, high);
  // Particles, trails and texts are drawn with both sides showing, and the shadow's light index
  // means nothing outside this list.
  gl::Disable(GL_CULL_FACE);
  shadowLight_.reset();
  return intoTarget;
}

// Expects meshRuns_ and meshOrder_ to describe list.opaque. It leaves the map on texture unit 1
// and its matrix in the lit program, ready for drawMeshRuns().
bool GlRenderer::castShadows(const RenderList& list) {
  const std::optional<std::size_t> light = keyLight(list);
  if (!light) return false;
  const std::optional<ShadowView> view = fitShadowView(list.camera, list.lights[*light], list.opaque, kShadowTexels);
  if (!view || !high_->shadowMap.begin(kShadowTexels)) return false;
  // The opaque runs are made; the casters among them go in an order of their own.
  std::vector<std::size_t> casters;
  for (const std::size_t index : meshOrder_) {
    if (castsShadow(list.opaque[index])) casters.push_back(index);
  }
  // Depth depends on shape alone, so sorting by it joins what the main pass keeps apart: two equal
  // boxes lit by different lights go in one call here.
  std::stable_sort(casters.begin(), casters.end(),
                   [&](std::size_t a, std::size_t b) { return meshRuns_[a].shape < meshRuns_[b].shape; });
  // Added in the order of `casters`, because the draws below address the buffer by position in it.
  for (const std::size_t index : casters) meshBatch_->add(list.opaque[index]);
  meshBatch_->upload();
  const GlProgram& program = high_->shadowProgram;
  program.use();
  gl::UniformMatrix4fv(program.uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(view->viewProjection));
  // Both sides, so thin parts cast; pushed back a little, so lit faces do not shadow themselves.
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_POLYGON_OFFSET_FILL);
  gl::PolygonOffset(2.0f, 4.0f);
  for (std::size_t first = 0; first < casters.size();) {
    const Shape& shape = meshRuns_[casters[first]].shape;
    std::size_t last = first;
    while (last < casters.size() && meshRuns_[casters[last]].shape == shape) ++last;
    mesh(shape).draw(GLsizei(first), GLsizei(last - first), drawCount_);
    first = last;
  }
  gl::Disable(GL_POLYGON_OFFSET_FILL);
  // From world to the map's texture coordinates and depth, 0 to 1.
  const glm::mat4 toTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  const GlProgram& lit = meshPrograms_[kHighLit];
  // Uniform calls go to the program in use, which until here was the shadow program.
  lit.use();
  gl::UniformMatrix4fv(lit.uniform("u_shadowMatrix"), 1, GL_FALSE, glm::value_ptr(toTexture * view->viewProjection));
  gl::Uniform2f(lit.uniform("u_shadowTexel"), 1.0f / float(kShadowTexels), view->worldPerTexel);
  high_->shadowMap.bindTexture(GL_TEXTURE1);
  return true;
}

// Needs meshProgram_ to name the program in use, as it picks both the uniforms and the record of
// what they hold. A set already loaded costs nothing.
void GlRenderer::lightWith(const RenderList& list, std::uint64_t lights) {
  std::optional<std::uint64_t>& litWith = litWith_[std::size_t(meshProgram_)];
  if (litWith == lights) return;
  const bool litBefore = litWith.has_value();
  litWith = lights;
  // Directional lights first, then the point lights of the set; none for the emissive look.
  glm::vec4 positions[shaders::kMaxLights];
  glm::vec4 colors[shaders::kMaxLights];
  int used = 0, directional = 0, shadowSlot = -1;
  // For lights {point, directional, point} and the mask 101, slot 0 takes light 1, then slots 1
  // and 2 take lights 0 and 2, giving counts of 1 directional and 3 in all. The unlit set skips
  // the loop and leaves both counts at 0.
  for (int pass = 0; pass < 2 && lights != kUnlitLights; ++pass) {
    for (std::size_t i = 0; i < list.lights.size() && used < shaders::kMaxLights; ++i) {
      const LightDraw& light = list.lights[i];
      // Directional lights are taken whatever the mask says. The test for 64 comes before the
      // shift, which is undefined from that width on.
      if (pass == 0 ? !light.directional : light.directional || i >= 64 || !(lights >> i & 1)) continue;
      // The shader needs the slot, not the place in list.lights; -1 stays when no light of this
      // set casts a shadow.
      if (shadowLight_ == i) shadowSlot = used;
      // w tells the kinds apart: 0 with a unit vector towards the light, 1 with a position.
      positions[used] = light.directional ? glm::vec4(glm::normalize(-light.direction), 0.0f) : glm::vec4(light.position, 1.0f);
      // The fourth component is the inverse range, 0.125 for a range of 8; a range of 0 or less
      // stores 0 and so avoids dividing by it.
      colors[used++] = glm::vec4(light.color * light.intensity, light.range > 0.0f ? 1.0f / light.range : 0.0f);
      directional += light.directional ? 1 : 0;
    }
  }
  const GlProgram& program = meshPrograms_[std::size_t(meshProgram_)];
  // Most sets of a frame differ in their point lights only.
  const glm::ivec3 counts(directional, used, shadowSlot);
  glm::ivec3& had = lightCounts_[std::size_t(meshProgram_)];
  // Without a set loaded this frame, lightCounts_ is not relied on and all three counts are sent.
  if (!litBefore || had.x != counts.x) gl::Uniform1i(program.uniform("u_directionalCount"), directional);
  if (!litBefore || had.y != counts.y) gl::Uniform1i(program.uniform("u_lightCount"), used);
  if (!litBefore || had.z != counts.z) gl::Uniform1i(program.uniform("u_shadowSlot"), shadowSlot);
  had = counts;
  if (used > 0) {
    gl::Uniform4fv(program.uniform("u_lightPosition"), used, glm::value_ptr(positions[0]));
    gl::Uniform4fv(program.uniform("u_lightColor"), used, glm::value_ptr(colors[0]));
  }
}

// Meshes equal in every field of Shape share one GlMesh. It is built on meshBatch_'s buffer, from
// which it takes its copies, so the batch has to exist first.
GlMesh& GlRenderer::mesh(const Shape& shape) {
  return *meshes_.get(shape, [&] {
    return std::make_unique<GlMesh>(buildPrimitiveMesh(shape.kind, shape.segments, shape.cuts, shape.splitFaces),
                                    meshBatch_->buffer());
  });
}

void GlRenderer::drawMeshRuns(const RenderList& list, const std::vector<MeshDraw>& draws, bool glowing) {
  // One buffer of copies for the whole pass, in draw order: one made afresh
  // for each draw costs a software driver more.
  for (const std::size_t index : meshOrder_) meshBatch_->add(draws[index]);
  // Copies lie in the buffer in meshOrder_'s order, so `first` and `last` below serve both as
  // places in the order and as offsets into the buffer.
  meshBatch_->upload();
  std::optional<FrontFaces> front;
  // Merges neighbours only: runs A A B A become draws of 2, 1 and 1 copies, which keeps the back
  // to front order of transparent meshes.
  for (std::size_t first = 0; first < meshOrder_.size();) {
    const MeshRun run = meshRuns_[meshOrder_[first]];
    std::size_t last = first;
    while (last < meshOrder_.size() && meshRuns_[meshOrder_[last]] == run) ++last;
    if (int(run.program) != meshProgram_) {
      // Has to be up to date before lightWith(), which loads the uniforms of this program.
      meshProgram_ = int(run.program);
      meshPrograms_[std::size_t(meshProgram_)].use();
    }
    setFrontFaces(run.front, front);
    lightWith(list, run.lights);
    // What glows leaves its cover in the alpha; what does not, takes away from it.
    if (glowing) {
      // With 0.5 in the frame's alpha and a source alpha of 0.4, an unlit mesh leaves 0.4 + 0.5 *
      // 0.6 = 0.7 and a lit one 0.5 * 0.6 = 0.3.
      gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, run.lights == kUnlitLights ? GL_ONE : GL_ZERO,
                            GL_ONE_MINUS_SRC_ALPHA);
    }
    mesh(run.shape).draw(GLsizei(first), GLsizei(last - first), drawCount_);
    first = last;
  }
  // Particles, trails and texts count on the factors draw() set.
  if (glowing) gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::useSprites(const SpriteState& state) {
  if (state == spriteState_) return;
  // The queued quads belong to the old state, so they have to go before it is replaced.
  flushSprites();
  spriteState_ = state;
}

void GlRenderer::flushSprites() {
  // Switching states without queuing a quad therefore makes no GL calls.
  if (batch_->empty()) return;
  const SpriteState& state = spriteState_;
  const GlProgram& program = spritePrograms_[std::size_t(state.mode)];
  program.use();
  // The matrix is read through its pointer only now, which is why each drawing method flushes
  // before its matrix goes out of scope.
  gl::UniformMatrix4fv(program.uniform("u_transform"), 1, GL_FALSE, glm::value_ptr(*state.transform));
  if (state.mode == kTextured) state.texture->bind();
  if (state.mode == kGlyph) atlas_.bind(state.page);
  const bool exact = state.mode == kGlyph && state.pixelExact;
  // A bound sampler overrides the filtering of whatever texture is on the unit, so it has to be
  // taken off for the other modes too, not just for scaled glyphs.
  if (exact != exactSampling_) {
    gl::BindSampler(0, exact ? atlas_.exactSampler() : 0);
    exactSampling_ = exact;
  }
  // A width of 0 is still a clip and lets nothing through; only a negative one means none.
  const bool clipped = state.clip.z >= 0;
  if (clipped) {
    gl::Enable(GL_SCISSOR_TEST);
    gl::Scissor(state.clip.x, state.clip.y, state.clip.z, state.clip.w);
  }
  batch_->flush();
  if (clipped) gl::Disable(GL_SCISSOR_TEST);
}

void GlRenderer::drawParticles(const RenderList& list, const glm::mat4& viewProjection) {
  if (list.particles.empty()) return;
  const glm::mat4& view = list.camera.view;
  // The rows of the view's rotation are the camera's axes in the world; glm indexes by column
  // first. Quads spanned by them always face the camera.
  const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
  const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
  useSprites({kParticle, &viewProjection});
  for (const ParticleDraw& particle : list.particles) {
    const glm::vec3 r = right * (particle.size * 0.5f);
    const glm::vec3 u = up * (particle.size * 0.5f);
    const glm::vec3& p = particle.position;
    batch_->quad({p - r - u, p + r - u, p + r + u, p - r + u}, particle.color);
  }
  flushSprites();
}

void GlRenderer::drawTrails(const RenderList& list, const glm::mat4& viewProjection) {
  useSprites({kFlat, &viewProjection});
  for (const TrailDraw& trail : list.trails) {
    const std::size_t first = trail.firstPoint;
    const std::size_t count = trail.pointCount;
    // One point makes no ribbon and would divide by count - 1 = 0 below; a range running past the
    // stored points is skipped as well.
    if (count < 2 || first + count > list.trailPoints.size()) continue;
    const auto point = [&](std::size_t i) { return list.trailPoints[first + std::min(i, count - 1)]; };
    // Half-width sideways offset at each point, across the ribbon as the camera sees it.
    const auto side = [&](std::size_t i) {
      // Direction from the previous point to the next. At either end the missing neighbour is
      // replaced by the end point itself, by `point` clamping at the last.
      const glm::vec3 along = point(i + 1) - point(i == 0 ? 0 : i - 1);
      const glm::vec3 toCamera = list.camera.position - point(i);
      const glm::vec3 across = glm::cross(along, toCamera);
      const float length = glm::length(across);
      // The ribbon widens from nothing at its first point to full width at its last: with width 2
      // and 5 points, the half-widths are 0, 0.25, 0.5, 0.75 and 1.
      const float half = trail.width * 0.5f * float(i) / float(count - 1);
      // Coinciding points, or a ribbon seen end on, have no sideways direction; the ribbon narrows
      // to nothing there instead of dividing by zero.
      return length > 1e-6f ? across * (half / length) : glm::vec3(0.0f);
    };
    for (std::size_t i = 0; i + 1 < count; ++i) {
      const glm::vec3 a = point(i), b = point(i + 1);
      // Neighbouring quads use the same offset at the point they share, so no gap opens at a bend.
      const glm::vec3 sa = side(i), sb = side(i + 1);
      batch_->quad({a - sa, b - sb, b + sb, a + sa}, trail.color);
    }
  }
  flushSprites();
}

// `at` turns layout pixels into world or screen positions, which lets 3D and interface texts share
// this. A change of atlas page between glyphs flushes through useSprites().
template <class At>
void GlRenderer::drawGlyphs(const TextLayout& text, float alpha, At&& at, SpriteState state) {
  state.mode = kGlyph;
  for (const PlacedGlyph& placed : text.glyphs) {
    const AtlasGlyph& glyph = *placed.glyph;
    state.page = glyph.page;
    useSprites(state);
    // Layouts count y downwards and the quads upwards: a glyph 12 high with its top at 10 spans
    // -22 to -10.
    const glm::vec2 low(placed.topLeft.x, -(placed.topLeft.y + glyph.size.y));
    const glm::vec2 high(placed.topLeft.x + glyph.size.x, -placed.topLeft.y);
    batch_->quad({at(low.x, low.y), at(high.x, low.y), at(high.x, high.y), at(low.x, high.y)},
                 placed.color * glm::vec4(1.0f, 1.0f, 1.0f, alpha), glyph.uvTopLeft, glyph.uvBottomRight);
  }
}

void GlRenderer::drawTexts3d(const RenderList& list, const glm::mat4& viewProjection) {
  for (const Text3DDraw& draw : list.texts3d) {
    const TextLayout& laidOut = text(request(draw));
    // The line height is a divisor below.
    if (laidOut.glyphs.empty() || laidOut.lineHeight <= 0) continue;
    // Makes one line draw.size tall in the model's units: size 0.5 with lines of 80 pixels gives
    // 0.00625 a pixel.
    const float scale = draw.size / float(laidOut.lineHeight);
    const float width = float(laidOut.width) * scale;
    const float height = float(laidOut.height) * scale;
    // Shifts by 0, half or all of the width, so that the model's origin is at the text's left
    // edge, centre or right edge.
    const float left = -width * float(horizontal(draw.align)) * 0.5f;
    // Comes to 0, half or all of the height: upper text hangs below the origin, lower text stands
    // on it.
    const float top = height - height * (1.0f - float(vertical(draw.align)) * 0.5f);
    const auto at = [&](float x, float y) {
      return glm::vec3(draw.model * glm::vec4(left + x * scale, top + y * scale, 0.0f, 1.0f));
    };
    drawGlyphs(laidOut, draw.color.a, at, {kGlyph, &viewProjection});
  }
  flushSprites();
}

void GlRenderer::drawInterface(const RenderList& list, glm::ivec2 drawable) {
  if (list.ui.empty()) return;
  // A list without a screen size is taken to be in drawable pixels.
  const glm::vec2 screen(list.screenWidth > 0 ? list.screenWidth : drawable.x,
                         list.screenHeight > 0 ? list.screenHeight : drawable.y);
  const glm::vec2 toPixels = glm::vec2(drawable) / screen;
  // y grows upwards from the bottom, as it does for glScissor, so clips need scaling but no
  // flipping.
  const glm::mat4 ortho = glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f);
  // List order alone decides what covers what here.
  gl::Disable(GL_DEPTH_TEST);
  // Items in a row that share a program, texture and clip go in one draw.
  // Flat rects keep a program without a texture: the large ones are most of the
  // pixels. Only the first frame draws them with the glyph program, through a
  // white texel: a program fewer for the driver to make ready before anything shows.
  const bool flatAsGlyphs = !rendered_;
  for (const UIDraw& draw : list.ui) {
    SpriteState state{kFlat, &ortho};
    state.pixelExact = toPixels == glm::vec2(1.0f);
    if (draw.clipMax.x >= draw.clipMin.x && draw.clipMax.y >= draw.clipMin.y) {
      // Rounded outwards so that partly covered pixels stay: at 1:1, a clip from 10.4 to 20.2
      // becomes 10 to 21, a width of 11.
      const glm::ivec2 low = glm::floor(draw.clipMin * toPixels);
      const glm::ivec2 high = glm::ceil(draw.clipMax * toPixels);
      state.clip = {low, high - low};
    }
    if (draw.kind == UIDraw::Kind::Rect) {
      // A sprite with no size, or fewer than 4 bytes for each pixel, is drawn as a plain rect in
      // draw.color.
      const bool textured = draw.sprite && draw.sprite->width > 0 && draw.sprite->height > 0 &&
                            draw.sprite->pixels.size() >= std::size_t(draw.sprite->width * draw.sprite->height * 4);
      glm::vec2 uvTopLeft(0.0f), uvBottomRight(1.0f);
      if (textured) {
        state.mode = kTextured;
        state.texture = &sprite(*draw.sprite);
      } else if (flatAsGlyphs) {
        const AtlasGlyph& solid = atlas_.solid();
        state.mode = kGlyph;
        state.page = solid.page;
        uvTopLeft = solid.uvTopLeft;
        uvBottomRight = solid.uvBottomRight;
      }
      useSprites(state);
      batch_->quad({glm::vec3(draw.min, 0.0f), glm::vec3(draw.max.x, draw.min.y, 0.0f), glm::vec3(draw.max, 0.0f),
                    glm::vec3(draw.min.x, draw.max.y, 0.0f)},
                   draw.color, uvTopLeft, uvBottomRight);
    } else {
      drawInterfaceText(draw, state);
    }
  }
  flushSprites();
  gl::Enable(GL_DEPTH_TEST);
}

void GlRenderer::drawInterfaceText(const UIDraw& draw, const SpriteState& state) {
  const TextLayout& laidOut = text(request(draw));
  if (laidOut.glyphs.empty()) return;
  const glm::vec2 size(laidOut.width, laidOut.height);
  // The space left over, shared out by alignment: text 60 wide in a rect of 100 leaves 40 and
  // starts 0, 20 or 40 in. It is negative for text larger than its rect, which then sticks out, on
  // both sides when centred.
  const glm::vec2 room = draw.max - draw.min - size;
  // Upper alignment keeps the top line at the rect's top; lower at its bottom.
  const glm::vec2 origin = glm::round(draw.min + glm::vec2(room.x * float(horizontal(draw.align)) * 0.5f,
                                                           room.y * (1.0f - float(vertical(draw.align)) * 0.5f)));
  // Layout y runs from 0 at the top down to -size.y, so adding size.y puts the text's bottom at
  // the origin.
  const auto at = [&](float x, float y) { return glm::vec3(origin.x + x, origin.y + size.y + y, 0.0f); };
  drawGlyphs(laidOut, draw.color.a, at, state);
}

WorkAhead GlRenderer::layOutAhead(const RenderList& list, LaidOut& laidOut) {
  if (!WorkAhead::kRuns) return {};
  std::vector<TextRequest> fresh;
  std::set<TextKey> seen;
  // Takes a text once, however often the list shows it, and leaves out those already cached.
  const auto add = [&](TextRequest request) {
    if (!texts_.contains(request.key) && seen.insert(request.key).second) fresh.push_back(std::move(request));
  };
  for (const Text3DDraw& draw : list.texts3d) add(request(draw));
  for (const UIDraw& draw : list.ui) {
    if (draw.kind == UIDraw::Kind::Text) add(request(draw));
  }
  // Fewer are laid out where drawn: a thread costs more.
  constexpr std::size_t kTextsAhead = 4;
  // Returning no work is fine: text() lays out whatever is missing when it is drawn.
  if (fresh.size() < kTextsAhead) return {};
  // The requests move into the closure, so the worker does not depend on the list. It fills
  // laidOut and leaves texts_ alone, which take() updates on the drawing thread.
  return WorkAhead([this, &laidOut, fresh = std::move(fresh)] {
    for (const TextRequest& request : fresh) laidOut.emplace_back(request.key, layOut(request));
  });
}

void GlRenderer::take(WorkAhead& work, LaidOut& laidOut) {
  work.wait();
  for (auto& entry : laidOut) texts_.get(entry.first, [&] { return std::move(entry.second); });
}

// Rasterised opaque at a fixed size, so neither alpha nor draw.size is in the key: fading or
// resizing reuses the layout. Wrap is 0, which interface texts cannot have, as theirs starts at 1.
GlRenderer::TextRequest GlRenderer::request(const Text3DDraw& draw) {
  const glm::vec4 opaque(glm::vec3(draw.color), 1.0f);
  return {{draw.text, kText3dPixels, packColor(opaque), 0, horizontal(draw.align)}, opaque};
}

GlRenderer::TextRequest GlRenderer::request(const UIDraw& draw) {
  // The wrap width is the rect's, in whole units, so a rect whose rounded width changes has its
  // text laid out again.
  const int wrap = std::max(1, int(std::lround(draw.max.x - draw.min.x)));
  const glm::vec4 opaque(glm::vec3(draw.color), 1.0f);
  return {{draw.text, int(std::lround(draw.fontSize)), packColor(opaque), wrap, horizontal(draw.align)}, opaque};
}

// Runs on the worker or on the drawing thread, but not on both at once: take() separates them. The
// colour comes from the request, as the key holds only its packed form.
TextLayout GlRenderer::layOut(const TextRequest& request) {
  const TextKey& key = request.key;
  return rasterizer_.layout(std::get<0>(key), std::get<1>(key), request.color, std::get<3>(key), std::get<4>(key),
                            atlas_);
}

const TextLayout& GlRenderer::text(const TextRequest& request) {
  return texts_.get(request.key, [&] { return layOut(request); });
}

// The id tells apart sprites that come to lie at the same address one after the other. Pixels
// changed under the same id keep the texture already made.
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
  // Sized like the last frame, not the window's present size, so the picture matches what was
  // shown.
  if (!target_.begin(lastSize_)) {
    error = "cannot make an off-screen frame for the screenshot";
    return false;
  }
  // Uses the quality level in force now, which may differ from the one the frame was shown at.
  // Nothing is presented.
  draw(last_, lastSize_, target_.framebuffer());
  // Has to come before read(), which fetches the finished pixels.
  target_.resolve();
  return writePng(path, lastSize_.x, lastSize_.y, target_.read(), error);
}

}  // namespace engine
