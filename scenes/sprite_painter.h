#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/resources.h"
#include "scenes/colour.h"

namespace Ormund {

// Paints shapes with soft edges onto a square of pixels, for the pictures
// made in code (portraits, icons). Figure coordinates
// are those of a 64 pixel picture, moved and scaled by `scale` and `lift`
// so a rider can sit higher and a grander unit stand larger.
class SpritePainter {
 public:
  static constexpr int kSize = 64;
  static inline const glm::vec4 kInk = Rgb(0x120e0c);

  SpritePainter() : colour_(kSize * kSize, glm::vec4(0.0f)) {}

  float scale = 1.0f;
  float lift = 0.0f;

  void disc(glm::vec2 c, float r, glm::vec4 colour) { ellipse(c, {r, r}, colour); }
  void ellipse(glm::vec2 c, glm::vec2 r, glm::vec4 colour) {
    const glm::vec2 at = map(c), radii = r * scale;
    fill(at - radii, at + radii, colour, [&](glm::vec2 p) {
      const glm::vec2 d = (p - at) / radii;
      return (1.0f - glm::length(d)) * std::min(radii.x, radii.y);
    });
  }
  // A stroke with round ends from a to b, `half` wide either side.
  void bar(glm::vec2 a, glm::vec2 b, float half, glm::vec4 colour) {
    const glm::vec2 from = map(a), to = map(b);
    const float w = half * scale;
    fill(glm::min(from, to) - w, glm::max(from, to) + w, colour, [&](glm::vec2 p) {
      const glm::vec2 ab = to - from;
      const float t = glm::dot(ab, ab) > 0.0f ? std::clamp(glm::dot(p - from, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
      return w - glm::length(p - (from + ab * t));
    });
  }
  // Dark edges where the figure meets the plate, so it reads on any colour.
  void outline() {
    std::vector<glm::vec4> out = colour_;
    for (int y = 1; y < kSize - 1; ++y)
      for (int x = 1; x < kSize - 1; ++x) {
        if (mask_[idx(x, y)]) continue;
        const bool edge = mask_[idx(x - 1, y)] || mask_[idx(x + 1, y)] || mask_[idx(x, y - 1)] || mask_[idx(x, y + 1)];
        if (edge) out[idx(x, y)] = glm::mix(colour_[idx(x, y)], glm::vec4(glm::vec3(kInk), 1.0f), 0.85f);
      }
    colour_ = std::move(out);
  }
  // Shapes painted from now on are the figure, which the outline follows.
  void figure() {
    mask_.assign(kSize * kSize, false);
    figure_ = true;
  }

  engine::SpritePtr sprite(const std::string& name) const {
    auto made = std::make_shared<engine::Sprite>();
    made->name = name;
    made->width = made->height = kSize;
    made->pixels.reserve(kSize * kSize * 4);
    for (const glm::vec4& c : colour_)
      for (int i = 0; i < 4; ++i) made->pixels.push_back(std::uint8_t(std::lround(255.0f * std::clamp(c[i], 0.0f, 1.0f))));
    return made;
  }

 private:
  static std::size_t idx(int x, int y) { return std::size_t(y * kSize + x); }
  glm::vec2 map(glm::vec2 p) const { return {32.0f + (p.x - 32.0f) * scale, 60.0f + (p.y - 60.0f) * scale - lift}; }

  template <class Inside>
  void fill(glm::vec2 lo, glm::vec2 hi, glm::vec4 colour, Inside inside) {
    const int x0 = std::max(0, int(lo.x) - 1), x1 = std::min(kSize - 1, int(hi.x) + 1);
    const int y0 = std::max(0, int(lo.y) - 1), y1 = std::min(kSize - 1, int(hi.y) + 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float cover = std::clamp(inside(glm::vec2(float(x) + 0.5f, float(y) + 0.5f)) + 0.5f, 0.0f, 1.0f);
        if (cover <= 0.0f) continue;
        glm::vec4& c = colour_[idx(x, y)];
        const float a = cover * colour.a;
        c = glm::vec4(glm::mix(glm::vec3(c), glm::vec3(colour), a), c.a + a * (1.0f - c.a));
        if (figure_ && cover > 0.5f) mask_[idx(x, y)] = true;
      }
  }

  std::vector<glm::vec4> colour_;
  std::vector<bool> mask_ = std::vector<bool>(kSize * kSize, false);
  bool figure_ = false;
};


}  // namespace Ormund
