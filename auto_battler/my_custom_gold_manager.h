#pragma once
// A gold manager whose every gain is one gold larger.
#include "auto_battler/gold_manager.h"

namespace Ormund {

class MyCustomGoldManager : public GoldManager {
  ENGINE_COMPONENT(MyCustomGoldManager)
 public:
  void GainGold(std::int32_t amount) override;
};

}  // namespace Ormund
