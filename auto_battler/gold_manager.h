/*
 * Keeps one balance that callers change through SpendGold and GainGold. The result of SpendGold
 * has to be checked before anything is handed over, since false means that nothing was paid.
 */
#pragma once
// The player's gold, mirrored into the gold text after every change.
#include <cstdint>

#include "services/singleton/singleton.h"

namespace Ormund {

class UserInterfaceManager;

class GoldManager : public Singleton<GoldManager> {
  ENGINE_COMPONENT(GoldManager)
 public:
  void awake() override;
  virtual bool SpendGold(std::int32_t amount);
  virtual void GainGold(std::int32_t amount);

  std::int32_t CurrentGold() const { return _currentGold; }
  engine::Ref<UserInterfaceManager> UIManager() const { return _uIManager; }
  void SetUIManager(engine::Ref<UserInterfaceManager> manager) { _uIManager = manager; }
  void visitRefs(engine::RefVisitor& v) override { v(_uIManager); }

 protected:
  // MyCustomGoldManager raises this directly before calling the base GainGold, whose text update
  // then covers both amounts.
  std::int32_t _currentGold = 0;
  engine::Ref<UserInterfaceManager> _uIManager;
};

}  // namespace Ormund
