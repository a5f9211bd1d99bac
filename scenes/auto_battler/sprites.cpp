/*
 * Draws small RGBA sprites pixel by pixel, four bytes each, row after row. Colour channels must
 * lie in 0 to 1, since they are scaled by 255 and cut to a byte.
 */
#include <cmath>

#include "scenes/auto_battler/parts.h"

namespace Ormund::battle_scene {

engine::SpritePtr DiscSprite(const std::string& name, glm::vec4 color, bool ring) {
  constexpr int kSize = 48;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->width = sprite->height = kSize;
  sprite->pixels.assign(kSize * kSize * 4, 0);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Distance of the pixel's centre from the middle, 1 at the rim. The corner pixel gives about
      // 33.2 / 24 = 1.38 and stays transparent.
      const float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
      if (d > 1.0f) continue;
      // Fades from full colour in the middle to 0.75 at the rim; a ring darkens the outer fifth to
      // 0.45.
      const float shade = ring && d > 0.8f ? 0.45f : 1.0f - 0.25f * d;
      std::uint8_t* p = &sprite->pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
      p[0] = static_cast<std::uint8_t>(255.0f * color.r * shade);
      p[1] = static_cast<std::uint8_t>(255.0f * color.g * shade);
      p[2] = static_cast<std::uint8_t>(255.0f * color.b * shade);
      p[3] = 255;
    }
  return sprite;
}

engine::SpritePtr SolidSprite(const std::string& name, glm::vec4 color) {
  constexpr int kSize = 4;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->width = sprite->height = kSize;
  for (int i = 0; i < kSize * kSize; ++i)
    for (float channel : {color.r, color.g, color.b, color.a})
      sprite->pixels.push_back(static_cast<std::uint8_t>(255.0f * channel));
  return sprite;
}

}  // namespace Ormund::battle_scene
