/*
 * Keeps the synergy assets in a fixed order; the synergy manager builds widgets from this list and
 * looks assets up in it by name.
 */
#pragma once
// The scene's list of synergy assets.
#include <vector>

#include "services/singleton/singleton.h"
#include "auto_battler/synergy/synergy.h"

namespace Ormund {

class SynergyDatabase : public Singleton<SynergyDatabase> {
  ENGINE_COMPONENT(SynergyDatabase)
 public:
  const std::vector<SynergyPtr>& Synergies() const { return _synergies; }
  void SetSynergies(std::vector<SynergyPtr> synergies) { _synergies = std::move(synergies); }

 private:
  std::vector<SynergyPtr> _synergies;
};

}  // namespace Ormund
