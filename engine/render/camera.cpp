/*
 * Finds the main camera and converts between world positions and screen pixels. The conversions
 * share the matrices cached by matrices(), which compares the camera's current pose and lens with
 * those the cache was built from and rebuilds on a difference. main() likewise keeps its last find
 * and checks it again on every call.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"

namespace engine {

namespace {
// The last main camera found, checked before it is used again.
Ref<Camera> lastMain;
const World* lastMainWorld = nullptr;
}  // namespace

Camera* Camera::main() {
  const World& world = World::current();
  // The cached camera stays the answer while it qualifies, even if another main camera is enabled
  // meanwhile; a change of world forces a new search.
  if (Camera* c = lastMain.get(); c && lastMainWorld == &world && c->isMain && c->isActiveAndEnabled()) return c;
  lastMain.reset();
  Camera* found = nullptr;
  world.forEachListed<Camera>([&](Camera& c) {
    if (!found && c.isMain && c.enabled()) found = &c;
  });
  if (found) {
    lastMain = *found;
    lastMainWorld = &world;
  }
  return found;
}

const Camera::Matrices& Camera::matrices() const {
  const glm::vec2 size = Screen::size();
  // The aspect is part of the key, so resizing the window rebuilds the projection; a height of
  // zero counts as aspect 1.
  const glm::vec4 lens(fieldOfView, nearClip, farClip, size.y > 0 ? size.x / size.y : 1.0f);
  const glm::vec3 position = transform().position();
  const glm::quat rotation = transform().rotation();
  Matrices& m = matrices_;
  if (m.valid && m.position == position && m.rotation == rotation && m.lens == lens) return m;
  m.position = position;
  m.rotation = rotation;
  m.lens = lens;
  // Built from position and rotation only, so the transform's scale never reaches the view.
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
  // The engine looks down +z; the projection expects -z.
  m.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
  m.projection = glm::perspective(glm::radians(fieldOfView), lens.w, nearClip, farClip);
  m.viewProjection = m.projection * m.view;
  m.inverseViewProjection = glm::inverse(m.viewProjection);
  m.valid = true;
  return m;
}

glm::mat4 Camera::viewMatrix() const { return matrices().view; }

glm::mat4 Camera::projectionMatrix() const { return matrices().projection; }

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const {
  glm::vec4 clip = matrices().viewProjection * glm::vec4(world, 1.0f);
  glm::vec2 size = Screen::size();
  float depth = glm::dot(world - transform().position(), transform().forward());
  // A point level with the camera has w near 0 and no finite projection. Points behind it still
  // get pixels, mirrored, so callers need the sign of z to tell them apart.
  if (std::abs(clip.w) < 1e-6f) return {0.0f, 0.0f, depth};
  glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return {(ndc.x + 1.0f) * 0.5f * size.x, (ndc.y + 1.0f) * 0.5f * size.y, depth};
}

Ray Camera::screenPointToRay(glm::vec2 screen) const {
  glm::vec2 size = Screen::size();
  glm::vec2 ndc = {screen.x / size.x * 2.0f - 1.0f, screen.y / size.y * 2.0f - 1.0f};
  const glm::mat4& inv = matrices().inverseViewProjection;
  // The pixel is unprojected at two depths, each divided by its own w to undo the perspective; the
  // ray starts at the first point, not at the camera's position.
  glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
  glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
  glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
  return Ray{a, glm::normalize(b - a)};
}

glm::vec3 Camera::screenToWorldPoint(glm::vec3 screen) const {
  Ray ray = screenPointToRay(glm::vec2(screen));
  glm::vec3 origin = transform().position();
  glm::vec3 dir = ray.direction;
  float along = glm::dot(dir, transform().forward());
  if (along <= 1e-6f) return origin;
  // screen.z is measured along the forward axis, and a slanted ray must go further to reach that
  // depth: with z 8 and `along` 0.8 it travels 10. This makes it the inverse of worldToScreenPoint
  // for points in front.
  return origin + dir * (screen.z / along);
}

}  // namespace engine
