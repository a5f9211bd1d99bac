#pragma once
// A round manager that reports every round start to the information log.
#include "auto_battler/game_manager.h"

namespace Ormund {

class CustomGameManager : public GameManager {
  ENGINE_COMPONENT(CustomGameManager)
 public:
  void BeginRound() override;
};

}  // namespace Ormund
