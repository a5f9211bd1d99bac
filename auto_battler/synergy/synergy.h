#pragma once
// The data asset of one synergy. Its name equals an origin or class member
// name; its three buff slots are bound once per scene by the buff component.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"

namespace Ormund {

using PawnList = std::vector<engine::Ref<engine::GameObject>>;

class Synergy {
 public:
  // One or more operations on a list of units, called in the order combined.
  class Buff {
   public:
    using Operation = std::function<void(const PawnList&)>;
    Buff() = default;
    explicit Buff(Operation operation) { operations_.push_back(std::move(operation)); }
    Buff& operator+=(const Buff& other);
    void operator()(const PawnList& pawns) const;
    bool empty() const { return operations_.empty(); }
    std::size_t size() const { return operations_.size(); }

   private:
    std::vector<Operation> operations_;
  };

  std::string name;
  engine::SpritePtr icon;
  glm::vec4 color{1.0f};
  std::int32_t totalBuffSize = 1;
  std::int32_t totalSynergySize = 1;
  bool enemyDebuff = false;
  std::string buffOneTooltip;
  std::string buffTwoTooltip;
  std::string buffThreeTooltip;
  Buff buff1;
  Buff buff2;
  Buff buff3;
};

using SynergyPtr = std::shared_ptr<Synergy>;

// The first authored field that breaks the tier arithmetic, as a message
// naming the field; none when the asset is sound.
std::optional<std::string> SynergyFieldError(const Synergy& synergy);

}  // namespace Ormund
