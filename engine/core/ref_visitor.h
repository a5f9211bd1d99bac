#pragma once
// Walks the Ref fields of a component. instantiate uses it to point the
// references of a copy at the copied objects.
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class RefVisitor {
 public:
  virtual ~RefVisitor() = default;
  virtual void visit(Handle& handle) = 0;

  template <class T>
  RefVisitor& operator()(Ref<T>& ref) {
    Handle h = ref.handle();
    visit(h);
    ref.setHandle(h);
    return *this;
  }
  template <class T>
  RefVisitor& operator()(std::vector<Ref<T>>& refs) {
    for (auto& ref : refs) (*this)(ref);
    return *this;
  }
  template <class T>
    requires requires(T& t, RefVisitor& v) { t.visitRefs(v); }
  RefVisitor& operator()(T& holder) {
    holder.visitRefs(*this);
    return *this;
  }
};

}  // namespace engine
