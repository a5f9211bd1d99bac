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

 private:
  std::future<void> done_;
};

}  // namespace engine
