#pragma once
// Current health and mana of a unit: armour-reduced hits, death, and the
// floating bar that follows the unit on the interface canvas.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"

namespace Ormund {

// Named here without their headers, since the class keeps them behind Ref; the source file
// includes the full types.
class HealthBar;
class Pawn;
class PrefabDatabase;
class UserInterfaceManager;
class Status;
class AutoAttack;
class Movement;
class ArmyManager;

class HealthAndMana : public engine::Component {
  ENGINE_COMPONENT(HealthAndMana)
 public:
  void awake() override;
  void start() override;
  void update() override;
  bool onlyLooks() const override { return true; }
  // The bar lives on the canvas: it goes with the unit however the unit goes.
  void onDestroy() override;
  virtual void SetHealthBarPositionToPawn();
  // How high above the unit's feet its bar floats, in world units: over the
  // figure's head, however tall the kind stands and the camera looks.
  float barHeight = 0.0f;
  virtual void SetHealthBarSize();
  virtual void SetManaBarSize();
  virtual void StartOfCombatHealthRefresh();
  // Brings current health down to a maximum that has just fallen.
  virtual void FitHealthToMaximum();
  virtual void TakeDamage(float damage);
  virtual void GainMana(float amount);
  virtual void Death();
  virtual void ResetHealthAndMana();

  // All thirteen Ref members are passed on; keep this list and the fields below in step.
  void visitRefs(engine::RefVisitor& v) override {
    v(_healthBarGO)(_healthBarTransform)(_healthBarScript)(_greenBarTransform)(_blueBarTransform)(_pawnScript)(
        _mainCamera)(_prefabDatabaseScript)(_UIManager)(_statusScript)(_attackScript)(_movementScript)(
        _armyManagerScript);
  }

  float CurrentHealth() const { return _currentHealth; }
  float CurrentMana() const { return _currentMana; }
  // Reads 0 until start has set the offset.
  float HealthBarOffsetZ() const { return _healthBarOffsetZ; }
  const engine::Ref<engine::Transform>& HealthBarTransform() const { return _healthBarTransform; }
  const engine::Ref<HealthBar>& HealthBarScript() const { return _healthBarScript; }
  const engine::Ref<engine::RectTransform>& GreenBarTransform() const { return _greenBarTransform; }
  const engine::Ref<engine::RectTransform>& BlueBarTransform() const { return _blueBarTransform; }
  float GreenBarStartWidth() const { return _greenBarStartWidth; }
  float BlueBarStartWidth() const { return _blueBarStartWidth; }
  const engine::Ref<Pawn>& PawnScript() const { return _pawnScript; }
  const engine::Ref<engine::Camera>& MainCamera() const { return _mainCamera; }
  const engine::Ref<PrefabDatabase>& PrefabDatabaseScript() const { return _prefabDatabaseScript; }
  const engine::Ref<UserInterfaceManager>& UIManager() const { return _UIManager; }
  const engine::Ref<Status>& StatusScript() const { return _statusScript; }
  const engine::Ref<AutoAttack>& AttackScript() const { return _attackScript; }
  const engine::Ref<Movement>& MovementScript() const { return _movementScript; }
  const engine::Ref<ArmyManager>& ArmyManagerScript() const { return _armyManagerScript; }

 private:
  void InitializeHealthBar();
  // Width of a strip at `fraction` of its start width, keeping its height.
  void resizeStrip(engine::RectTransform& strip, float startWidth, float fraction);

  // Kept as a float because percentage reductions leave fractions that would be lost by rounding
  // at every hit.
  float _currentHealth = 0.0f;
  float _currentMana = 0.0f;
  float _healthBarOffsetZ = 0.0f;
  engine::Ref<engine::GameObject> _healthBarGO;
  engine::Ref<engine::Transform> _healthBarTransform;
  engine::Ref<HealthBar> _healthBarScript;
  // Both strip references stay null until the bar is made, and the resize methods use that as
  // their sign to do nothing.
  engine::Ref<engine::RectTransform> _greenBarTransform;
  engine::Ref<engine::RectTransform> _blueBarTransform;
  // Widths of the strips when full, read once from the new bar and used as the base of every later
  // resize.
  float _greenBarStartWidth = 0.0f;
  float _blueBarStartWidth = 0.0f;
  // Means that creation was attempted, not that it succeeded; test _healthBarTransform to know
  // whether a bar exists.
  bool healthBarInitialized = false;
  engine::Ref<Pawn> _pawnScript;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<PrefabDatabase> _prefabDatabaseScript;
  engine::Ref<UserInterfaceManager> _UIManager;
  engine::Ref<Status> _statusScript;
  engine::Ref<AutoAttack> _attackScript;
  engine::Ref<Movement> _movementScript;
  engine::Ref<ArmyManager> _armyManagerScript;
};

}  // namespace Ormund
