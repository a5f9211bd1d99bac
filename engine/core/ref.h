#pragma once
// A non-owning handle to an engine object. It tests false once the object is
// destroyed; dereferencing a none or dead Ref throws MissingReference, which
// the engine catches and logs at every callback boundary.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] void throwMissingReference(const std::string& typeName);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object ? static_cast<const Object*>(object)->handle() : Handle{}) {}
  Ref(T& object) : handle_(static_cast<const Object&>(object).handle()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {
    if (!other.get()) handle_ = other.handle();
  }

  T* get() const { return static_cast<T*>(ObjectTable::resolve(handle_)); }
  T& operator*() const { return checked(); }
  T* operator->() const { return &checked(); }
  explicit operator bool() const { return get() != nullptr; }

  Handle handle() const { return handle_; }
  void setHandle(Handle handle) { handle_ = handle; }
  void reset() { handle_ = {}; }

  bool operator==(const Ref& other) const { return handle_ == other.handle_; }
  bool operator==(const T* object) const { return get() == object; }

 private:
  T& checked() const {
    T* object = get();
    if (!object) throwMissingReference(typeNameOf<T>());
    return *object;
  }
  Handle handle_;
};

// Checked downcast of a Ref; none when the object is not a T.
template <class T, class U>
Ref<T> refCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.get()));
}

}  // namespace engine
