/*
 * Declares the level state and its three steps, which run in a chain: GainExperience calls
 * LevelUp, and that calls IncreaseMaxExperience. Other code should enter by the first, since it
 * alone checks the top level.
 */
#pragma once
// Experience and the player level; every level raises the army limit by one.
#include <cstdint>

#include "services/singleton/singleton.h"

namespace Ormund {

class ArmyManager;
class UserInterfaceManager;

class ExperienceManager : public Singleton<ExperienceManager> {
  ENGINE_COMPONENT(ExperienceManager)
 public:
  void awake() override;
  virtual void GainExperience(std::int32_t experience);
  virtual void LevelUp();
  virtual void IncreaseMaxExperience();

  std::int32_t CurrentLevel() const { return _currentLevel; }
  std::int32_t MaxLevel() const { return _maxLevel; }
  void SetMaxLevel(std::int32_t level) { _maxLevel = level; }
  std::int32_t CurrentExperience() const { return _currentExperience; }
  std::int32_t MaxExperience() const { return _maxExperience; }
  void visitRefs(engine::RefVisitor& v) override { v(_armyManagerScript)(_userInterface); }

 protected:
  std::int32_t _currentLevel = 0;
  // 0 means not set; awake replaces it with 10.
  std::int32_t _maxLevel = 0;
  // Progress within the current level, not a lifetime total.
  std::int32_t _currentExperience = 0;
  std::int32_t _maxExperience = 1;
  engine::Ref<ArmyManager> _armyManagerScript;
  engine::Ref<UserInterfaceManager> _userInterface;
};

}  // namespace Ormund
