#include "engine/render/visuals.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

float MeshSeed::next() {
  // Steps of the golden ratio's fraction: each new value falls in the widest gap.
  static double at = 0.0;
  at += 0.6180339887498949;
  at -= double(int(at));
  return float(at);
}

void TrailRenderer::update() {
  double now = Time::time();
  while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
  // Checked after expiry, so a trail that stops emitting still fades away.
  if (!emitting) return;
  glm::vec3 p = transform().position();
  if (points_.empty() || glm::distance(points_.back().position, p) > 0.01f) points_.push_back({p, now});
}

}  // namespace engine
