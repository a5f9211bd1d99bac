/*
 * Tallies unit names for one synergy in two lists, owned and fielded, each with a copy count. The
 * widget is told only when a name enters or leaves a list, so further copies of a unit light no
 * further bubble. The first owned name shows the widget and the last one to go hides it.
 */
#include "auto_battler/synergy/synergy_object.h"

#include <algorithm>

#include "auto_battler/scene_lookup.h"
#include "auto_battler/bench_manager.h"
#include "auto_battler/synergy/synergy_widget.h"

namespace Ormund {

namespace {
std::vector<UniquePawn>::iterator findName(std::vector<UniquePawn>& names, const std::string& name) {
  return std::find_if(names.begin(), names.end(), [&](const UniquePawn& p) { return p.name == name; });
}

// Counts one more copy; true when the name is new to the list.
bool addName(std::vector<UniquePawn>& names, const std::string& name) {
  auto found = findName(names, name);
  if (found != names.end()) {
    ++found->count;
    return false;
  }
  names.emplace_back(name);
  return true;
}

// Counts one copy less; true when the name's last copy left the list.
bool removeName(std::vector<UniquePawn>& names, const std::string& name) {
  auto found = findName(names, name);
  if (found == names.end()) return false;
  // With two copies, the first removal leaves 1 and keeps the name; the second reaches 0 and
  // erases it.
  if (--found->count >= 1) return false;
  names.erase(found);
  return true;
}

std::int32_t sizeOf(const std::vector<UniquePawn>& names) { return static_cast<std::int32_t>(names.size()); }
}  // namespace

SynergyObject::SynergyObject(SynergyPtr syn, engine::Ref<engine::Transform> WidgetTransform,
                             engine::Ref<SynergyWidget> WidgetScript)
    : synergy(std::move(syn)), widgetTransform(WidgetTransform), widgetScript(WidgetScript) {
  benchManagerScript = TakeSingleton<BenchManager>();
}

void SynergyObject::PawnAcquired(const std::string& pawnName) {
  // Read before the name is added, since the list is not empty afterwards.
  const bool first = totalPawns.empty();
  if (addName(totalPawns, pawnName)) {
    widgetScript->AddOutline();
    if (first) widgetScript->ShowWidget();
  }
  uniqueTotalPawns = sizeOf(totalPawns);
}

void SynergyObject::PawnLost(const std::string& pawnName) {
  if (removeName(totalPawns, pawnName)) {
    widgetScript->RemoveOutline();
    if (totalPawns.empty()) widgetScript->HideWidget();
  }
  uniqueTotalPawns = sizeOf(totalPawns);
}

void SynergyObject::InPlay(const std::string& pawnName) {
  if (addName(activePawns, pawnName)) widgetScript->AddCenterFill();
  uniqueActivePawns = sizeOf(activePawns);
}

void SynergyObject::OutOfPlay(const std::string& pawnName) {
  if (removeName(activePawns, pawnName)) widgetScript->RemoveCenterFill();
  uniqueActivePawns = sizeOf(activePawns);
}

// A unit that is not in play leaves just the owned list, so its sale keeps the centre fills as
// they are.
void SynergyObject::PawnSold(const std::string& pawnName, bool isInPlay) {
  if (isInPlay) OutOfPlay(pawnName);
  PawnLost(pawnName);
}

void SynergyObject::AdjustmentFromUpgrade(const std::string& pawnName) {
  // The constructor's lookup may have left the reference empty, so it is repeated before use.
  if (!benchManagerScript) benchManagerScript = TakeSingleton<BenchManager>();
  auto found = findName(totalPawns, pawnName);
  // Takes the merged copies off in one step but keeps the name listed and its outline lit. If 3
  // copies merge and 3 are needed, the entry stays at 0, and the next acquisition raises it to 1
  // without adding an outline.
  if (found != totalPawns.end()) found->count -= benchManagerScript->PawnsNeededForCombo();
  uniqueTotalPawns = sizeOf(totalPawns);
}

}  // namespace Ormund
