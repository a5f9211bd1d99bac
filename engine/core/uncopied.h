#pragma once
// What an object works out from where it sits and keeps: a copy of the
// object sits elsewhere, so it starts afresh instead of taking the original's.
namespace engine {

template <class T>
struct Uncopied {
  T value{};
  Uncopied() = default;
  Uncopied(const Uncopied&) {}
  Uncopied& operator=(const Uncopied&) {
    value = T{};
    return *this;
  }
};

}  // namespace engine
