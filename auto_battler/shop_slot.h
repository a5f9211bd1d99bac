#pragma once
// One shop offer: picture, name in its quality colour, a frame in that colour,
// origins and classes, price; pressing it buys the unit onto the bench.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "auto_battler/pawn_stats.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace Ormund {

class BenchManager;
class GoldManager;

class ShopSlot : public engine::Component {
  ENGINE_COMPONENT(ShopSlot)
 public:
  void awake() override;
  virtual void Setup(PawnStatsPtr pawn);
  virtual void Clear();
  // A press on the slot asks for the purchase; it is made at the next step.
  void AskPurchase();
  virtual void OnPurchase();
  virtual glm::vec4 QualityColor(PawnStats::PawnQuality quality);
  virtual std::int32_t QualityCost(PawnStats::PawnQuality quality);

  PawnStatsPtr Pawn() const { return _pawn; }
  std::int32_t GoldCost() const { return _goldCost; }
  engine::Ref<engine::Image> Icon() const { return _icon; }
  engine::Ref<engine::Text> Name() const { return _name; }
  engine::Ref<engine::Text> OriginClass() const { return _originClass; }
  engine::Ref<engine::Text> GoldCostText() const { return _goldCostText; }
  void SetTexts(engine::Ref<engine::Image> icon, engine::Ref<engine::Text> name, engine::Ref<engine::Text> originClass,
                engine::Ref<engine::Text> goldCostText) {
    _icon = icon;
    _name = name;
    _originClass = originClass;
    _goldCostText = goldCostText;
  }
  // Images that take the offer's quality colour (a frame, a stripe).
  void SetQualityMarks(std::vector<engine::Ref<engine::Image>> marks) { _qualityMarks = std::move(marks); }

  engine::Ref<engine::Button> myButton;

  void visitRefs(engine::RefVisitor& v) override {
    v(_icon)(_name)(_originClass)(_goldCostText)(_benchManagerScript)(_goldManagerScript)(myButton)(_qualityMarks);
  }

 protected:
  PawnStatsPtr _pawn;
  std::int32_t _goldCost = 0;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _name;
  engine::Ref<engine::Text> _originClass;
  engine::Ref<engine::Text> _goldCostText;
  std::vector<engine::Ref<engine::Image>> _qualityMarks;
  engine::Ref<BenchManager> _benchManagerScript;
  engine::Ref<GoldManager> _goldManagerScript;
};

// The colour that marks a quality on the cards and the figures.
glm::vec4 QualityColorOf(PawnStats::PawnQuality quality);

}  // namespace Ormund
