/*
 * Hands out and takes back the table slots that identify live objects, and makes type names
 * readable. Object's constructors register the new object and its destructor removes it. Removal
 * raises the slot's generation before the slot goes on the free list, so handles to the old object
 * stop resolving even once the slot is reused.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/core/ref.h"

namespace engine {

std::vector<ObjectTable::Entry>& ObjectTable::table() {
  static std::vector<Entry> entries(1);  // slot 0 means none
  return entries;
}

std::vector<std::uint32_t>& ObjectTable::freeSlots() {
  static std::vector<std::uint32_t> slots;
  return slots;
}

Handle ObjectTable::add(Object* object) {
  auto& entries = table();
  auto& free = freeSlots();
  std::uint32_t slot;
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(entries.size());
    entries.emplace_back();
  }
  entries[slot].object = object;
  return Handle{slot, entries[slot].generation};
}

void ObjectTable::remove(Handle handle) {
  auto& entries = table();
  if (handle.slot == 0 || handle.slot >= entries.size()) return;
  Entry& e = entries[handle.slot];
  // Makes a second removal harmless: after releaseHandle() the destructor comes here again with
  // the same handle. Removing {5, 3} leaves slot 5 at generation 4, so the repeat no longer
  // matches and the slot is not freed twice.
  if (e.generation != handle.generation) return;
  e.object = nullptr;
  ++e.generation;
  freeSlots().push_back(handle.slot);
}

Object::Object() : handle_(ObjectTable::add(this)) {}
Object::Object(const Object&) : handle_(ObjectTable::add(this)) {}
Object::~Object() { ObjectTable::remove(handle_); }

void Object::releaseHandle() { ObjectTable::remove(handle_); }

std::string Object::typeName() const { return demangledTypeName(typeid(*this).name()); }

std::string demangledTypeName(const char* mangled) {
  int status = 0;
  // __cxa_demangle returns malloc'ed memory, hence std::free. If it fails, the mangled name is
  // used.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string_view name = status == 0 && readable ? readable.get() : mangled;
  std::string dotted;
  dotted.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      dotted += '.';
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}

void throwMissingReference(const std::string& typeName) {
  throw MissingReference("reference to a " + typeName + " is none or destroyed");
}

}  // namespace engine
