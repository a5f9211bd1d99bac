#pragma once
#include <nlohmann/json.hpp>

namespace engine {

// A component that publishes what automation's `state` command prints. Every
// active one adds its fields to the one JSON object.
class StateSource {
 public:
  virtual ~StateSource() = default;
  virtual void writeState(nlohmann::json& state) const = 0;
};

}  // namespace engine
