#pragma once
// Brings a unit's figure to life: its army's colours, breathing at rest,
// steps and a bob as it walks, a wind-up that lands its blow when the game
// lands it (a swing, a thrust, a throw, a bow drawn and loosed), a flash and a
// knock-back when it is hit, a hop with a turn when it gains a star, a drop
// with a squash when it is set on a tile, and a brighter, wider base ring
// while it is pointed at, dragged or shown in the stats panel. The figure is
// a child of the unit, so none of it moves the unit; it runs on game time, so
// at x2 and x4 it keeps pace with the fight.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/visuals.h"
#include "scenes/auto_battler/figure_pose.h"

namespace Ormund::battle_scene {

class UnitFigure : public engine::Component {
  ENGINE_COMPONENT(UnitFigure)
 public:
  static constexpr glm::vec4 kPlayerColor{0.2f, 0.78f, 0.9f, 1.0f};
  static constexpr glm::vec4 kEnemyColor{0.9f, 0.24f, 0.22f, 1.0f};
  // Two steps a tile.
  static constexpr float kStepLength = 2.5f;

  engine::Ref<engine::Transform> body;    // bobs, leans, hops, squashes
  engine::Ref<engine::Transform> arm;     // the weapon arm, about its shoulder
  engine::Ref<engine::Transform> offArm;  // the other arm
  // Legs that step together, and those that step against them.
  std::vector<engine::Ref<engine::Transform>> legs, otherLegs;
  std::vector<engine::Ref<engine::MeshRenderer>> teamParts;  // take the army's colour
  engine::Ref<engine::MeshRenderer> ring;  // the base ring, which lights up
  AttackStyle style = AttackStyle::Swing;

  // An attack cycle began: its blow lands one attack point from now.
  void windUp();
  void hit();
  void flourish();
  void drop();
  void highlight(bool on);
  bool highlighted() const { return highlighted_; }
  // Seconds into the attack that is showing, < 0 when none.
  float attackClock() const { return attack_; }
  // The figure's colours without a flash, so that a copy taken now looks itself.
  void settle();

  void start() override;
  void update() override;
  bool onlyLooks() const override { return true; }
  void onEnable() override;
  void visitRefs(engine::RefVisitor& v) override {
    v(body)(arm)(offArm)(legs)(otherLegs)(teamParts)(ring)(renderers_);
  }

 private:
  void applyTeam(bool player);
  void setFlash(float amount);
  void pose();

  std::vector<engine::Ref<engine::MeshRenderer>> renderers_;
  std::vector<glm::vec4> colors_;
  glm::vec3 rest_{0.0f};       // where the body stands when still
  glm::vec3 restScale_{1.0f};  // the body's own size
  int team_ = -1;              // not applied yet
  glm::vec3 lastPosition_{0.0f};
  float walk_ = 0.0f;     // 0 standing .. 1 striding
  float stride_ = 0.0f;   // phase of the steps, from the ground covered
  float breath_ = 0.0f;   // phase of the breathing, different for every unit
  float attack_ = -1.0f;  // seconds into an attack
  float point_ = 0.3f;    // of the attack showing: when its blow lands
  float follow_ = kFollowSeconds;
  float hit_ = -1.0f;       // seconds since a hit
  float flourish_ = -1.0f;  // seconds into a star-up hop
  float drop_ = -1.0f;      // seconds since it was set down
  bool highlighted_ = false;
  glm::vec3 ringScale_{1.0f};
};

}  // namespace Ormund::battle_scene
