#pragma once
// Work that only saves time later (making what a build will need), started on
// a worker thread and waited for when its handle goes. Where no thread can be
// had (the browser build has none) it is left undone, and what it would have
// made is made where it is first needed.
#include <functional>
#include <future>

namespace engine {

class WorkAhead {
 public:
  WorkAhead() = default;
  explicit WorkAhead(const std::function<void()>& work);
  WorkAhead(WorkAhead&&) = default;
  WorkAhead& operator=(WorkAhead&&) = default;
  ~WorkAhead();

  bool finished() const;
  // Returns once the work has ended, or at once if none was started.
  void wait();
  // False where no work is ever started ahead (the browser build).
  static constexpr bool kRuns =
#ifdef __EMSCRIPTEN__
      false;
#else
      true;
#endif

 private:
  std::future<void> done_;
};

}  // namespace engine
