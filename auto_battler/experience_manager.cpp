/*
 * Collects experience and turns it into levels. GainExperience adds the points, and once they
 * reach the threshold LevelUp subtracts it, has it raised for the next level and adds one to the
 * army limit. awake sets the starting values and treats a top level of 0 as unset, using 10.
 */
#include "auto_battler/experience_manager.h"

#include "auto_battler/army_manager.h"
#include "auto_battler/scene_lookup.h"
#include "auto_battler/user_interface_manager.h"

namespace Ormund {

void ExperienceManager::awake() {
  _armyManagerScript = TakeSingleton<ArmyManager>();
  _userInterface = TakeSingleton<UserInterfaceManager>();
  if (_maxLevel == 0) _maxLevel = 10;
  _currentLevel = 0;
  _currentExperience = 0;
  _maxExperience = 1;
}

// Surplus carries over: at level 4 with 3 of 4 points, a gain of 4 gives level 5 with 3 of 8.
void ExperienceManager::GainExperience(std::int32_t experience) {
  if (_currentLevel == _maxLevel) return;
  _currentExperience += experience;
  if (_currentExperience < _maxExperience) {
    _userInterface->UpdateCurrentExpText(_currentExperience, _maxExperience);
    return;
  }
  LevelUp();
}

void ExperienceManager::LevelUp() {
  _currentLevel += 1;
  _currentExperience -= _maxExperience;
  IncreaseMaxExperience();
  _armyManagerScript->IncreaseMaxArmySize(1);
  _userInterface->UpdateCurrentLevelText(_currentLevel);
}

// The threshold stays 1 through level 2, then runs 2, 4, 8, 14, 22 for levels 3 to 7.
void ExperienceManager::IncreaseMaxExperience() {
  if (_currentLevel == 3)
    _maxExperience += 1;
  else if (_currentLevel >= 4)
    _maxExperience += 2 * _currentLevel - 6;
  _userInterface->UpdateCurrentExpText(_currentExperience, _maxExperience);
}

}  // namespace Ormund
