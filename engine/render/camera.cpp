#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"

namespace engine {

Camera* Camera::main() {
  for (Camera* c : World::current().findObjectsOfType<Camera>())
    if (c->isMain && c->enabled()) return c;
  return nullptr;
}

glm::mat4 Camera::viewMatrix() const {
  glm::mat4 world = glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  // The engine looks down +z; the projection expects -z.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
  glm::vec2 size = Screen::size();
  float aspect = size.y > 0 ? size.x / size.y : 1.0f;
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const {
  glm::vec4 clip = projectionMatrix() * viewMatrix() * glm::vec4(world, 1.0f);
  glm::vec2 size = Screen::size();
  float depth = glm::dot(world - transform().position(), transform().forward());
  if (std::abs(clip.w) < 1e-6f) return {0.0f, 0.0f, depth};
  glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return {(ndc.x + 1.0f) * 0.5f * size.x, (ndc.y + 1.0f) * 0.5f * size.y, depth};
}

Ray Camera::screenPointToRay(glm::vec2 screen) const {
  glm::vec2 size = Screen::size();
  glm::vec2 ndc = {screen.x / size.x * 2.0f - 1.0f, screen.y / size.y * 2.0f - 1.0f};
  glm::mat4 inv = glm::inverse(projectionMatrix() * viewMatrix());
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
  return origin + dir * (screen.z / along);
}

}  // namespace engine
