#include "engine/render/camera_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// One point seen along one screen axis: `across` its offset along the axis
// and `depth` along the view, both from a common origin; `low` and `high`
// the tangents of its area's edges. With the camera at offset s and distance
// d behind the origin the point shows inside when
//   across - high * (depth + d) <= s <= across - low * (depth + d).
struct Seen {
  float across, depth, low, high;
};

// How much room the camera has across at distance d (negative: none), and
// the middle of it.
float room(const std::vector<Seen>& axis, float d, float* middle = nullptr) {
  float from = -std::numeric_limits<float>::max(), to = std::numeric_limits<float>::max();
  for (const Seen& s : axis) {
    from = std::max(from, s.across - s.high * (s.depth + d));
    to = std::min(to, s.across - s.low * (s.depth + d));
  }
  if (middle) *middle = 0.5f * (from + to);
  return to - from;
}

}  // namespace

bool FitCamera(const FitLens& lens, std::span<const FitArea> areas, glm::vec3& position, float* distance) {
  const glm::vec3 right = lens.rotation * glm::vec3(1, 0, 0), up = lens.rotation * glm::vec3(0, 1, 0),
                  forward = lens.rotation * glm::vec3(0, 0, 1);
  const float tanY = std::tan(glm::radians(lens.verticalFov) * 0.5f);
  const float tanX = tanY * lens.screen.x / std::max(lens.screen.y, 1.0f);
  glm::vec3 origin(0.0f);
  std::size_t count = 0;
  for (const FitArea& area : areas)
    for (glm::vec3 p : area.points) origin += p, ++count;
  if (count == 0) return false;
  origin /= float(count);

  // Reused: a camera is fitted every frame, and an idle frame allocates nothing.
  static std::vector<Seen> across, upward;
  across.clear();
  upward.clear();
  float nearest = std::numeric_limits<float>::max(), spread = 0.0f;
  for (const FitArea& area : areas) {
    const glm::vec2 lo = (2.0f * area.min / lens.screen - 1.0f) * glm::vec2(tanX, tanY);
    const glm::vec2 hi = (2.0f * area.max / lens.screen - 1.0f) * glm::vec2(tanX, tanY);
    for (glm::vec3 p : area.points) {
      const glm::vec3 r = p - origin;
      const float depth = glm::dot(r, forward);
      across.push_back({glm::dot(r, right), depth, lo.x, hi.x});
      upward.push_back({glm::dot(r, up), depth, lo.y, hi.y});
      nearest = std::min(nearest, depth);
      spread = std::max(spread, glm::length(r));
    }
  }
  // Both rooms are concave in d (a least of lines less a greatest), and so is
  // the smaller of them: it is found by narrowing, not by formula.
  auto fits = [&](float d) { return std::min(room(across, d), room(upward, d)); };
  float lo = lens.nearClip * 1.5f - nearest;
  float d = lo;
  if (fits(lo) < 0.0f) {
    float a = lo, b = lo + 1000.0f * (spread + 1.0f);
    for (int i = 0; i < 60; ++i) {
      const float m1 = a + (b - a) / 3.0f, m2 = b - (b - a) / 3.0f;
      if (fits(m1) < fits(m2)) a = m1; else b = m2;
    }
    d = 0.5f * (a + b);
    if (fits(d) >= 0.0f) {
      // The nearest distance that fits lies between the near limit and the best.
      float miss = lo;
      for (int i = 0; i < 40; ++i) {
        const float m = 0.5f * (miss + d);
        if (fits(m) >= 0.0f) d = m; else miss = m;
      }
    }
  }
  float sideways = 0.0f, lift = 0.0f;
  room(across, d, &sideways);
  room(upward, d, &lift);
  position = origin + right * sideways + up * lift - forward * d;
  if (distance) *distance = d;
  return true;
}

std::array<glm::vec3, 8> BoxCorners(const glm::mat4& toWorld, glm::vec3 centre, glm::vec3 half) {
  std::array<glm::vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
    corners[i] = glm::vec3(toWorld * glm::vec4(centre + sign * half, 1.0f));
  }
  return corners;
}

void AddBoxCorners(const glm::mat4& toWorld, glm::vec3 centre, glm::vec3 half, std::vector<glm::vec3>& into) {
  const std::array<glm::vec3, 8> corners = BoxCorners(toWorld, centre, half);
  into.insert(into.end(), corners.begin(), corners.end());
}

bool FitCache::fit(const FitLens& lens, std::span<const FitArea> areas, glm::vec3& position, float& distance) {
  if (!fitted_ || !(lens == lens_) || !std::equal(areas.begin(), areas.end(), areas_.begin(), areas_.end())) {
    fits_ = FitCamera(lens, areas, position_, &distance_);
    fitted_ = true;
    lens_ = lens;
    areas_.assign(areas.begin(), areas.end());
  }
  position = position_;
  distance = distance_;
  return fits_;
}

}  // namespace engine
