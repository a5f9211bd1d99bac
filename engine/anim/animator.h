#pragma once
// Named states whose clips are procedural transform curves, with bool and
// trigger parameters driving transitions, and an event when a clip ends.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

struct AnimationKey {
  float time;
  glm::vec3 value;
};

// One animated property of the animator's object or of a descendant (by path).
struct AnimationChannel {
  enum class Property { Position, Euler, Scale };
  std::string path;  // empty: the animator's own object
  Property property = Property::Position;
  std::vector<AnimationKey> keys;  // ascending time; sampled linearly
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationChannel> channels;
};
using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

struct AnimatorTransition {
  std::string from;       // empty: from any state
  std::string to;
  std::string parameter;  // bool or trigger name; empty with exitTime: at the clip's end
  bool value = true;      // for a bool parameter
  bool trigger = false;
};

class Animator : public Component {
  ENGINE_COMPONENT(Animator)
 public:
  std::string defaultState;
  // Raised every time a clip that does not loop reaches its end.
  Event clipEnded;

  void addState(const std::string& name, AnimationClipPtr clip);
  void addTransition(AnimatorTransition transition);
  bool hasState(const std::string& name) const { return states_.count(name) > 0; }

  // Plays a state from `normalizedTime` (0 to 1); a negative time keeps the
  // current time when the state is already playing, else starts it.
  void play(const std::string& state, int layer = -1, float normalizedTime = -1.0f);
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name) const;

  const std::string& currentState() const { return current_; }
  float normalizedTime() const;
  int timesPlayed(const std::string& state) const;

  void awake() override;
  void update() override;
  bool onlyLooks() const override { return true; }
  void visitRefs(RefVisitor& v) override { v(clipEnded); }

 private:
  void enter(const std::string& state, float normalizedTime);
  void sample();
  void checkTransitions(bool clipEnd);

  std::map<std::string, AnimationClipPtr> states_;
  std::vector<AnimatorTransition> transitions_;
  std::map<std::string, bool> bools_;
  std::map<std::string, bool> triggers_;
  std::map<std::string, int> plays_;
  std::string current_;
  float time_ = 0.0f;
  bool ended_ = false;
};

}  // namespace engine
