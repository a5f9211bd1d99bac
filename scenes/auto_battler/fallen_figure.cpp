/*
 * Leave() copies a dying unit's visible parts onto a new object and notes where it stood. From
 * then on update() works out the whole pose from that start and the clock, so no error builds up,
 * and destroys the object at the end.
 */
#include "scenes/auto_battler/fallen_figure.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "scenes/auto_battler/unit_figure.h"

namespace Ormund::battle_scene {

namespace {
// How far behind its feet the fallen figure's chest lies, in world units.
constexpr float kChestBehind = 2.2f;
constexpr float kSink = 0.6f;
}  // namespace

FallenFigure& FallenFigure::Leave(engine::GameObject& unit, std::function<void(glm::vec3)> landed) {
  // Comes before the copying, so that the copied parts are the settled ones.
  if (auto* figure = unit.getComponent<UnitFigure>()) figure->settle();
  engine::World& world = engine::World::current();
  engine::GameObject& fallen = world.createObject("Fallen " + unit.name());
  fallen.transform().setPosition(unit.transform().position());
  fallen.transform().setRotation(unit.transform().rotation());
  // Only these two children are copied, so the unit's own components stay behind. A part that is
  // not found is skipped.
  for (const char* part : {"Ground", "Figure"})
    if (engine::Transform* original = unit.transform().find(part))
      engine::instantiate(original->gameObject(), &fallen.transform());
  auto& fall = fallen.addComponent<FallenFigure>();
  fall.landed = std::move(landed);
  fall.from_ = fallen.transform().position();
  fall.facing_ = fallen.transform().rotation();
  return fall;
}

void FallenFigure::update() {
  const float dt = engine::Time::deltaTime();
  if (dt <= 0.0f) return;
  clock_ += dt;
  // Falling faster as it goes, as a toppled piece does.
  const float fall = std::min(clock_ / kFallSeconds, 1.0f);
  // The square makes the fall speed up: half way through, the figure has tipped only 88 * 0.25 =
  // 22 degrees.
  transform().setRotation(facing_ * glm::angleAxis(glm::radians(-88.0f * fall * fall), glm::vec3(1.0f, 0.0f, 0.0f)));
  if (fall >= 1.0f && !struck_) {
    // Set before the call, so the landing is reported once even though later updates still see a
    // finished fall.
    struck_ = true;
    const glm::vec3 behind = facing_ * glm::vec3(0.0f, 0.0f, -kChestBehind);
    if (landed) landed(from_ + behind + glm::vec3(0.0f, 0.8f, 0.0f));
  }
  // Stays at 0 until the fall ends at 0.42 s and reaches 1 at 0.62 s.
  const float sink = std::clamp((clock_ - kFallSeconds) / kSinkSeconds, 0.0f, 1.0f);
  transform().setPosition(from_ - glm::vec3(0.0f, kSink * sink, 0.0f));
  transform().setLocalScale(glm::vec3(1.0f - 0.9f * sink));
  if (sink >= 1.0f) engine::destroy(gameObject());
}

}  // namespace Ormund::battle_scene
