#include "auto_battler/my_custom_gold_manager.h"

namespace Ormund {

void MyCustomGoldManager::GainGold(std::int32_t amount) {
  // Every gain is one gold larger than asked: this variant's rule, not a slip.
  _currentGold += 1;
  GoldManager::GainGold(amount);
}

}  // namespace Ormund
