/*
 * Connects a component to its object, its world and the current scheduler. Routines and delayed
 * calls are filed with the scheduler under this component, so stopping or querying a name concerns
 * this component's own entries.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace engine {

// Needs an attached component, as does name(): the object pointer is null until
// GameObject::attach() sets it.
Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

// An unattached component counts as inactive, whatever its own flag says.
bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before attachment only the flag changes, as there is no world to tell yet.
  if (gameObject_) gameObject_->world().componentEnabledChanged(*this);
}

void Component::startRoutine(Routine routine) { Scheduler::current().start(*this, {}, std::move(routine)); }
void Component::startRoutine(std::string_view name, Routine routine) { Scheduler::current().start(*this, name, std::move(routine)); }
void Component::stopRoutine(std::string_view name) { Scheduler::current().stop(*this, name); }
void Component::stopAllRoutines() { Scheduler::current().stopAllOf(*this); }
bool Component::isRoutineRunning(std::string_view name) const { return Scheduler::current().running(*this, name); }

void Component::invoke(std::string_view name, float seconds, std::function<void()> call) {
  Scheduler::current().invoke(*this, name, seconds, std::move(call));
}
void Component::cancelInvoke(std::string_view name) { Scheduler::current().cancelInvoke(*this, name); }
bool Component::isInvoking(std::string_view name) const { return Scheduler::current().invoking(*this, name); }

}  // namespace engine
