#pragma once
// The per-scene manager base. `Instance()` finds the scene's manager on first
// use, or makes an empty one that survives scene loads. Once the application
// is quitting it returns none with a warning. When the cached manager is
// destroyed (its scene unloaded), the next read finds the manager of the scene
// loaded now, so leaving a game and entering it again works.
#include <mutex>
#include <string>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"

namespace Ormund {

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (engine::Application::isQuitting()) {
      engine::Log::warning("[Singleton] Instance '" + engine::typeNameOf<T>() + "' already destroyed. Returning null.");
      return nullptr;
    }
    // Recursive: a manager made here wakes at once, and its awake may ask for
    // another that asks for this one again.
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    if (!m_Instance) {
      m_Instance = engine::findObjectOfType<T>();
      if (!m_Instance) {
        engine::GameObject& holder = engine::createObject(engine::typeNameOf<T>() + " (Singleton)");
        m_Instance = &holder.addComponent<T>();
        engine::keepAcrossLoads(holder);
      }
    }
    return m_Instance.get();
  }

 private:
  static inline std::recursive_mutex m_Lock;
  static inline engine::Ref<T> m_Instance;
};

// Marks its object to survive scene loads.
class DontDestroy : public engine::Component {
  ENGINE_COMPONENT(DontDestroy)
 public:
  void awake() override { engine::keepAcrossLoads(gameObject()); }
};

}  // namespace Ormund
