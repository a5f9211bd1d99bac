#pragma once
// A card's coin shows only while the card has a price: a bought or empty
// slot shows none.
#include "engine/core/component.h"
#include "engine/ui/graphic.h"

namespace Ormund::battle_scene {

class PriceCoin : public engine::Component {
  ENGINE_COMPONENT(PriceCoin)
 public:
  engine::Ref<engine::Image> coin;
  engine::Ref<engine::Text> price;

  bool onlyLooks() const override { return true; }
  void update() override {
    if (coin && price) coin->color.a = price->text.empty() ? 0.0f : 1.0f;
  }
  void visitRefs(engine::RefVisitor& v) override { v(coin)(price); }
};

}  // namespace Ormund::battle_scene
