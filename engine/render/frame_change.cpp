/*
 * Grades how much a new render list differs from the one last shown. Camera, meshes, texts,
 * interface, particles and lights are compared in turn, and a shared grader keeps the worst grade
 * met. Motion is turned into pixels first, so one pair of thresholds serves objects near and far.
 * Entries are matched by their place in the lists, so a different order reads as a difference.
 * ShownFrame::set must have stored the earlier frame, sprite ids included, before the comparison.
 */
#include "engine/render/frame_change.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Screen motion below this many pixels is not seen; up to kSlowPixels it
// need not be drawn at once.
constexpr float kStillPixels = 0.25f;
constexpr float kSlowPixels = 2.0f;
// Half a step of an 8-bit colour channel; kSlowColor is three whole steps.
constexpr float kStillColor = 0.5f / 255.0f;
constexpr float kSlowColor = 3.0f / 255.0f;

struct Grader {
  FrameChange worst = FrameChange::None;

  // Relies on FrameChange being declared from least to greatest; the grade can rise but not fall.
  void raise(FrameChange change) { worst = std::max(worst, change); }
  // The lower limit is exclusive and the upper inclusive: a move of 0.25 pixels raises nothing, 1
  // pixel is Slow and 2 pixels are Moving.
  void grade(float amount, float still, float slow) {
    if (amount >= slow) {
      raise(FrameChange::Moving);
    } else if (amount > still) {
      raise(FrameChange::Slow);
    }
  }
  void pixels(float moved) { grade(moved, kStillPixels, kSlowPixels); }
  void color(const glm::vec4& a, const glm::vec4& b) {
    const glm::vec4 d = glm::abs(a - b);
    grade(std::max({d.r, d.g, d.b, d.a}), kStillColor, kSlowColor);
  }
  bool changed() const { return worst == FrameChange::Changed; }
};

float largest(const glm::mat4& a, const glm::mat4& b) {
  float most = 0.0f;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) most = std::max(most, std::fabs(a[c][r] - b[c][r]));
  return most;
}

// Pixels that `moved` world units at `at` span on screen.
float onScreen(float moved, const glm::vec4& at, const CameraView& camera, float viewportHeight) {
  // The view looks down -z, so depth is the negated z. The floor avoids a division by zero, or a
  // negative result, for points at or behind the camera.
  const float depth = std::max(-(camera.view * at).z, 0.05f);
  // A move of 0.01 at depth 5, with a projection scale of 1.73 and a height of 1080, spans about
  // 1.87 pixels, which grades as Slow.
  return moved * std::fabs(camera.projection[1][1]) * viewportHeight * 0.5f / depth;
}

// How far, in pixels, a unit-sized object placed by `a` moves when placed by `b`.
float screenMotion(const glm::mat4& a, const glm::mat4& b, const CameraView& camera, float viewportHeight) {
  float moved = glm::length(glm::vec3(a[3] - b[3]));
  // A corner of a unit-sized object lies half a unit along each axis, so half of each axis's
  // change is added to the shift of the origin. The sum is an upper bound on how far any corner
  // moves.
  for (int axis = 0; axis < 3; ++axis) moved += 0.5f * glm::length(glm::vec3(a[axis] - b[axis]));
  return onScreen(moved, b[3], camera, viewportHeight);
}

// Stops early once the grade is Changed, since nothing ranks higher. `each` also gets the index,
// for data kept beside the list.
template <class T, class Same>
bool sameCount(const std::vector<T>& a, const std::vector<T>& b, Grader& grader, Same&& each) {
  if (a.size() != b.size()) {
    grader.raise(FrameChange::Changed);
    return false;
  }
  for (std::size_t i = 0; i < a.size() && !grader.changed(); ++i) each(a[i], b[i], i);
  return true;
}

}  // namespace

void ShownFrame::set(const RenderList& shown) {
  list = shown;
  spriteIds.clear();
  // Ids are copied out because the list holds pointers: if a sprite's id changes later, the stored
  // list would show the new one too. One entry per draw, 0 for no sprite, keeps the indices in
  // step with the list.
  for (const UIDraw& draw : shown.ui) spriteIds.push_back(draw.sprite ? draw.sprite->id : 0);
}

