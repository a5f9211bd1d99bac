/*
 * Keeps a unit's health and mana and mirrors both in a two-strip bar placed on the interface
 * canvas. The sibling components and managers are looked up in awake, and start fills health and
 * builds the bar. From then on every change of a value ends in a resize of its strip, while update
 * moves the bar after the unit. A hit that empties health runs on into Death, which takes the unit
 * off its tile and roster and deactivates it without destroying it, so ResetHealthAndMana can
 * refill the same object.
 */
#include "auto_battler/units/health_and_mana.h"

#include <algorithm>
#include <cmath>

#include "auto_battler/battle_feedback.h"
#include "auto_battler/scene_lookup.h"
#include "auto_battler/army_manager.h"
#include "auto_battler/chess_board_tile.h"
#include "auto_battler/prefab_database.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "engine/ui/graphic.h"
#include "auto_battler/units/auto_attack.h"
#include "auto_battler/units/component_lookup.h"
#include "auto_battler/units/health_bar.h"
#include "auto_battler/units/movement.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/status.h"

namespace Ormund {

namespace {
constexpr float kBarOffsetZ = -1.0f;
const glm::vec4 kPlayerHealthColor{0.0f, 1.0f, 0.0f, 1.0f};

// Null when the child is not a RectTransform. The bar templates must therefore hold the health
// strip as child 0 and the mana strip as child 1, since their widths are read straight after the
// lookup.
engine::RectTransform* stripAt(engine::Transform& bar, int index) {
  return dynamic_cast<engine::RectTransform*>(bar.child(index));
}
}  // namespace

void HealthAndMana::awake() {
  TakeSiblingComponent(*this, _pawnScript, "Pawn");
  _prefabDatabaseScript = TakeSingleton<PrefabDatabase>();
  _UIManager = TakeSingleton<UserInterfaceManager>();
  _armyManagerScript = TakeSingleton<ArmyManager>();
  _mainCamera = engine::Camera::main();
  if (!_mainCamera) engine::Log::error("No main camera was found in the scene to place the health bar of " + gameObject().name());
  TakeSiblingComponent(*this, _statusScript, "Status");
  TakeSiblingComponent(*this, _attackScript, "AutoAttack");
  TakeSiblingComponent(*this, _movementScript, "Movement");
}

void HealthAndMana::start() {
  _currentHealth = static_cast<float>(_pawnScript->Health());
  _currentMana = 0.0f;
  _healthBarOffsetZ = kBarOffsetZ;
  InitializeHealthBar();
  SetManaBarSize();
}

void HealthAndMana::update() { SetHealthBarPositionToPawn(); }

void HealthAndMana::onDestroy() {
  // There is no bar to destroy if start never ran or the star rating matched no template.
  if (_healthBarTransform) engine::destroy(_healthBarTransform->gameObject());
}

// Builds the bar on first need: both resize methods call it, so a resize that comes before start
// still finds its strip.
void HealthAndMana::InitializeHealthBar() {
  if (healthBarInitialized) return;
  // Marked first: a bar that cannot be made is not retried on every resize.
  healthBarInitialized = true;
  engine::Ref<engine::GameObject> barTemplate;
  switch (_pawnScript->Stats()->starRating) {
    case PawnStats::StarRating::One: barTemplate = _prefabDatabaseScript->oneStarHealthBar; break;
    case PawnStats::StarRating::Two: barTemplate = _prefabDatabaseScript->twoStarHealthBar; break;
    case PawnStats::StarRating::Three: barTemplate = _prefabDatabaseScript->threeStarHealthBar; break;
    default:
      engine::Log::error("No compatible star rating set in the PawnStats object for " + gameObject().name());
      return;
  }
  engine::GameObject& bar = engine::instantiate(*barTemplate, &*_UIManager->PawnHealthbarCanvas());
  _healthBarTransform = bar.transform();
  SetHealthBarPositionToPawn();
  _healthBarScript = bar.getComponent<HealthBar>();
  _greenBarTransform = stripAt(bar.transform(), 0);
  _blueBarTransform = stripAt(bar.transform(), 1);
  // The full widths are taken before any resize, because every later width is a fraction of them.
  _greenBarStartWidth = _greenBarTransform->size().x;
  _blueBarStartWidth = _blueBarTransform->size().x;
  // The side is read only here, so the colour is settled at creation; other units keep the
  // template's colour.
  if (_statusScript->IsPlayer()) engine::Ref<engine::Image>(_greenBarTransform->getComponent<engine::Image>())->color = kPlayerHealthColor;
}

void HealthAndMana::SetHealthBarPositionToPawn() {
  if (!_healthBarTransform || !_mainCamera) return;
  const glm::vec3 anchor = transform().position() + glm::vec3(0.0f, barHeight, _healthBarOffsetZ);
  const glm::vec3 screen = _mainCamera->worldToScreenPoint(anchor);
  // Only the screen x and y are used; the depth is dropped so that the bar stays flat on the
  // canvas.
  _healthBarTransform->setPosition(glm::vec3(screen.x, screen.y, 0.0f));
}

// Scales from the start width and not the present one, so repeated calls do not compound: a strip
// 200 wide goes to 100 at 0.5 and then to 50 at 0.25.
void HealthAndMana::resizeStrip(engine::RectTransform& strip, float startWidth, float fraction) {
  strip.setSizeWithCurrentAnchors(glm::vec2(startWidth * fraction, strip.size().y));
}

void HealthAndMana::SetHealthBarSize() {
  InitializeHealthBar();
  // Without a bar the health value still counts; only the drawing is skipped.
  if (!_greenBarTransform) return;
  resizeStrip(*_greenBarTransform, _greenBarStartWidth, _currentHealth / static_cast<float>(_pawnScript->Health()));
}

void HealthAndMana::SetManaBarSize() {
  InitializeHealthBar();
  if (!_blueBarTransform) return;
  resizeStrip(*_blueBarTransform, _blueBarStartWidth, _currentMana / static_cast<float>(_pawnScript->Mana()));
}

void HealthAndMana::StartOfCombatHealthRefresh() {
  _currentHealth = static_cast<float>(_pawnScript->Health());
  SetHealthBarSize();
}

// Never heals: 80 of 100 stays 80 when the maximum falls to 90, and becomes 70 when it falls to
// 70.
void HealthAndMana::FitHealthToMaximum() {
  _currentHealth = std::min(_currentHealth, static_cast<float>(_pawnScript->Health()));
  SetHealthBarSize();
}

void HealthAndMana::TakeDamage(float damage) {
  if (_statusScript->IsDead()) return;
  // The reduction is a percentage: 40 damage against 25 leaves 40 * 0.75 = 30.
  const float taken = damage * (1.0f - _pawnScript->PhysicalDmgReduction() / 100.0f);
  _currentHealth = _currentHealth - taken;
  // Feedback gets a rounded number while health loses the exact one, so a hit of 12.6 is reported
  // as 13.
  BattleFeedback::Report(BattleCue::Hit, &gameObject(), static_cast<int>(std::lround(taken)));
  if (_currentHealth <= 0.0f) {
    _currentHealth = 0.0f;
    Death();
  }
  // Also runs after Death, with health at zero, which shrinks the strip to nothing.
  SetHealthBarSize();
}

void HealthAndMana::GainMana(float amount) {
  _currentMana = _currentMana + amount;
  const float capacity = static_cast<float>(_pawnScript->Mana());
  // Surplus mana is lost: 95 plus 10 with a capacity of 100 gives 100.
  if (_currentMana >= capacity) _currentMana = capacity;
  SetManaBarSize();
}

void HealthAndMana::Death() {
  // Set before the rest, so any further hit is turned away at the top of TakeDamage and Death does
  // not run twice through it.
  _statusScript->SetIsDead(true);
  BattleFeedback::Report(BattleCue::Death, &gameObject());
  _attackScript->StopAutoAttack();
  if (_healthBarScript) _healthBarScript->Disable();
  if (const engine::Ref<ChessBoardTile>& tile = _movementScript->CurrentTile()) tile->ClearActivePawn();
  if (_statusScript->IsPlayer())
    _armyManagerScript->RemoveActivePawnFromPlayerRoster(gameObject());
  else
    _armyManagerScript->RemoveActivePawnFromEnemyRoster(gameObject());
  gameObject().setActive(false);
}

void HealthAndMana::ResetHealthAndMana() {
  _currentMana = 0.0f;
  _currentHealth = static_cast<float>(_pawnScript->Health());
  // The bar is placed and sized before it is enabled again, so it does not reappear with the
  // values it had at death.
  SetHealthBarPositionToPawn();
  SetHealthBarSize();
  SetManaBarSize();
  if (_healthBarScript) _healthBarScript->Enable();
}

}  // namespace Ormund
