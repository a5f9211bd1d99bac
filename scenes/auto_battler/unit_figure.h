#pragma once
// Brings a unit's figure to life: its army's colours, an idle sway, a walking
// bob, a weapon swing or a draw when it attacks, a recoil and a flash when it
// is hit, and a brighter, wider base ring while it is pointed at, dragged or
// shown in the stats panel. The figure is a child of the unit, so none of it
// moves the unit.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/visuals.h"

namespace Ormund::battle_scene {

class UnitFigure : public engine::Component {
  ENGINE_COMPONENT(UnitFigure)
 public:
  static constexpr glm::vec4 kPlayerColor{0.2f, 0.78f, 0.9f, 1.0f};
  static constexpr glm::vec4 kEnemyColor{0.9f, 0.24f, 0.22f, 1.0f};

  engine::Ref<engine::Transform> body;     // bobs and leans
  engine::Ref<engine::Transform> arm;      // swings on an attack
  std::vector<engine::Ref<engine::MeshRenderer>> teamParts;  // take the army's colour
  engine::Ref<engine::MeshRenderer> ring;  // the base ring, which lights up
  float swingDegrees = 100.0f;             // a bow arm draws back less than an axe swings

  void attack();
  void hit();
  void highlight(bool on);
  bool highlighted() const { return highlighted_; }

  void start() override;
  void update() override;
  bool onlyLooks() const override { return true; }
  void onEnable() override;
  void visitRefs(engine::RefVisitor& v) override { v(body)(arm)(teamParts)(ring)(renderers_); }

 private:
  void applyTeam(bool player);
  void setFlash(float amount);

  std::vector<engine::Ref<engine::MeshRenderer>> renderers_;
  std::vector<glm::vec4> colors_;
  glm::vec3 rest_{0.0f};  // where the body stands when still
  int team_ = -1;  // not applied yet
  glm::vec3 lastPosition_{0.0f};
  float walk_ = 0.0f;       // 0 standing .. 1 striding
  float stride_ = 0.0f;     // phase of the walking bob
  float swing_ = -1.0f;     // seconds into a swing, < 0 when none
  float flash_ = 0.0f;      // left of the hit flash, in seconds
  float phase_ = 0.0f;      // idle sway, different for every unit
  bool highlighted_ = false;
  glm::vec3 ringScale_{1.0f};
};

}  // namespace Ormund::battle_scene
