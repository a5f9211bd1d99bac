/*
 * Connects units to synergies by matching origin and class names against asset names. At awake it
 * creates a widget and a tally object for the database's synergies; the pawn events then go to the
 * tallies whose names the unit carries. Applying effects is a separate path: it ignores the
 * tallies and recounts the given army from the database, so what the widgets show does not decide
 * which buffs are granted.
 */
#include "auto_battler/synergy/synergy_manager.h"

#include <algorithm>

#include "auto_battler/scene_lookup.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "auto_battler/synergy/affected_synergy.h"
#include "auto_battler/synergy/synergy_buffs_and_debuffs.h"
#include "auto_battler/synergy/synergy_database.h"
#include "auto_battler/synergy/synergy_widget.h"
#include "auto_battler/units/pawn.h"

namespace Ormund {

void SynergyManager::awake() {
  _synergyDatabaseScript = TakeSingleton<SynergyDatabase>();
  _buffScript = TakeSingleton<SynergyBuffsAndDebuffs>();
  _uiManager = TakeSingleton<UserInterfaceManager>();
  // Has to come last: it dereferences the database and interface manager references taken above.
  InitializeSynergies();
}

void SynergyManager::visitRefs(engine::RefVisitor& v) {
  for (SynergyObject& object : synergies) v(object.widgetTransform)(object.widgetScript)(object.benchManagerScript);
  v(_synergyDatabaseScript)(_buffScript)(_uiManager);
}

// Widgets start under the panel's hidden position and move to the menu once the first unit of
// their synergy is acquired.
void SynergyManager::InitializeSynergies() {
  engine::Transform& hidden = *_uiManager->SynergyPanel().hiddenPosition;
  for (const SynergyPtr& synergy : _synergyDatabaseScript->Synergies()) {
    engine::GameObject& widgetObject = engine::instantiate(*_uiManager->SynergyWidgetPrefab(), &hidden);
    widgetObject.setName(synergy->name + " Synergy Widget");
    SynergyWidget* widget = widgetObject.getComponent<SynergyWidget>();
    if (!widget) {
      engine::Log::error("The synergy widget template has no SynergyWidget component; " + synergy->name +
                         " gets no widget.");
      // The synergy gets no tally object, so positions in `synergies` can differ from those in the
      // database. Its buffs still apply, as ApplySynergyEffects reads the database.
      continue;
    }
    widget->Setup(synergy);
    synergies.emplace_back(synergy, widgetObject.transform(), *widget);
  }
}

// The pointers lead into the `synergies` vector and are valid only until it grows, so callers use
// them at once and do not keep them.
std::vector<SynergyObject*> SynergyManager::objectsOf(const PawnStatsPtr& pawn) {
  std::vector<SynergyObject*> objects;
  for (std::int32_t index : SynergyIterationsAffected(SynergyStringsToList(pawn)))
    objects.push_back(&synergies.at(static_cast<std::size_t>(index)));
  return objects;
}

void SynergyManager::PawnAcquired(const PawnStatsPtr& pawn) {
  for (SynergyObject* object : objectsOf(pawn)) object->PawnAcquired(pawn->name);
}

void SynergyManager::PawnLost(const PawnStatsPtr& pawn) {
  for (SynergyObject* object : objectsOf(pawn)) object->PawnLost(pawn->name);
}

void SynergyManager::PawnInPlay(const PawnStatsPtr& pawn) {
  for (SynergyObject* object : objectsOf(pawn)) object->InPlay(pawn->name);
}

void SynergyManager::PawnOutOfPlay(const PawnStatsPtr& pawn) {
  for (SynergyObject* object : objectsOf(pawn)) object->OutOfPlay(pawn->name);
}

void SynergyManager::PawnSold(const PawnStatsPtr& pawn, bool isInPlay) {
  for (SynergyObject* object : objectsOf(pawn)) object->PawnSold(pawn->name, isInPlay);
}

void SynergyManager::AdjustmentFromUpgrade(const PawnStatsPtr& pawn) {
  for (SynergyObject* object : objectsOf(pawn)) object->AdjustmentFromUpgrade(pawn->name);
}

// Counts the whole friendly army first and applies buffs afterwards, so a synergy's counter has
// seen its last unit before it is tested.
void SynergyManager::ApplySynergyEffects(const PawnList& friendlyArmy, const PawnList& hostileArmy) {
  std::vector<AffectedSynergy> affected;
  std::vector<PawnData> army;
  for (const engine::Ref<engine::GameObject>& unit : friendlyArmy) {
    PawnData data;
    data.pawn = unit;
    // An empty reference keeps an entry without stats, which the counting loop skips.
    if (unit) data.pawnStats = UnitPart<Pawn>(unit).Stats();
    army.push_back(std::move(data));
  }
  const std::vector<SynergyPtr>& known = _synergyDatabaseScript->Synergies();
  for (const PawnData& data : army) {
    if (!data.pawn) continue;
    for (const std::string& name : SynergyStringsToList(data.pawnStats)) {
      // The first unit with a name creates the entry and later ones join it. Three units sharing a
      // class give one entry, built from the first and extended twice. A name without an asset is
      // ignored.
      auto counted = std::find_if(affected.begin(), affected.end(),
                                  [&](const AffectedSynergy& a) { return a.synergy->name == name; });
      if (counted != affected.end()) {
        counted->AddNewPawn(data);
        continue;
      }
      // When several assets share the name, the last one counts.
      auto asset = std::find_if(known.rbegin(), known.rend(), [&](const SynergyPtr& s) { return s->name == name; });
      if (asset != known.rend()) affected.emplace_back(*asset, data);
    }
  }
  // A debuff goes to the entire hostile army, a buff just to the units gathered under that
  // synergy. Entries whose counter is below 1 do nothing.
  for (const AffectedSynergy& synergy : affected)
    if (synergy.buffCounter >= 1) synergy.applyBuffs(synergy.synergy->enemyDebuff ? hostileArmy : synergy.affectedPawns);
}

// Origins come before classes, and that order carries through to the indices and tally objects.
// The stats pointer must not be null.
std::vector<std::string> SynergyManager::SynergyStringsToList(const PawnStatsPtr& pawn) {
  std::vector<std::string> names;
  for (PawnStats::Origin origin : pawn->origins) names.push_back(ToString(origin));
  for (PawnStats::Class pawnClass : pawn->classes) names.push_back(ToString(pawnClass));
  return names;
}

// Returns positions in `synergies`, not in the database. A name shared by two objects yields both
// positions, and an unknown name yields none.
std::vector<std::int32_t> SynergyManager::SynergyIterationsAffected(const std::vector<std::string>& synergyList) {
  std::vector<std::int32_t> indices;
  for (const std::string& name : synergyList)
    for (std::size_t i = 0; i < synergies.size(); ++i)
      if (synergies[i].synergy->name == name) indices.push_back(static_cast<std::int32_t>(i));
  return indices;
}

}  // namespace Ormund
