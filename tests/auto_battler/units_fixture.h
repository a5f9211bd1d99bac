#pragma once
// The combat arena inside a headless test.
#include "bots/units_arena.h"
#include "tests/support/headless.h"

namespace units_testing {

class UnitsTest : public testing_support::HeadlessTest, public CombatArena {
 protected:
  UnitsTest() : CombatArena(eng().world()) {
    frames(1);
    log_.clear();
  }

  void beginCombat() {
    frames(1);  // the units' first frame: full health, bars made
    startCombat();
  }
};

}  // namespace units_testing
