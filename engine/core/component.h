#pragma once
// Base of every behaviour. The engine calls the hooks; a component never owns
// another object, it holds Refs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/ref_visitor.h"

namespace engine {

class GameObject;
class Transform;
class Routine;

struct PointerEvent {
  glm::vec2 position{0.0f};
  int button = 0;
  bool touch = false;        // a finger on a touch screen, not a mouse
  float heldSeconds = 0.0f;  // on release: how long the press lasted
  bool releasedOver = true;  // on release: still over the object pressed
};

// Declares the copy used by instantiate, and tells from the type whether its
// `update` does anything; every concrete component names itself. A class
// that lacks it is updated all the same.
#define ENGINE_COMPONENT(Type)                                                            \
 public:                                                                                  \
  std::unique_ptr<::engine::Component> clone() const override {                           \
    return std::make_unique<Type>(*this);                                                 \
  }                                                                                       \
  bool hasUpdate() const override {                                                       \
    return typeid(*this) != typeid(Type) ||                                               \
           !std::is_same_v<decltype(&Type::update), void (::engine::Component::*)()>;     \
  }

// What a component gives the frame being drawn, so that collecting the frame
// need not ask every component whether it is each kind in turn.
// What the render list collects from a component; Layout is an interface
// element's rectangle, which places the images and texts on its object.
enum class DrawRole : std::uint8_t { None, Mesh, Light, Particles, Trail, Text3D, Image, Text, Layout };

// Kinds the world keeps a list of as they are made and destroyed, so that
// picking and camera lookups need not walk the scene.
enum class Listed : std::uint8_t { None, Collider, Camera, Graphic, Count };

class Component : public Object {
 public:
  Component() = default;
  // Copies carry the authored state only; the engine wires them anew.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool hasStarted() const { return started_; }

  template <class T>
  T* getComponent() const;

  // Hooks, in the order the engine calls them.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationQuit() {}

  // Pointer hooks for colliders and interface elements.
  virtual void onPointerEnter(const PointerEvent&) {}
  virtual void onPointerExit(const PointerEvent&) {}
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  // An interface element passes pointer events up to the nearest ancestor
  // whose components say they handle them.
  virtual bool handlesPointer() const { return false; }
  virtual DrawRole drawRole() const { return DrawRole::None; }
  virtual Listed listedAs() const { return Listed::None; }
  // False when `update` is the empty one above: the world then never calls it.
  virtual bool hasUpdate() const { return true; }
  // Interface that must keep answering while the game is paused says so.
  virtual bool updatesWhilePaused() const { return false; }
  // Only changes how things look, and works it out again from the game at
  // every update: a run caught up in an instant goes without it.
  virtual bool onlyLooks() const { return false; }

  virtual std::unique_ptr<Component> clone() const = 0;
  // Lists the Ref fields so that a copy can point inside its own hierarchy.
  virtual void visitRefs(RefVisitor&) {}

  // Timed routines run while the object is active and end with it.
  void startRoutine(Routine routine);
  void startRoutine(std::string_view name, Routine routine);
  void stopRoutine(std::string_view name);
  void stopAllRoutines();
  bool isRoutineRunning(std::string_view name) const;

  // Delayed call of a method by name; dropped like a routine.
  void invoke(std::string_view name, float seconds, std::function<void()> call);
  void cancelInvoke(std::string_view name);
  bool isInvoking(std::string_view name) const;

 private:
  friend class World;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not
  std::uint64_t order_ = 0;     // creation order, for waking and dispatch
  std::size_t dispatchIndex_ = 0;
  std::size_t updateIndex_ = 0;
  std::size_t gameUpdateIndex_ = 0;
  std::size_t listedIndex_ = 0;
};

}  // namespace engine
