#include "auto_battler/my_custom_gold_manager.h"

namespace Ormund {

void MyCustomGoldManager::GainGold(std::int32_t amount) {
  _currentGold += 1;
  GoldManager::GainGold(amount);
}

}  // namespace Ormund
