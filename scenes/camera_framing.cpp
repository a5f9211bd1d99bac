/*
 * Turns the subjects into points paired with screen rectangles, has the fit find the eye's place
 * for them, and eases the camera there. On each update target() works out the wanted place;
 * update() then jumps to it, sets off towards it or carries on with the move under way, and
 * place() writes the result to the camera. start() has to come first, because it notes the
 * parent's resting place that target() subtracts.
 */
#include "scenes/camera_framing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera_fit.h"
#include "engine/render/primitive_meshes.h"
#include "engine/render/screen.h"
#include "engine/render/visuals.h"
#include "scenes/aspect_layout.h"

namespace Ormund {

namespace {

// Grows lo and hi round the world box of every active mesh under an object.
void growByMeshes(const engine::GameObject& object, glm::vec3& lo, glm::vec3& hi) {
  // An inactive object ends the walk for its children too.
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components())
    if (auto* mesh = dynamic_cast<const engine::MeshRenderer*>(component.get()); mesh && mesh->enabled())
      for (glm::vec3 c : engine::BoxCorners(mesh->transform().localToWorld(), glm::vec3(0.0f), engine::halfExtent(mesh->mesh)))
        lo = glm::min(lo, c), hi = glm::max(hi, c);
  for (const engine::Transform* child : object.transform().children()) growByMeshes(child->gameObject(), lo, hi);
}

// The smallest world box round a subject's meshes, as eight corners.
void meshCorners(const CameraFraming::Subject& subject, std::vector<glm::vec3>& into) {
  // The box starts inside out, so the first corner sets both ends. If it is still inside out after
  // the walk there was no mesh, no points are added, and target() passes the subject over.
  glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  growByMeshes(subject.object->gameObject(), lo, hi);
  if (lo.x > hi.x) return;
  hi.y += subject.headroom;
  engine::AddBoxCorners(glm::mat4(1.0f), (lo + hi) * 0.5f, (hi - lo) * 0.5f, into);
}

// Starts and ends at zero speed: a quarter of the time gives 0.156 of the way, half the time gives
// half.
float easeInOut(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

// The reference points into the vector, and the next add may move its elements: finish setting up
// one subject before adding another.
CameraFraming::Subject& CameraFraming::add(engine::Transform& object, engine::RectTransform* area, unsigned focuses) {
  Subject subject;
  subject.object = &object;
  subject.area = area;
  subject.focuses = focuses;
  subjects.push_back(subject);
  return subjects.back();
}

CameraFraming::Subject& CameraFraming::addBox(engine::Transform& object, glm::vec3 centre, glm::vec3 half,
                                              engine::RectTransform* area, unsigned focuses) {
  Subject& subject = add(object, area, focuses);
  subject.centre = centre;
  subject.half = half;
  return subject;
}

// On false the outputs are not to be used, though rotation and lens may already have been written.
bool CameraFraming::target(glm::vec3& position, float& distance, glm::quat& rotation, float& verticalFov) const {
  const glm::vec2 screen = engine::Screen::size();
  if (!camera || screen.x <= 0.0f || screen.y <= 0.0f) return false;
  const ScreenShape shape = ShapeOf(screen);
  const bool isTall = shape == ScreenShape::Tall, isPanorama = shape == ScreenShape::Panorama;
  const Lens& lens = isTall ? tall : isPanorama && panorama ? *panorama : wide;
  rotation = glm::angleAxis(glm::radians(lens.pitch), glm::vec3(1.0f, 0.0f, 0.0f));
  const float aspect = screen.x / screen.y;
  // A lens is given across the shorter side, which on a tall screen is the width, so it is turned
  // into a vertical angle. For 40 degrees at an aspect of 0.5: tan 20 is 0.364, divided by 0.5 is
  // 0.728, which gives about 72 degrees.
  verticalFov = isTall ? glm::degrees(2.0f * std::atan(std::tan(glm::radians(lens.fov) * 0.5f) / aspect)) : lens.fov;
  std::size_t used = 0;
  for (const Subject& subject : subjects) {
    if (!(subject.focuses & focus) || !subject.object || !subject.object->gameObject().activeInHierarchy()) continue;
    if (used == areas_.size()) areas_.emplace_back();
    engine::FitArea& area = areas_[used];
    area.points.clear();
    // A zero vector means "not set": the shape's own half size falls back to the common one, and
    // that in turn to the meshes.
    const glm::vec3 shaped = isTall ? subject.tallHalf : isPanorama ? subject.panoramaHalf : glm::vec3(0.0f);
    const glm::vec3 half = shaped != glm::vec3(0.0f) ? shaped : subject.half;
    if (half != glm::vec3(0.0f))
      engine::AddBoxCorners(subject.object->localToWorld(), subject.centre, half, area.points);
    else
      meshCorners(subject, area.points);
    // The slot is not counted, so the next subject reuses it.
    if (area.points.empty()) continue;
    area.min = glm::vec2(0.0f);
    area.max = screen;
    if (subject.area) subject.area->screenRect(area.min, area.max);
    ++used;
  }
  engine::FitLens fit{rotation, verticalFov, screen, camera->nearClip};
  if (!fit_.fit(fit, std::span(areas_).first(used), position, distance)) return false;
  // From a world place to one local to the parent. Only the offset is removed, not a turn or scale
  // of the parent; without a parent base_ stays zero.
  position -= base_;
  return true;
}

void CameraFraming::start() {
  if (!camera) return;
  if (engine::Transform* parent = camera->transform().parent()) base_ = parent->position();
  update();
}

void CameraFraming::update() {
  glm::vec3 position;
  glm::quat rotation;
  float distance = 0.0f, verticalFov = 0.0f;
  if (!target(position, distance, rotation, verticalFov)) return;
  const glm::vec2 screen = engine::Screen::size();
  // screen_ starts at zero and target() refuses an empty screen, so the first successful update
  // also lands here and places the camera without a move.
  if (screen != screen_) {
    // A new window or a phone turned: no move would show anything worth seeing.
    screen_ = screen;
    from_ = to_ = at_ = position;
    easing_ = easeSeconds;
  } else if (glm::distance(position, to_) > settle * distance) {
    // Sets off from where the camera is now, so a target that changes in mid-move causes no jump.
    // With a settle of 0.01 and a distance of 20, shifts up to 0.2 units are ignored.
    from_ = at_;
    to_ = position;
    easing_ = 0.0f;
  }
  easing_ = std::min(easeSeconds, easing_ + engine::Time::deltaTime());
  at_ = glm::mix(from_, to_, easeInOut(easeSeconds > 0.0f ? easing_ / easeSeconds : 1.0f));
  place(at_, rotation, verticalFov);
}

// Rotation and lens are taken at once; of the three, the position alone is eased.
void CameraFraming::place(glm::vec3 position, glm::quat rotation, float verticalFov) {
  engine::Transform& eye = camera->transform();
  // A local place lets a shake of the parent still move the camera.
  if (eye.parent())
    eye.setLocalPosition(position);
  else
    eye.setPosition(position);
  eye.setRotation(rotation);
  camera->fieldOfView = verticalFov;
}

void CameraFraming::visitRefs(engine::RefVisitor& v) {
  v(camera);
  for (Subject& s : subjects) v(s.object)(s.area);
}

}  // namespace Ormund
