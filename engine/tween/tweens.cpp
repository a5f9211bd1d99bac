/*
 * Keeps the running tweens in one vector and moves their transforms forward on each step(). A
 * creating call only stores an item and returns a handle with its id; the start position is read
 * when the delay is over, or when the tween is completed early. From then on apply() turns eased
 * progress into a position or rotation, until finish() marks the item dead and runs its callback.
 * Dead items stay in the vector until the end of a step, so indexes hold while callbacks add or
 * kill tweens.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"

namespace engine {

namespace {
Tweens* currentTweens = nullptr;



glm::vec3 rotateAroundZ(glm::vec3 v, float degrees) {
  float r = glm::radians(degrees);
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r), v.z};
}

// A value in [0, 1) that depends only on a shake's seed and n, so offsets can
// be worked out as the shake goes instead of all at its start.
float shakeDraw(std::uint32_t seed, std::uint32_t n) {
  // Seed and n fill separate halves of the input, so no two pairs share one before mixing. The top
  // 24 bits fit a float exactly, which keeps the result below 1.
  std::uint64_t z = (std::uint64_t(seed) << 32 | n) + 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  return float(z >> 40) / float(1u << 24);
}
}  // namespace

Tween& Tween::setEase(Ease ease) {
  // Looked up by id on each call, since a kept pointer would dangle once the vector grows.
  if (auto* item = owner_ ? owner_->find(id_) : nullptr) item->ease = ease;
  return *this;
}
Tween& Tween::setDelay(float seconds) {
  if (auto* item = owner_ ? owner_->find(id_) : nullptr) item->delay = seconds;
  return *this;
}
Tween& Tween::onComplete(std::function<void()> callback) {
  if (auto* item = owner_ ? owner_->find(id_) : nullptr) item->complete = std::move(callback);
  return *this;
}
void Tween::kill(bool complete) {
  if (auto* item = owner_ ? owner_->find(id_) : nullptr) owner_->finish(*item, complete);
}
bool Tween::isActive() const { return owner_ && owner_->find(id_); }

Tweens::Tweens() {
  currentTweens = this;
  items_.reserve(256);
}
Tweens::~Tweens() {
  if (currentTweens == this) currentTweens = nullptr;
}
Tweens& Tweens::current() { return *currentTweens; }

Tweens::Item* Tweens::find(std::uint32_t id) {
  // Searched from the newest, so a setter chained to the call that made the tween finds it at
  // once. A dead item counts as not found even before it is erased.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (it->id == id) return it->dead ? nullptr : &*it;
  return nullptr;
}

Tween Tweens::add(Item item) {
  item.id = nextId_++;
  items_.push_back(std::move(item));
  return Tween(this, items_.back().id);
}

Tweens::Item Tweens::makeItem(Kind kind, Transform& target, float duration) {
  Item item;
  item.kind = kind;
  item.target = target;
  item.duration = duration;
  return item;
}

Tween Tweens::path(Transform& target, std::vector<glm::vec3> waypoints, float duration, int) {
  Item item = makeItem(Kind::Path, target, duration);
  item.points = std::move(waypoints);
  return add(std::move(item));
}

Tween Tweens::moveTo(Transform& target, glm::vec3 end, float duration) {
  Item item = makeItem(Kind::MoveTo, target, duration);
  item.to = end;
  return add(std::move(item));
}

Tween Tweens::moveBy(Transform& target, glm::vec3 offset, float duration) {
  Item item = makeItem(Kind::MoveBy, target, duration);
  item.to = offset;
  return add(std::move(item));
}

Tween Tweens::shakePosition(Transform& target, const ShakeOptions& options) {
  Item item = makeItem(Kind::ShakePosition, target, options.duration);
  item.ease = Ease::Linear;
  item.shake.options = options;
  // 10 a second over 0.5 seconds gives 5 oscillations. At least two are needed, because the fade
  // divides by count - 1.
  item.shake.count = std::max(2, static_cast<int>(std::lround(options.vibrato * options.duration)));
  // From what only looks: a shake never consumes a value the game would draw.
  item.shake.seed = static_cast<std::uint32_t>(LookRandom::bits());
  item.snapping = options.snapping;
  return add(std::move(item));
}

Tween Tweens::shakeRotation(Transform& target, const ShakeOptions& options) {
  Tween t = shakePosition(target, options);
  // add() has just put the item at the back. Changing its kind here is early enough, as nothing is
  // applied before a step or a completion.
  items_.back().kind = Kind::ShakeRotation;
  return t;
}

void Tweens::begin(Item& item) {
  item.started = true;
  Transform& t = *item.target;
  item.from = t.position();
  if (item.kind == Kind::Path) {
    item.points.insert(item.points.begin(), item.from);
    // Lengths run parallel to the points: a start at (0,0,0) with waypoints (3,0,0) and (3,4,0)
    // gives 0, 3, 7.
    item.lengths.assign(1, 0.0f);
    for (std::size_t i = 1; i < item.points.size(); ++i)
      item.lengths.push_back(item.lengths.back() + glm::distance(item.points[i - 1], item.points[i]));
  }
}

glm::vec3 Tweens::pathPoint(const Item& item, float progress) const {
  float total = item.lengths.back();
  if (total <= 0.0f) return item.points.back();
  float at = std::clamp(progress, 0.0f, 1.0f) * total;
  // Finds the first point beyond the distance travelled. With lengths 0, 3, 7 and progress 0.5 the
  // distance is 3.5, so `seg` is 2 and `f` is 0.5 / 4. At full progress nothing lies beyond, and
  // the std::min falls back to the last segment.
  auto it = std::upper_bound(item.lengths.begin(), item.lengths.end(), at);
  std::size_t seg = std::min<std::size_t>(static_cast<std::size_t>(it - item.lengths.begin()), item.points.size() - 1);
  float segStart = item.lengths[seg - 1];
  float segLength = item.lengths[seg] - segStart;
  float f = segLength > 0.0f ? (at - segStart) / segLength : 1.0f;
  return glm::mix(item.points[seg - 1], item.points[seg], f);
}

// Offsets 0 and count are zero; in between, each oscillation turns the
// direction by up to `randomness` degrees and, when fading, shrinks.
glm::vec3 Tweens::shakeOffset(Item& item, float progress) {
  Shake& s = item.shake;
  const ShakeOptions& o = s.options;
  const float at = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(s.count);
  const int segment = std::min(static_cast<int>(at), s.count - 1);
  if (segment < s.segment) s.segment = -1;  // eased back: walk again from the start
  // Visits every oscillation in turn, because each angle builds on the one before. A long frame
  // that skips some thus reaches the same offsets as many short ones.
  while (s.segment < segment) {
    ++s.segment;
    s.from = s.segment == 0 ? glm::vec3(0.0f) : s.to;
    const int next = s.segment + 1;
    if (next >= s.count) {
      s.to = glm::vec3(0.0f);
      continue;
    }
    const auto draw = [&](std::uint32_t n) { return shakeDraw(s.seed, n); };
    // Turns back by half a circle, give or take `randomness`: with 90, from 0 degrees to somewhere
    // between 90 and 270.
    s.angle = next == 1 ? 360.0f * draw(0) : s.angle + 180.0f + o.randomness * (2.0f * draw(std::uint32_t(next)) - 1.0f);
    // With five oscillations the targets shrink as 1, 0.75, 0.5, 0.25, and the last one is zero.
    const float fade = o.fadeOut ? 1.0f - static_cast<float>(next - 1) / static_cast<float>(s.count - 1) : 1.0f;
    glm::vec3 dir = rotateAroundZ(glm::vec3(1, 0, 0), s.angle);
    // The high bit keeps these draws apart from those for the angle.
    dir.z = 2.0f * draw(0x80000000u + std::uint32_t(next)) - 1.0f;
    s.to = dir * o.strength * fade;
    if (o.snapping) s.to = glm::round(s.to);
  }
  return glm::mix(s.from, s.to, at - static_cast<float>(segment));
}

void Tweens::apply(Item& item, float progress) {
  Transform& t = *item.target;
  float eased = applyEase(item.ease, progress);
  switch (item.kind) {
    case Kind::Path:
      t.setPosition(pathPoint(item, eased));
      break;
    case Kind::MoveTo:
      t.setPosition(glm::mix(item.from, item.to, eased));
      break;
    case Kind::MoveBy: {
      glm::vec3 now = item.to * eased;
      // Adds only the change since the last call, so other movement of the transform is kept: an
      // offset of 10 going from 0.3 to 0.5 eased adds 2.
      t.setPosition(t.position() + now - item.applied);
      item.applied = now;
      break;
    }
    case Kind::ShakePosition: {
      glm::vec3 now = shakeOffset(item, eased);
      t.setLocalPosition(t.localPosition() + now - item.applied);
      item.applied = now;
      break;
    }
    case Kind::ShakeRotation: {
      glm::quat now = eulerToQuat(shakeOffset(item, eased));
      // The last shake rotation is undone on the right, where it was applied, before the new one
      // takes its place; quaternion products depend on order.
      t.setLocalRotation(t.localRotation() * glm::inverse(item.appliedRotation) * now);
      item.appliedRotation = now;
      break;
    }
  }
}

void Tweens::finish(Item& item, bool runCallback) {
  if (item.dead) return;
  if (runCallback && item.target) {
    // A tween completed before its first step still needs its start and path lengths for apply().
    if (!item.started) begin(item);
    apply(item, 1.0f);
  }
  // Set before the callback runs, so that a kill() from inside it does not finish this tween
  // again.
  item.dead = true;
  if (runCallback && item.complete) {
    // Held in a local so that the running function outlives a move of the vector's storage when it
    // adds tweens.
    auto callback = std::move(item.complete);
    try {
      callback();
    } catch (const std::exception& e) {
      World::reportFailure(item.target ? item.target.get() : nullptr, "tween callback", e.what());
    } catch (...) {
      World::reportFailure(item.target ? item.target.get() : nullptr, "tween callback", "unknown exception");
    }
  }
}

int Tweens::kill(Transform& target, bool complete) {
  int killed = 0;
  // The size is read anew each time, so a tween that a callback adds to the same transform is
  // ended too.
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (!items_[i].dead && items_[i].target.handle() == target.handle()) {
      finish(items_[i], complete);
      ++killed;
    }
  return killed;
}

void Tweens::step(float deltaTime) {
  stepping_ = true;
  // Taken before the loop: tweens added by callbacks get their first time in the next step.
  const std::size_t count = items_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Item& item = items_[i];
    if (item.dead) continue;
    if (!item.target) {
      item.dead = true;
      continue;
    }
    float dt = deltaTime;
    if (item.delay > 0.0f) {
      item.delay -= dt;
      if (item.delay > 0.0f) continue;
      // The time left over after the delay counts: 0.1 of delay and a step of 0.25 leave 0.15 to
      // play.
      dt = -item.delay;
      item.delay = 0.0f;
    }
    if (!item.started) begin(item);
    item.elapsed += dt;
    if (item.duration <= 0.0f || item.elapsed >= item.duration) {
      // Applies progress 1 instead of the overshoot, so a late frame does not run past the end.
      finish(items_[i], true);
      continue;
    }
    apply(item, item.elapsed / item.duration);
  }
  stepping_ = false;
  items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Item& it) { return it.dead; }), items_.end());
}

void Tweens::clear() { items_.clear(); }

std::size_t Tweens::activeCount() const {
  return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), [](const Item& it) { return !it.dead; }));
}

}  // namespace engine
