/*
 * Calls the listeners wired in a scene first, then those added at run time, each guarded so that
 * one failure does not stop the rest.
 */
#include "engine/core/event.h"

#include "engine/core/world.h"

namespace engine {

void Event::invoke() const {
  // Copies, so a listener may change the lists while they are walked.
  std::vector<Listener> all = persistent_;
  all.insert(all.end(), runtime_.begin(), runtime_.end());
  for (const Listener& l : all) {
    if (l.free) {
      try {
        l.call(nullptr);
      } catch (const std::exception& e) {
        World::reportFailure(nullptr, "event listener", e.what());
      }
      continue;
    }
    // Looked up at call time, since an earlier listener may have destroyed it.
    Component* target = l.target.get();
    if (!target) {
      World::reportFailure(nullptr, "event listener", "the listener's component is none or destroyed");
      continue;
    }
    World::guarded(*target, "event listener", [&] { l.call(target); });
  }
}

}  // namespace engine
