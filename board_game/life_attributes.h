#pragma once
// A signed power value with five scene events announcing its changes. A change
// is always requested as an amount to subtract: a negative amount is a gain.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/graphic.h"

namespace Ormund {

using Died = engine::Event;
using Injuried = engine::Event;
using FullBlood = engine::Event;
using IncreaseBlood = engine::Event;
using ChangeBlood = engine::Event;

class LifeAttributes : public engine::Component {
  ENGINE_COMPONENT(LifeAttributes)
 public:
  // The scene's floating numbers that show changes of power.
  static constexpr const char* kNumbersChannel = "power";

  int Hp = 0;
  int MaxHp = 0;
  Died DiedEvent;
  Injuried InjuriedEvent;
  FullBlood FullBloodEvent;
  IncreaseBlood IncreaseBloodEvent;
  ChangeBlood ChangeBloodEvent;

  void SetHp(int value);
  // Shows a change of power where it happened; a piece shows it on its own number.
  virtual void ShowChange(int change);
  void died() { DiedEvent.invoke(); }
  void injuried() { InjuriedEvent.invoke(); }
  void increaseBlood() { IncreaseBloodEvent.invoke(); }
  void fullBlood() { FullBloodEvent.invoke(); }
  void changeBlood() { ChangeBloodEvent.invoke(); }

  void visitRefs(engine::RefVisitor& v) override {
    v(DiedEvent)(InjuriedEvent)(FullBloodEvent)(IncreaseBloodEvent)(ChangeBloodEvent);
  }
};

struct Level_Info {
  std::string Name;
  int Uplimit = 0;
};

// The player's power: names the cultivation tier and declares victory.
class PlayerAttributes : public LifeAttributes {
  ENGINE_COMPONENT(PlayerAttributes)
 public:
  static inline engine::Ref<PlayerAttributes> PA;

  std::vector<Level_Info> AllLevel_Info;
  engine::Ref<engine::Text> Level_Text;

  void awake() override { PA = this; }
  void start() override { ShowLevel(); }

  void init();
  std::string Level() const;
  void ShowLevel();
  void Vector();
  void AddHpTest() { PA->SetHp(-10); }

  void visitRefs(engine::RefVisitor& v) override {
    LifeAttributes::visitRefs(v);
    v(Level_Text);
  }
};

// A marker with no behaviour.
class Life : public engine::Component {
  ENGINE_COMPONENT(Life)
};

}  // namespace Ormund