FrameChange compareFrames(const ShownFrame& shown, const RenderList& next) {
  const RenderList& was = shown.list;
  const float viewportHeight = float(next.screenHeight);
  Grader grader;
  if (was.screenWidth != next.screenWidth || was.screenHeight != next.screenHeight) return FrameChange::Changed;
  // Camera shifts have no Slow grade: anything above rounding noise is Moving, as it can move the
  // whole picture.
  if (largest(was.camera.view, next.camera.view) > 1e-5f ||
      largest(was.camera.projection, next.camera.projection) > 1e-5f)
    grader.raise(FrameChange::Moving);
  grader.color(was.camera.clearColor, next.camera.clearColor);
  grader.color(glm::vec4(was.camera.ambient, 0.0f), glm::vec4(next.camera.ambient, 0.0f));
  grader.color(glm::vec4(was.camera.rimLight, 0.0f), glm::vec4(next.camera.rimLight, 0.0f));

  const auto meshes = [&](const MeshDraw& a, const MeshDraw& b, std::size_t) {
    if (a.mesh != b.mesh || a.unlit != b.unlit || a.rim != b.rim || a.surface != b.surface) return grader.raise(FrameChange::Changed);
    grader.color(a.color, b.color);
    grader.pixels(screenMotion(a.model, b.model, next.camera, viewportHeight));
  };
  sameCount(was.opaque, next.opaque, grader, meshes);
  sameCount(was.transparent, next.transparent, grader, meshes);
  sameCount(was.texts3d, next.texts3d, grader, [&](const Text3DDraw& a, const Text3DDraw& b, std::size_t) {
    if (a.text != b.text || a.align != b.align || a.size != b.size) return grader.raise(FrameChange::Changed);
    grader.color(a.color, b.color);
    // The motion was measured for a unit-sized object, so it is scaled by the text's size.
    grader.pixels(screenMotion(a.model, b.model, next.camera, viewportHeight) * b.size);
  });
  sameCount(was.ui, next.ui, grader, [&](const UIDraw& a, const UIDraw& b, std::size_t i) {
    if (a.kind != b.kind || a.text != b.text || a.sprite != b.sprite || a.fontSize != b.fontSize ||
        a.align != b.align || a.clipMin != b.clipMin || a.clipMax != b.clipMax ||
        (b.sprite && b.sprite->id != shown.spriteIds[i]))
      return grader.raise(FrameChange::Changed);
    grader.color(a.color, b.color);
    // The corner coordinate that moved most counts, so growing in place is noticed as well as
    // sliding.
    const glm::vec2 moved = glm::max(glm::abs(a.min - b.min), glm::abs(a.max - b.max));
    grader.pixels(std::max(moved.x, moved.y));
  });
  // A burst of particles, and any trail, is drawn as it comes; a stream that
  // was already flowing (embers over a candle) is motion like any other.
  if (was.particleSources != next.particleSources || !next.trails.empty() || !was.trails.empty())
    grader.raise(FrameChange::Changed);
  else if (was.particles.size() != next.particles.size())
    grader.raise(FrameChange::Moving);  // one was born or died in the stream
  else
    sameCount(was.particles, next.particles, grader, [&](const ParticleDraw& a, const ParticleDraw& b, std::size_t) {
      grader.color(a.color, b.color);
      // Growth is added to travel, so a particle that swells without moving still counts as
      // motion.
      const float moved = glm::length(a.position - b.position) + std::fabs(a.size - b.size);
      grader.pixels(onScreen(moved, glm::vec4(b.position, 1.0f), next.camera, viewportHeight));
    });
  // Any difference in a light, however small, raises Slow and no more; a light added or removed is
  // Changed through the count.
  sameCount(was.lights, next.lights, grader, [&](const LightDraw& a, const LightDraw& b, std::size_t) {
    if (a.directional != b.directional || a.position != b.position || a.direction != b.direction ||
        a.color != b.color || a.range != b.range || a.intensity != b.intensity || a.castsShadows != b.castsShadows)
      grader.raise(FrameChange::Slow);
  });
  return grader.worst;
}

}  // namespace engine
