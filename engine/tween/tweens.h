#pragma once
// Tweens of transforms: paths, moves, blendable moves and shakes. They run
// after the routines of each frame; a tween whose transform is destroyed ends
// without completing.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {

class Transform;
class Tweens;

struct ShakeOptions {
  float duration = 1.0f;
  glm::vec3 strength{1.0f};
  int vibrato = 10;
  float randomness = 90.0f;  // degrees of direction change between oscillations
  bool snapping = false;
  bool fadeOut = true;
};

// Refers to a tween by id; calls on a finished tween do nothing.
class Tween {
 public:
  Tween() = default;
  Tween& setEase(Ease ease);
  Tween& setDelay(float seconds);
  Tween& onComplete(std::function<void()> callback);
  void kill(bool complete = false);
  bool isActive() const;
  std::uint32_t id() const { return id_; }

 private:
  friend class Tweens;
  Tween(Tweens* owner, std::uint32_t id) : owner_(owner), id_(id) {}
  Tweens* owner_ = nullptr;
  std::uint32_t id_ = 0;
};

class Tweens {
 public:
  Tweens();
  ~Tweens();
  static Tweens& current();

  // Through the waypoints, starting from where the transform is when the tween starts.
  Tween path(Transform& target, std::vector<glm::vec3> waypoints, float duration, int resolution = 10);
  Tween moveTo(Transform& target, glm::vec3 end, float duration);
  // Relative and additive: several blendable moves on one transform add up.
  Tween moveBy(Transform& target, glm::vec3 offset, float duration);
  // Shakes are additive too; with fadeOut they end where they started.
  Tween shakePosition(Transform& target, const ShakeOptions& options);
  Tween shakeRotation(Transform& target, const ShakeOptions& options);

  // Ends every tween of the transform; their callbacks run only when completing.
  int kill(Transform& target, bool complete = false);
  void step(float deltaTime);
  void clear();
  std::size_t activeCount() const;

 private:
  friend class Tween;
  enum class Kind : std::uint8_t { Path, MoveTo, MoveBy, ShakePosition, ShakeRotation };
  // Where a shake is: the offsets at both ends of its current oscillation.
  struct Shake {
    ShakeOptions options;
    int count = 2;  // oscillations
    std::uint32_t seed = 0;
    int segment = -1;
    float angle = 0.0f;  // direction of `to`
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
  };
  struct Item {
    std::uint32_t id = 0;
    Kind kind = Kind::MoveTo;
    Ref<Transform> target;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    Ease ease = Ease::OutQuad;
    bool started = false;
    bool dead = false;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    glm::vec3 applied{0.0f};          // MoveBy and position shakes: offset already added
    glm::quat appliedRotation{1, 0, 0, 0};
    std::vector<glm::vec3> points;    // path: start and waypoints
    Shake shake;
    std::vector<float> lengths;       // path: cumulative segment lengths
    bool snapping = false;
    std::function<void()> complete;
  };
  static Item makeItem(Kind kind, Transform& target, float duration);
  Tween add(Item item);
  Item* find(std::uint32_t id);
  void begin(Item& item);
  void apply(Item& item, float progress);
  glm::vec3 pathPoint(const Item& item, float progress) const;
  glm::vec3 shakeOffset(Item& item, float progress);
  void finish(Item& item, bool runCallback);

  std::vector<Item> items_;
  std::uint32_t nextId_ = 1;
  bool stepping_ = false;
};

}  // namespace engine
