#pragma once
// A perspective camera looking along its transform's forward (+z).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

class Camera : public Component {
  ENGINE_COMPONENT(Camera)
 public:
  static constexpr Listed kListed = Listed::Camera;
  Listed listedAs() const override { return kListed; }
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  glm::vec4 clearColor{0.05f, 0.05f, 0.08f, 1.0f};
  glm::vec3 ambient{0.25f};
  glm::vec3 rimLight{0.0f};  // on the edges of meshes whose material takes it
  bool isMain = true;

  // The enabled main camera of the scene, or none.
  static Camera* main();

  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;
  // Screen pixels (origin bottom left); z is the distance along the view direction.
  glm::vec3 worldToScreenPoint(glm::vec3 world) const;
  glm::vec3 screenToWorldPoint(glm::vec3 screen) const;
  Ray screenPointToRay(glm::vec2 screen) const;

 private:
  // Health bars and picking ask many times a frame; the matrices change only with the camera.
  struct Matrices {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 lens{0.0f};  // field of view, near, far, aspect
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::mat4 inverseViewProjection{1.0f};
    bool valid = false;
  };
  const Matrices& matrices() const;
  mutable Matrices matrices_;
};

}  // namespace engine
