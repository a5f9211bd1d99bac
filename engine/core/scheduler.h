#pragma once
// Runs the routines and delayed calls of every component. A routine or call
// ends with its component's object: destroyed or deactivated.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Component;

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  static Scheduler& current();

  void start(Component& owner, std::string_view name, Routine routine);
  void stop(const Component& owner, std::string_view name);
  void stopAllOf(const Component& owner);
  bool running(const Component& owner, std::string_view name) const;

  void invoke(Component& owner, std::string_view name, double seconds, std::function<void()> call);
  void cancelInvoke(const Component& owner, std::string_view name);
  bool invoking(const Component& owner, std::string_view name) const;

  // Frame phases.
  void beginFrame(double time, std::uint64_t frame);
  void runDue();          // waits for time, next frame and conditions; delayed calls
  void runEndOfFrame();   // waits for the end of the frame
  void clear();

  std::size_t routineCount() const;
  double time() const { return time_; }
  std::uint64_t frame() const { return frame_; }
  std::uint64_t endOfFrameEpoch() const { return epoch_; }

 private:
  struct Entry {
    Routine::Handle handle;
    Ref<Component> owner;
    const std::string* name;
    bool dead = false;
  };
  struct Call {
    Ref<Component> owner;
    const std::string* name;
    double deadline;
    std::uint64_t frame;
    std::function<void()> call;
    bool dead = false;
  };
  // Names are kept once, so starting and scheduling by name never allocates.
  static const std::string* intern(std::string_view name);
  bool due(const Routine::promise_type& p) const;
  void resume(std::size_t index);
  void compact();

  std::vector<Entry> entries_;
  std::vector<Call> calls_;
  double time_ = 0.0;
  std::uint64_t frame_ = 0;
  std::uint64_t epoch_ = 0;
  int depth_ = 0;  // nested resumes in progress; compaction waits for 0
  bool inEndOfFrame_ = false;
};

}  // namespace engine
