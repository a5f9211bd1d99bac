/*
 * Plays one named state at a time and writes its clip's interpolated keys to transforms. update()
 * moves time_ on and samples the pose, while enter() is the one place where the current state
 * changes. Transitions are not polled each frame: they are checked when a trigger is set, when a
 * bool changes and when a clip that does not loop ends. States must be added before they are
 * played or entered, as unknown names are refused.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
// Holds the first value before the first key and the last value after the last one. Between keys
// at 1 s and 3 s, t = 1.5 gives f = 0.25, a quarter of the way to the later value.
glm::vec3 sampleKeys(const std::vector<AnimationKey>& keys, float t) {
  if (keys.empty()) return glm::vec3(0.0f);
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
      return glm::mix(keys[i - 1].value, keys[i].value, f);
    }
  return keys.back().value;
}
}  // namespace

void Animator::addState(const std::string& name, AnimationClipPtr clip) { states_[name] = std::move(clip); }
void Animator::addTransition(AnimatorTransition t) { transitions_.push_back(std::move(t)); }

void Animator::awake() {
  if (current_.empty() && !defaultState.empty()) enter(defaultState, 0.0f);
}

void Animator::play(const std::string& state, int, float normalizedTime) {
  if (!hasState(state)) {
    Log::warning("Animator on " + gameObject().path() + " has no state \"" + state + "\"");
    return;
  }
  // Asking again for the running state with a negative time neither restarts it nor counts as
  // another play.
  if (normalizedTime < 0.0f && state == current_) return;
  enter(state, std::max(0.0f, normalizedTime));
}

// Entering the current state again restarts it and counts as a play. Sampling here puts the new
// pose in place at once instead of at the next update().
void Animator::enter(const std::string& state, float normalizedTime) {
  auto it = states_.find(state);
  if (it == states_.end()) return;
  current_ = state;
  time_ = normalizedTime * it->second->length;
  ended_ = false;
  ++plays_[state];
  sample();
}

// A trigger that no transition takes now stays set, so a later check can still use it until
// resetTrigger() clears it.
void Animator::setTrigger(const std::string& name) {
  triggers_[name] = true;
  checkTransitions(false);
}
void Animator::resetTrigger(const std::string& name) { triggers_[name] = false; }
void Animator::setBool(const std::string& name, bool value) {
  bool& slot = bools_[name];
  // A new slot starts as false, so setting an unknown bool to false runs no check.
  if (slot == value) return;
  slot = value;
  checkTransitions(false);
}
bool Animator::getBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

float Animator::normalizedTime() const {
  auto it = states_.find(current_);
  if (it == states_.end() || it->second->length <= 0.0f) return 0.0f;
  return time_ / it->second->length;
}

int Animator::timesPlayed(const std::string& state) const {
  auto it = plays_.find(state);
  return it == plays_.end() ? 0 : it->second;
}

// Transitions are tried in the order they were added, and the first that fires ends the check, so
// at most one is taken per call.
void Animator::checkTransitions(bool clipEnd) {
  for (const AnimatorTransition& t : transitions_) {
    if (!t.from.empty() && t.from != current_) continue;
    // An any-state transition into the current state needs a trigger. With a bool that stays true,
    // every check would restart the state.
    if (t.to == current_ && t.from.empty()) {
      if (!t.trigger) continue;
    }
    bool fire = false;
    if (t.parameter.empty())
      fire = clipEnd;
    else if (t.trigger) {
      auto it = triggers_.find(t.parameter);
      fire = it != triggers_.end() && it->second;
      // The trigger is used up by the transition that fires, so it cannot fire a second one.
      if (fire) it->second = false;
    } else
      fire = getBool(t.parameter) == t.value;
    if (fire) {
      enter(t.to, 0.0f);
      return;
    }
  }
}

void Animator::update() {
  auto it = states_.find(current_);
  if (it == states_.end()) return;
  const AnimationClip& clip = *it->second;
  time_ += Time::deltaTime();
  if (clip.loop && clip.length > 0.0f) {
    time_ = std::fmod(time_, clip.length);  // a loop of subtractions stalls once time_ dwarfs the length
  } else if (time_ >= clip.length && !ended_) {
    time_ = clip.length;
    // Set before the event, so that a listener's play() can clear it again through enter(). While
    // it stays set, later updates hold the final pose without raising clipEnded again.
    ended_ = true;
    sample();
    clipEnded.invoke();
    checkTransitions(true);
    return;
  }
  sample();
}

void Animator::sample() {
  auto it = states_.find(current_);
  if (it == states_.end()) return;
  for (const AnimationChannel& ch : it->second->channels) {
    Transform* target = ch.path.empty() ? &transform() : transform().find(ch.path);
    if (!target) continue;
    glm::vec3 v = sampleKeys(ch.keys, time_);
    switch (ch.property) {
      case AnimationChannel::Property::Position:
        target->setLocalPosition(v);
        break;
      case AnimationChannel::Property::Euler:
        target->setLocalEulerAngles(v);
        break;
      case AnimationChannel::Property::Scale:
        target->setLocalScale(v);
        break;
    }
  }
}

}  // namespace engine
