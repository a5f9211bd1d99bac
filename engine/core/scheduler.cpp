/*
 * Keeps the suspended routines and delayed calls of components and runs those that have come due.
 * beginFrame() must set the clock first, since runDue() and runEndOfFrame() judge waits by the
 * stored time, frame and epoch. Stopping marks an entry dead, and compact() later destroys its
 * coroutine and removes it. Removal waits while depth_ is above 0, because a routine being resumed
 * may start or stop others, or itself.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <set>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {

namespace {
Scheduler* currentScheduler = nullptr;
// With a deadline of 2.5 and a clock at 2.4999995, the slack makes the wait due now instead of a
// frame later.
constexpr double kTimeSlack = 1e-6;  // fixed steps add up with rounding error
}  // namespace

double WaitClock::time() { return Scheduler::current().time(); }
std::uint64_t WaitClock::frame() { return Scheduler::current().frame(); }
std::uint64_t WaitClock::endOfFrameEpoch() { return Scheduler::current().endOfFrameEpoch(); }

Scheduler::Scheduler() {
  currentScheduler = this;
  entries_.reserve(256);
  calls_.reserve(64);
}

Scheduler::~Scheduler() {
  // Entries hold bare coroutine handles, so suspended frames must be destroyed explicitly. This
  // comes first so that current() still works for destructors of routine locals.
  clear();
  if (currentScheduler == this) currentScheduler = nullptr;
}

Scheduler& Scheduler::current() { return *currentScheduler; }

const std::string* Scheduler::intern(std::string_view name) {
  // Set nodes do not move, so the returned pointers stay valid as names are added. The transparent
  // comparator lets find() take a string_view without building a string.
  static std::set<std::string, std::less<>> names;
  auto it = names.find(name);
  if (it == names.end()) it = names.emplace(name).first;
  return &*it;
}

void Scheduler::start(Component& owner, std::string_view name, Routine routine) {
  if (!routine) return;
  if (!owner.gameObject().activeInHierarchy()) {
    // The routine has not begun; its frame is destroyed when the parameter goes out of scope.
    World::reportFailure(&owner, "startRoutine", "cannot start a routine on an inactive object");
    return;
  }
  // Stored before the first resume so that the routine can already be found by running() and
  // stop() while it runs up to its first wait.
  entries_.push_back(Entry{routine.release(), Ref<Component>(owner), intern(name)});
  resume(entries_.size() - 1);
  if (depth_ == 0) compact();
}

void Scheduler::stop(const Component& owner, std::string_view name) {
  for (auto& e : entries_)
    if (!e.dead && e.owner == &owner && *e.name == name) e.dead = true;
  if (depth_ == 0) compact();
}

void Scheduler::stopAllOf(const Component& owner) {
  // Compares handles, not pointers: a match is still found after the owner's handle was released,
  // when the Ref no longer resolves.
  for (auto& e : entries_)
    if (e.owner.handle() == owner.handle()) e.dead = true;
  for (auto& c : calls_)
    if (c.owner.handle() == owner.handle()) c.dead = true;
  if (depth_ == 0) compact();
}

bool Scheduler::running(const Component& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return !e.dead && e.owner == &owner && *e.name == name; });
}

void Scheduler::invoke(Component& owner, std::string_view name, double seconds, std::function<void()> call) {
  // The current frame is stored too, so even a delay of 0 waits for a later frame.
  calls_.push_back(Call{Ref<Component>(owner), intern(name), time_ + seconds, frame_, std::move(call)});
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view name) {
  for (auto& c : calls_)
    if (c.owner == &owner && *c.name == name) c.dead = true;
}

bool Scheduler::invoking(const Component& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.dead && c.owner == &owner && *c.name == name; });
}

void Scheduler::beginFrame(double time, std::uint64_t frame) {
  time_ = time;
  frame_ = frame;
}

bool Scheduler::due(const Routine::promise_type& p) const {
  switch (p.kind) {
    case WaitKind::None:
      return true;
    case WaitKind::Seconds:
      return frame_ > p.frame && time_ + kTimeSlack >= p.deadline;
    case WaitKind::NextFrame:
      return frame_ > p.frame;
    case WaitKind::EndOfFrame:
      // A wait begun at epoch 7 is due in the pass that raises epoch_ to 8. One begun during that
      // pass records 8 and waits for the next.
      return inEndOfFrame_ && p.epoch < epoch_;
    case WaitKind::Until:
      return frame_ > p.frame && p.until && p.until();
  }
  return false;
}

void Scheduler::resume(std::size_t index) {
  // Copied out because the routine may start others, which can reallocate entries_; the entry is
  // looked up again afterwards. The index stays right because depth_ holds back compaction.
  Routine::Handle handle = entries_[index].handle;
  // The next co_await sets a new kind.
  handle.promise().kind = WaitKind::None;
  ++depth_;
  handle.resume();
  --depth_;
  Entry& e = entries_[index];
  if (!handle.done()) return;
  e.dead = true;
  if (auto failure = handle.promise().exception) {
    std::string hook = "routine " + (e.name->empty() ? std::string("(unnamed)") : *e.name);
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& ex) {
      World::reportFailure(e.owner.get(), hook.c_str(), ex.what());
    } catch (...) {
      World::reportFailure(e.owner.get(), hook.c_str(), "unknown exception");
    }
  }
}

void Scheduler::runDue() {
  // Goes by index and rereads the size, since resumed routines may append entries. A routine
  // started here that waits for the next frame is visited too, but is not due yet.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.dead) continue;
    auto& p = e.handle.promise();
    if (p.kind == WaitKind::EndOfFrame || !due(p)) continue;
    // The owner is gone, so the routine is dropped without running again.
    if (!e.owner) {
      e.dead = true;
      continue;
    }
    resume(i);
  }
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    if (calls_[i].dead || frame_ <= calls_[i].frame || time_ + kTimeSlack < calls_[i].deadline) continue;
    // Marked before the call, so invoking() is already false inside it and the function may
    // schedule itself again under the same name.
    calls_[i].dead = true;
    Component* owner = calls_[i].owner.get();
    // Moved to a local because the call may append to calls_ and relocate the entry it came from.
    std::function<void()> call = std::move(calls_[i].call);
    if (!owner) continue;
    // The hook name is built only for a failure, so a call costs no allocation.
    try {
      call();
    } catch (const std::exception& e) {
      World::reportFailure(owner, ("invoke " + *calls_[i].name).c_str(), e.what());
    } catch (...) {
      World::reportFailure(owner, ("invoke " + *calls_[i].name).c_str(), "unknown exception");
    }
  }
  compact();
}

void Scheduler::runEndOfFrame() {
  // Raised before the loop so that waits begun earlier in the frame count as older than this pass.
  ++epoch_;
  inEndOfFrame_ = true;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.dead || e.handle.promise().kind != WaitKind::EndOfFrame || !due(e.handle.promise())) continue;
    if (!e.owner) {
      e.dead = true;
      continue;
    }
    resume(i);
  }
  inEndOfFrame_ = false;
  compact();
}

void Scheduler::compact() {
  if (depth_ > 0) return;
  auto firstDead = std::find_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; });
  if (firstDead != entries_.end()) {
    // Destroy first: remove_if overwrites dead entries, and their handles would be lost.
    for (auto it = firstDead; it != entries_.end(); ++it)
      if (it->dead) it->handle.destroy();
    entries_.erase(std::remove_if(firstDead, entries_.end(), [](const Entry& e) { return e.dead; }), entries_.end());
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.dead; }), calls_.end());
}

void Scheduler::clear() {
  for (auto& e : entries_) e.dead = true;
  for (auto& c : calls_) c.dead = true;
  int saved = depth_;
  depth_ = 0;
  compact();
  depth_ = saved;
}

std::size_t Scheduler::routineCount() const {
  // Entries marked dead may still await compaction, so they are left out.
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

}  // namespace engine
