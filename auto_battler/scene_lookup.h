#pragma once
// Lookups that set-up code and unit handling share: a singleton taken with an
// error when it is missing, and a unit's component that must be there.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/platform/log.h"

namespace Ormund {

template <class T>
engine::Ref<T> TakeSingleton(const std::string& missingMessage) {
  T* instance = T::Instance();
  if (!instance) engine::Log::error(missingMessage);
  return engine::Ref<T>(instance);
}

// The standard message for a missing manager.
template <class T>
engine::Ref<T> TakeSingleton() {
  std::string name = engine::typeNameOf<T>();
  name = name.substr(name.rfind(':') + 1);
  return TakeSingleton<T>("No " + name + " singleton instance found! Please add a " + name +
                          " script to the scene object that holds the managers.");
}

// A component of a unit; a unit without it is a missing reference.
template <class T>
T& UnitPart(const engine::Ref<engine::GameObject>& unit) {
  T* part = unit->getComponent<T>();
  if (!part) engine::throwMissingReference(engine::typeNameOf<T>());
  return *part;
}

}  // namespace Ormund
