#pragma once
// The pools a manager makes when its scene starts. A copy of the manager
// starts without them and makes its own, so the manager itself copies with
// the compiler's copy and no authored field is ever left behind.
#include <memory>

#include "services/pools/object_pool.h"

namespace Ormund {

class OwnPools {
 public:
  OwnPools() = default;
  OwnPools(const OwnPools&) {}
  OwnPools& operator=(const OwnPools&) {
    pools_.reset();
    return *this;
  }

  // Fresh, empty pools in place of any made before.
  DictionaryObjectPool& make() {
    pools_ = std::make_unique<DictionaryObjectPool>();
    return *pools_;
  }
  explicit operator bool() const { return pools_ != nullptr; }
  DictionaryObjectPool& operator*() const { return *pools_; }
  DictionaryObjectPool* operator->() const { return pools_.get(); }

 private:
  std::unique_ptr<DictionaryObjectPool> pools_;
};

}  // namespace Ormund
