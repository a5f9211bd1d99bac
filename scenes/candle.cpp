/*
 * Builds a candle from simple shapes and makes it flicker. BuildCandle hangs the wax, flame and
 * glow under one holder and puts the moving parts on the flame object. CandleFlame notes the
 * authored sizes and the base intensity as it wakes, and then on each update sets light, flame and
 * glow from those notes and one shared wave, so that no error builds up over time.
 */
#include "scenes/candle.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "scenes/colour.h"
#include "scenes/light_at_high.h"
#include "scenes/shapes.h"

namespace Ormund {

// Needs flicker, flame and glow already set, as it reads them unchecked; the light may be missing,
// and then the bias serves as the base.
void CandleFlame::awake() {
  base_ = flicker->useCurrentLightIntensityInsteadOfBias && light ? light->intensity : flicker->bias;
  size_ = flame->localScale();
  glowSize_ = glow->localScale();
}

void CandleFlame::update() {
  constexpr float kTau = 6.2831853f;
  float t = static_cast<float>(engine::Time::time()) + phase;
  float wave = flicker->flameAmplitude1 * std::sin(kTau * flicker->flameFrequency1 * t) +
               flicker->flameAmplitude2 * std::sin(kTau * flicker->flameFrequency2 * t);
  // A zero wave leaves the authored sizes and the base intensity.
  if (stillAtLow && !DrawnAtHigh()) wave = 0.0f;
  if (light) light->intensity = base_ * (1.0f + wave);
  // The flame stretches in height alone. A wave of 0.05 makes it 1.2 times as tall, the glow 1.1
  // times as large and the light 1.05 times as strong.
  flame->setLocalScale({size_.x, size_.y * (1.0f + 4.0f * wave), size_.z});
  glow->setLocalScale(glowSize_ * (1.0f + 2.0f * wave));
}

engine::GameObject& BuildCandle(const std::string& name, engine::Transform* parent, glm::vec3 at, float phase,
                                CandleLook look) {
  engine::GameObject& holder = engine::World::current().createObject(name, parent);
  // A world place, even under a parent, while the size is a local scale that the shapes below
  // inherit.
  holder.transform().setPosition(at);
  holder.transform().setLocalScale(glm::vec3(look.size));
  engine::Transform* body = &holder.transform();
  Shape("Wax", body, engine::MeshKind::Cylinder, {0.0f, 0.3f, 0.0f}, {0.22f, 0.6f, 0.22f}, Finish(Rgb(0xefe6d0), engine::Surface::Wax));
  const glm::vec3 tip{0.0f, 0.86f, 0.0f};
  // Candle light does not fall on the flame itself.
  engine::GameObject& flame = Shape("Flame", body, engine::MeshKind::Sphere, tip, {0.24f, 0.46f, 0.24f}, Rgb(0xff9a30));
  MakeGlow(flame);
  // A child of the flame, so it stretches along with it, as the haze does with the glow.
  MakeGlow(Shape("Core", &flame.transform(), engine::MeshKind::Sphere, {0.0f, -0.08f, 0.0f}, {0.5f, 0.55f, 0.5f},
                 Rgb(0xfff2c0)));
  engine::GameObject& glow = Shape("Glow", body, engine::MeshKind::Sphere, tip, glm::vec3(0.5f), {1.0f, 0.63f, 0.25f, 0.2f});
  MakeGlow(glow);
  MakeGlow(Shape("Haze", &glow.transform(), engine::MeshKind::Sphere, glm::vec3(0.0f), glm::vec3(1.9f),
                 {1.0f, 0.63f, 0.25f, 0.09f}));
  auto& flicker = flame.addComponent<LightFlickering>();
  auto& flameCtr = flame.addComponent<CandleFlame>();
  // Without a range there is no light, and lightsAtHighOnly has no effect: the flame then flickers
  // at the low level too.
  if (look.range > 0.0f) {
    auto& light = flame.addComponent<engine::Light>();
    light.color = {1.0f, 0.72f, 0.4f};
    light.intensity = look.intensity;
    light.range = look.range;
    flameCtr.light = light;
    if (look.lightsAtHighOnly) {
      light.setEnabled(false);  // until the level is known
      flame.addComponent<LightAtHigh>().light = light;
      flameCtr.stillAtLow = true;
    }
  }
  flameCtr.flicker = flicker;
  flameCtr.flame = flame.transform();
  flameCtr.glow = glow.transform();
  flameCtr.phase = phase;
  return holder;
}

}  // namespace Ormund
