#pragma once
// Fits a scene's camera to what must be seen, on every shape of screen: each
// subject inside the part of the screen the interface leaves it, as close as
// that allows. The camera keeps a pitch and a lens per shape and only moves;
// when what must be seen changes (a focus, a board that grows) it eases to
// the new place in game time, and a new shape of screen is taken at once.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/camera_fit.h"

namespace Ormund {

class CameraFraming : public engine::Component {
  ENGINE_COMPONENT(CameraFraming)
 public:
  // How steeply the camera looks down (degrees from level) and how much its
  // lens takes in across the screen's shorter side.
  struct Lens {
    float pitch = 50.0f;
    float fov = 40.0f;
  };
  struct Subject {
    // Its active meshes, with `headroom` more above them for what stands on
    // them; or, when `half` is set, that box in the object's own space.
    engine::Ref<engine::Transform> object;
    glm::vec3 centre{0.0f}, half{0.0f};
    // The box's half size on a tall screen or a panorama, where it differs.
    glm::vec3 tallHalf{0.0f}, panoramaHalf{0.0f};
    float headroom = 0.0f;
    // The part of the screen it must lie in; none: all of it.
    engine::Ref<engine::RectTransform> area;
    // The focuses it is seen in, a bit each.
    unsigned focuses = ~0u;
  };
  engine::Ref<engine::Camera> camera;
  Lens wide, tall;
  std::optional<Lens> panorama;  // none: as on a wide screen
  std::vector<Subject> subjects;
  unsigned focus = 1;
  float easeSeconds = 0.45f;
  // A target nearer than this share of the camera's distance is not worth a move.
  float settle = 0.01f;

  Subject& add(engine::Transform& object, engine::RectTransform* area, unsigned focuses = ~0u);
  Subject& addBox(engine::Transform& object, glm::vec3 centre, glm::vec3 half, engine::RectTransform* area,
                  unsigned focuses = ~0u);

  // Where the camera would stand for the current focus (local to its
  // parent), how far from what it frames, its rotation and its lens.
  bool target(glm::vec3& position, float& distance, glm::quat& rotation, float& verticalFov) const;

  void start() override;
  void update() override;
  bool onlyLooks() const override { return true; }
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override;

 private:
  void place(glm::vec3 position, glm::quat rotation, float verticalFov);

  glm::vec3 base_{0.0f};  // the camera parent's place at rest, which shakes leave
  glm::vec3 from_{0.0f}, to_{0.0f}, at_{0.0f};
  float easing_ = 0.0f;  // seconds into the current move
  glm::vec2 screen_{0.0f};
  // Kept from frame to frame with their points, so that framing allocates nothing once grown.
  mutable std::vector<engine::FitArea> areas_;
  mutable engine::FitCache fit_;
};

}  // namespace Ormund
