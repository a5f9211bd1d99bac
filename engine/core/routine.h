#pragma once
// Timed routines as C++20 coroutines:
//   Routine Blink() { co_await wait(0.5f); ...; co_await endOfFrame(); }
// A routine runs at once up to its first wait when started, then resumes
// between frames. Waits are game time and resume in the first frame at or
// after their deadline, never in the frame that began them.
#include "engine/core/coroutine.h"
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind : std::uint8_t { None, Seconds, NextFrame, EndOfFrame, Until };

class Routine {
 public:
  struct promise_type {
    // A user-declared constructor keeps g++ from building the promise out of
    // the coroutine's own arguments.
    promise_type() {}
    // Frames come from per-size free lists: attack cycles and other
    // short-lived routines start every frame without touching the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    WaitKind kind = WaitKind::None;
    double deadline = 0.0;
    std::uint64_t frame = 0;   // frame in which the wait began
    std::uint64_t epoch = 0;   // end-of-frame pass in which the wait began
    std::function<bool()> until;
    std::exception_ptr exception;
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Routine(const Routine&) = delete;

  Handle release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

// Filled in by the scheduler: where the current frame and time stand.
struct WaitClock {
  static double time();
  static std::uint64_t frame();
  static std::uint64_t endOfFrameEpoch();
};

struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.kind = WaitKind::Seconds;
    p.deadline = WaitClock::time() + seconds;
    p.frame = WaitClock::frame();
  }
  void await_resume() const noexcept {}
};

struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().kind = WaitKind::NextFrame;
    h.promise().frame = WaitClock::frame();
  }
  void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().kind = WaitKind::EndOfFrame;
    h.promise().epoch = WaitClock::endOfFrameEpoch();
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    h.promise().kind = WaitKind::Until;
    h.promise().frame = WaitClock::frame();
    h.promise().until = std::move(condition);
  }
  void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) { return {seconds}; }
inline WaitNextFrame nextFrame() { return {}; }
inline WaitEndOfFrame endOfFrame() { return {}; }
// With g++ 12, a condition that captures values must be bound to a named
// awaiter first (`auto until = waitUntil(...); co_await until;`): a temporary
// in the co_await expression can be destroyed while the routine still needs it.
inline WaitUntil waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace engine
