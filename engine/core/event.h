#pragma once
// A parameterless scene event. Listeners wired in a scene or template are
// persistent: they point at components through Refs, are copied with their
// object and follow the copy. Listeners added at run time are not copied.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/ref_visitor.h"

namespace engine {

class Event {
 public:
  Event() = default;
  Event(const Event& other) : persistent_(other.persistent_) {}
  Event& operator=(const Event& other) {
    persistent_ = other.persistent_;
    runtime_.clear();
    return *this;
  }

  template <class T>
  void addPersistentListener(T& target, void (T::*method)()) {
    persistent_.push_back({Ref<Component>(target), [method](Component* c) { (static_cast<T*>(c)->*method)(); }});
  }
  template <class T>
  void addListener(T& target, void (T::*method)()) {
    runtime_.push_back({Ref<Component>(target), [method](Component* c) { (static_cast<T*>(c)->*method)(); }});
  }
  void addListener(std::function<void()> call) { runtime_.push_back({{}, [call](Component*) { call(); }, true}); }
  void removeAllListeners() { runtime_.clear(); }
  bool empty() const { return persistent_.empty() && runtime_.empty(); }
  std::size_t listenerCount() const { return persistent_.size() + runtime_.size(); }

  // Calls every listener in order; a failing or dead listener is logged and skipped.
  void invoke() const;

  void visitRefs(RefVisitor& visitor) {
    for (auto& l : persistent_) visitor(l.target);
  }

 private:
  struct Listener {
    Ref<Component> target;
    std::function<void(Component*)> call;
    bool free = false;  // no target: a plain function
  };
  std::vector<Listener> persistent_;
  std::vector<Listener> runtime_;
};

}  // namespace engine
