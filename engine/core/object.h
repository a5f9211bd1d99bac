#pragma once
// Every engine object (game object or component) has a slot in one table, so
// that a Ref can tell cheaply whether its object still exists.
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  bool operator==(const Handle&) const = default;
};

class Object;

class ObjectTable {
 public:
  static Handle add(Object* object);
  static void remove(Handle handle);
  static Object* resolve(Handle handle) {
    auto& entries = table();
    if (handle.slot == 0 || handle.slot >= entries.size()) return nullptr;
    const Entry& e = entries[handle.slot];
    return e.generation == handle.generation ? e.object : nullptr;
  }

 private:
  struct Entry {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  static std::vector<Entry>& table();
  static std::vector<std::uint32_t>& freeSlots();
};

class Object {
 public:
  Object();
  // A copy is a new object with a slot of its own.
  Object(const Object&);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Handle handle() const { return handle_; }
  bool alive() const { return ObjectTable::resolve(handle_) == this; }
  // Readable type name with the namespace, as "Ormund.GameMgr".
  std::string typeName() const;

 protected:
  // Called by the engine when the object is destroyed: Refs to it die at once,
  // even if its memory is released later.
  void releaseHandle();
  friend class World;

 private:
  Handle handle_;
};

std::string demangledTypeName(const char* mangled);

template <class T>
std::string typeNameOf() {
  return demangledTypeName(typeid(T).name());
}

}  // namespace engine
