/*
 * Paints an icon the first time it is asked for and hands out the same sprite from then on. Each
 * painter lays shapes over one another around (32, 32), with smaller y higher up, so the order of
 * its calls decides what stays visible. `HudIconSprite` runs the painter between `figure` and
 * `outline`.
 */
#include "scenes/hud_icons.h"

#include <array>
#include <mutex>

#include "scenes/sprite_painter.h"

namespace Ormund {

namespace {

const glm::vec4 kGilt = Rgb(0xd8b050), kGiltLight = Rgb(0xf6dc8a), kSteel = Rgb(0xa8b0b8);

void coin(SpritePainter& p) {
  p.disc({32.0f, 32.0f}, 26.0f, Rgb(0xb8862c));
  p.disc({32.0f, 32.0f}, 22.0f, kGilt);
  // A highlight up and to the left; the translucent disc after it softens it into the face.
  p.disc({28.0f, 28.0f}, 12.0f, kGiltLight);
  p.disc({32.0f, 32.0f}, 21.0f, glm::vec4(glm::vec3(kGilt), 0.45f));
}

void gold(SpritePainter& p) {
  coin(p);
  // A square hole, as the old coins had.
  p.bar({27.0f, 32.0f}, {37.0f, 32.0f}, 5.0f, SpritePainter::kInk);
}

void experience(SpritePainter& p) {
  const glm::vec4 glow = Rgb(0x8fd8ff);
  p.bar({32.0f, 5.0f}, {32.0f, 59.0f}, 4.0f, glow);
  p.bar({5.0f, 32.0f}, {59.0f, 32.0f}, 4.0f, glow);
  p.disc({32.0f, 32.0f}, 11.0f, glow);
  p.disc({32.0f, 32.0f}, 6.0f, Rgb(0xe8f8ff));
}

void level(SpritePainter& p) {
  // Two chevrons rising.
  for (float y : {22.0f, 40.0f}) {
    // For y = 22 the arms start at y = 36 and meet at (32, 18); the second chevron is the same
    // shape 18 lower.
    p.bar({12.0f, y + 14.0f}, {32.0f, y - 4.0f}, 5.5f, kGilt);
    p.bar({32.0f, y - 4.0f}, {52.0f, y + 14.0f}, 5.5f, kGilt);
  }
}

void army(SpritePainter& p) {
  // A helmet with a crest and a nose guard.
  p.bar({32.0f, 6.0f}, {32.0f, 14.0f}, 3.5f, Rgb(0xc03028));
  p.ellipse({32.0f, 32.0f}, {20.0f, 19.0f}, kSteel);
  p.bar({10.0f, 44.0f}, {54.0f, 44.0f}, 5.0f, kSteel);
  p.bar({32.0f, 30.0f}, {32.0f, 56.0f}, 3.5f, Rgb(0x80888f));
  for (float x : {22.0f, 42.0f}) p.ellipse({x, 38.0f}, {5.0f, 3.0f}, SpritePainter::kInk);
}

void power(SpritePainter& p) {
  // A flame of spirit, the colour of the power number.
  const glm::vec4 spirit = Rgb(0x6fd8f0);
  p.disc({32.0f, 42.0f}, 16.0f, spirit);
  // Two strokes lean in from the sides of the disc and meet in one tip at (32, 6).
  p.bar({19.0f, 38.0f}, {32.0f, 6.0f}, 6.0f, spirit);
  p.bar({45.0f, 38.0f}, {32.0f, 6.0f}, 6.0f, spirit);
  p.disc({32.0f, 44.0f}, 8.0f, Rgb(0xd8f8ff));
}

void toll(SpritePainter& p) {
  // Three claw marks.
  const glm::vec4 blood = Rgb(0xd04030);
  for (float x : {18.0f, 32.0f, 46.0f}) p.bar({x + 8.0f, 8.0f}, {x - 6.0f, 56.0f}, 4.5f, blood);
}

}  // namespace

engine::SpritePtr HudIconSprite(HudIcon icon) {
  static std::array<engine::SpritePtr, 7> made;
  static std::mutex lock;
  // Held while painting too, so two threads asking for the same icon cannot both paint it or touch
  // its slot at once.
  const std::lock_guard<std::mutex> held(lock);
  engine::SpritePtr& sprite = made[std::size_t(icon)];
  if (sprite) return sprite;
  SpritePainter p;
  p.figure();
  // Both tables follow the order of `HudIcon`, and `made` has one slot for each value. A new icon
  // needs its entry at the same place in both, and a larger array.
  static constexpr void (*kPaint[])(SpritePainter&) = {gold, experience, level, army, power, toll, coin};
  static constexpr const char* kNames[] = {"Gold", "Experience", "Level", "Army", "Power", "Toll", "Coin"};
  kPaint[std::size_t(icon)](p);
  p.outline();
  sprite = p.sprite(std::string("Icon ") + kNames[std::size_t(icon)]);
  return sprite;
}

}  // namespace Ormund
