#include "scenes/camera_framing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera_fit.h"
#include "engine/render/primitive_meshes.h"
#include "engine/render/screen.h"
#include "engine/render/visuals.h"

namespace Ormund {

namespace {

// The smallest world box round a subject's meshes, as eight corners.
void meshCorners(const CameraFraming::Subject& subject, std::vector<glm::vec3>& into) {
  std::vector<glm::vec3> corners;
  for (auto* mesh : subject.object->gameObject().getComponentsInChildren<engine::MeshRenderer>())
    if (mesh->enabled())
      engine::AddBoxCorners(mesh->transform().localToWorld(), glm::vec3(0.0f), engine::halfExtent(mesh->mesh), corners);
  if (corners.empty()) return;
  glm::vec3 lo(corners.front()), hi(corners.front());
  for (glm::vec3 c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
  hi.y += subject.headroom;
  engine::AddBoxCorners(glm::mat4(1.0f), (lo + hi) * 0.5f, (hi - lo) * 0.5f, into);
}

float easeInOut(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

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

bool CameraFraming::target(glm::vec3& position, float& distance, glm::quat& rotation, float& verticalFov) const {
  const glm::vec2 screen = engine::Screen::size();
  if (!camera || screen.x <= 0.0f || screen.y <= 0.0f) return false;
  const bool isTall = screen.y > screen.x;
  const Lens& lens = isTall ? tall : wide;
  rotation = glm::angleAxis(glm::radians(lens.pitch), glm::vec3(1.0f, 0.0f, 0.0f));
  const float aspect = screen.x / screen.y;
  verticalFov = isTall ? glm::degrees(2.0f * std::atan(std::tan(glm::radians(lens.fov) * 0.5f) / aspect)) : lens.fov;
  std::vector<engine::FitArea> areas;
  for (const Subject& subject : subjects) {
    if (!(subject.focuses & focus) || !subject.object || !subject.object->gameObject().activeInHierarchy()) continue;
    engine::FitArea area;
    const glm::vec3 half = isTall && subject.tallHalf != glm::vec3(0.0f) ? subject.tallHalf : subject.half;
    if (half != glm::vec3(0.0f))
      engine::AddBoxCorners(subject.object->localToWorld(), subject.centre, half, area.points);
    else
      meshCorners(subject, area.points);
    if (area.points.empty()) continue;
    area.max = screen;
    if (subject.area) subject.area->screenRect(area.min, area.max);
    areas.push_back(std::move(area));
  }
  engine::FitLens fit{rotation, verticalFov, screen, camera->nearClip};
  if (!engine::FitCamera(fit, areas, position, &distance)) return false;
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
  if (screen != screen_) {
    // A new window or a phone turned: no move would show anything worth seeing.
    screen_ = screen;
    from_ = to_ = at_ = position;
    easing_ = easeSeconds;
  } else if (glm::distance(position, to_) > settle * distance) {
    from_ = at_;
    to_ = position;
    easing_ = 0.0f;
  }
  easing_ = std::min(easeSeconds, easing_ + engine::Time::deltaTime());
  at_ = glm::mix(from_, to_, easeInOut(easeSeconds > 0.0f ? easing_ / easeSeconds : 1.0f));
  place(at_, rotation, verticalFov);
}

void CameraFraming::place(glm::vec3 position, glm::quat rotation, float verticalFov) {
  engine::Transform& eye = camera->transform();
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
