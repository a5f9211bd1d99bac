/*
 * Owns the game objects and takes their components through awake, onEnable, start, update,
 * onDisable and onDestroy. While a build is open, new components wait in pendingWake_ until the
 * outermost endBuild() wakes them. Destruction has two steps: tearDown() runs the hooks and
 * releases the handles, while the memory waits in graveyards for flushDestroyed(), so code still
 * running on a destroyed object keeps its memory until then. The dispatch lists get null holes
 * instead of shrinking at once, because runUpdates() walks them by index.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/rect_transform.h"
#include "engine/core/scheduler.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
World* currentWorld = nullptr;

// Maps the objects of an original hierarchy to their copies.
class CopyMap : public RefVisitor {
 public:
  void add(const Object& from, const Object& to) { pairs_.emplace_back(from.handle(), to.handle()); }
  // A handle to something outside the copied hierarchy matches no pair and stays as it is, so copy
  // and original then refer to the same object.
  void visit(Handle& handle) override {
    for (auto& [from, to] : pairs_)
      if (from == handle) {
        handle = to;
        return;
      }
  }

 private:
  std::vector<std::pair<Handle, Handle>> pairs_;
};
}  // namespace

World::World() {
  currentWorld = this;
  objects_.reserve(1024);
  components_.reserve(4096);
  updating_.reserve(1024);
  gameUpdating_.reserve(512);
}

World::~World() {
  building_ = 0;
  for (auto& o : objects_) o->destroyed_ = true;
  objects_.clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  if (currentWorld == this) currentWorld = nullptr;
}

World& World::current() { return *currentWorld; }
World* World::currentOrNull() { return currentWorld; }

void World::reportFailure(const Component* component, const char* hook, const char* what) {
  std::string where = component && component->alive() ? component->gameObject().path() + " (" +
                                                            component->typeName() + "." + hook + ")"
                                                      : std::string("(destroyed object) (") + hook + ")";
  Log::error(where + ": " + what);
}

GameObject& World::makeObject(std::string name, Transform* parent, bool ui, bool templateObject) {
  // Anything created under a template is part of that template.
  bool asTemplate = templateObject || (parent && parent->gameObject().isTemplate());
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), asTemplate));
  GameObject& go = *object;
  objects_.push_back(std::move(object));
  rootsKnown_ = false;
  if (ui)
    go.attach(std::make_unique<RectTransform>());
  else
    go.attach(std::make_unique<Transform>());
  if (parent) go.transform().setParent(parent, false);
  go.refreshActiveInHierarchy();
  return go;
}

GameObject& World::createObject(std::string name, Transform* parent) { return makeObject(std::move(name), parent, false, false); }
GameObject& World::createUIObject(std::string name, Transform* parent) { return makeObject(std::move(name), parent, true, false); }
GameObject& World::createTemplate(std::string name, bool ui) { return makeObject(std::move(name), nullptr, ui, true); }

void World::registerComponent(Component& c) {
  GameObject& go = *c.gameObject_;
  c.order_ = nextOrder_++;
  // Components of a template get an order but enter no list and no wake queue, so they neither
  // update nor wake.
  if (go.template_) return;
  // Each list position is remembered in the component, so tearDown() can empty the slot without a
  // search.
  c.dispatchIndex_ = components_.size();
  components_.push_back(&c);
  if (c.hasUpdate()) {
    c.updateIndex_ = updating_.size();
    updating_.push_back(&c);
    // updating_ holds every component with an update; gameUpdating_ leaves out those that only
    // affect looks. runUpdates() picks one of the two.
    if (!c.onlyLooks()) {
      c.gameUpdateIndex_ = gameUpdating_.size();
      gameUpdating_.push_back(&c);
    }
  }
  if (const Listed kind = c.listedAs(); kind != Listed::None) {
    auto& list = listed_[static_cast<std::size_t>(kind)];
    c.listedIndex_ = list.size();
    list.push_back(&c);
  }
  if (building_ > 0)
    pendingWake_.emplace_back(c);
  else if (go.activeInHierarchy_)
    wakeComponent(c);
}

void World::wakeComponent(Component& c) {
  if (!c.awoken_) {
    // Set before the hook runs, so an awake() that leads back here does not run twice.
    c.awoken_ = true;
    guarded(c, "awake", [&] { c.awake(); });
  }
  // Checked only now because awake() may have destroyed, disabled or deactivated the component.
  // enabledCalled_ pairs each onEnable with one onDisable.
  if (c.alive() && c.enabled_ && !c.enabledCalled_ && c.gameObject_->activeInHierarchy_) {
    c.enabledCalled_ = true;
    guarded(c, "onEnable", [&] { c.onEnable(); });
    // A component switched off and on before its start is queued twice; runStarts() skips the
    // second entry by started_.
    if (!c.started_) pendingStart_.push_back(Ref<Component>(c));
  }
}

void World::wake(GameObject& root) {
  // Awake of the whole hierarchy first, then onEnable, both in creation order.
  std::vector<Component*> list;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    // An inactive object hides its whole branch, so its children are not visited either.
    if (!go->activeInHierarchy_) continue;
    for (auto& c : go->components_) list.push_back(c.get());
    for (Transform* child : go->transform().children()) stack.push_back(&child->gameObject());
  }
  std::sort(list.begin(), list.end(), [](Component* a, Component* b) { return a->order_ < b->order_; });
  // Held as references because one component's awake may destroy another in the list.
  std::vector<Ref<Component>> refs(list.begin(), list.end());
  for (auto& r : refs)
    if (Component* c = r.get(); c && !c->awoken_ && c->gameObject_->activeInHierarchy_) {
      c->awoken_ = true;
      guarded(*c, "awake", [&] { c->awake(); });
    }
  for (auto& r : refs)
    if (Component* c = r.get()) wakeComponent(*c);
}

void World::beginBuild() { ++building_; }

void World::endBuild() {
  // Builds nest: with building_ at 2 the inner call only lowers it to 1, and the outer one does
  // the waking.
  if (building_ == 0 || --building_ > 0) return;
  std::vector<Ref<Component>> refs;
  // Swapped out first, since an awake may instantiate, which opens a build of its own and fills
  // pendingWake_ again.
  refs.swap(pendingWake_);
  // Components on inactive objects leave the queue without waking; wake() reaches them once their
  // object is activated. All awakes run before the first onEnable of the second loop.
  for (auto& r : refs)
    if (Component* c = r.get(); c && !c->awoken_ && c->gameObject_->activeInHierarchy_) {
      c->awoken_ = true;
      guarded(*c, "awake", [&] { c->awake(); });
    }
  for (auto& r : refs)
    if (Component* c = r.get(); c && c->awoken_) wakeComponent(*c);
}

void World::disableComponent(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  guarded(c, "onDisable", [&] { c.onDisable(); });
}

void World::activationChanged(GameObject& object, bool wasActive) {
  rootsKnown_ = false;  // a new parent comes this way too
  object.refreshActiveInHierarchy();
  // wasActive has to be read before the change. During a build nothing runs here, because
  // endBuild() wakes what is active by then.
  if (object.template_ || wasActive == object.activeInHierarchy_ || building_ > 0) return;
  if (object.activeInHierarchy_) {
    wake(object);
    return;
  }
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    for (auto& c : go->components_) {
      disableComponent(*c);
      // Called for disabled components as well, since disableComponent() does not stop routines:
      // switching off a component alone leaves them running.
      if (scheduler_) scheduler_->stopAllOf(*c);
    }
    for (Transform* child : go->transform().children()) stack.push_back(&child->gameObject());
  }
}

void World::componentEnabledChanged(Component& c) {
  if (c.gameObject_->template_ || building_ > 0 || !c.gameObject_->activeInHierarchy_) return;
  if (c.enabled_)
    wakeComponent(c);
  else
    disableComponent(c);
}

GameObject& World::instantiate(const GameObject& original, Transform* parent) {
  // The build stays open until every reference is mapped and the root is placed, so no copy wakes
  // half connected.
  beginBuild();
  CopyMap map;
  std::vector<Component*> copies;
  // Copies the hierarchy below `from` under `parentCopy`, keeping child order.
  auto copyTree = [&](auto& self, const GameObject& from, Transform* parentCopy) -> GameObject& {
    // The copy is never a template, even when the original is one.
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, from.name_, false));
    GameObject& go = *object;
    objects_.push_back(std::move(object));
    rootsKnown_ = false;
    go.activeSelf_ = from.activeSelf_;
    map.add(from, go);
    for (auto& c : from.components_) {
      std::unique_ptr<Component> copy = c->clone();
      const Component& original = *c;
      const Component& copied = *copy;
      // A copy of the wrong type is only reported; it is still attached and used.
      if (typeid(copied) != typeid(original))
        Log::error("Component " + c->typeName() + " on " + from.path() + " copies as " + copy->typeName() +
                   "; it lacks ENGINE_COMPONENT");
      map.add(*c, *copy);
      copies.push_back(copy.get());
      go.attach(std::move(copy));
    }
    if (parentCopy) {
      // Linked directly, as setParent() would also run its cycle check and an activation change
      // for each copied child.
      go.transform_->parent_ = parentCopy;
      go.transform_->touch();
      parentCopy->children_.push_back(go.transform_);
    }
    for (Transform* child : from.transform().children()) self(self, child->gameObject(), go.transform_);
    return go;
  };
  GameObject& root = copyTree(copyTree, original, nullptr);
  // Needs all copies to exist, since a component may refer to one created later in the walk.
  for (Component* c : copies) c->visitRefs(map);
  if (parent) {
    root.transform().setParent(parent, false);
  } else if (original.transform().parent()) {
    // A copied child that becomes a root takes over the original's world position and rotation but
    // keeps its local scale: from under a parent of scale 2 it comes out half as large.
    root.transform().setLocalPosition(original.transform().position());
    root.transform().setLocalRotation(original.transform().rotation());
  }
  root.refreshActiveInHierarchy();
  endBuild();
  return root;
}

void World::keepAcrossLoads(GameObject& object) {
  Transform* root = &object.transform();
  while (root->parent()) root = root->parent();
  // The mark goes on the root because unloadScene() looks at roots only; the whole hierarchy is
  // kept with it.
  root->gameObject().kept_ = true;
}

// Only queued, so the object lives on until flushDestroyed().
void World::destroy(GameObject& object) { destroyQueue_.emplace_back(object); }
void World::destroy(Component& component) { componentDestroyQueue_.emplace_back(component); }

void World::tearDown(Component& c) {
  // A component that never awoke gets no onDestroy. Routines are stopped after the hook, which
  // also ends those it starts.
  if (c.awoken_) guarded(c, "onDestroy", [&] { c.onDestroy(); });
  if (scheduler_) scheduler_->stopAllOf(c);
  if (transformGone_)
    if (auto* t = dynamic_cast<Transform*>(&c)) transformGone_(*t);
  // The slot is compared with the component itself, as one from a template was never listed and
  // has no slot of its own.
  if (c.dispatchIndex_ < components_.size() && components_[c.dispatchIndex_] == &c) {
    components_[c.dispatchIndex_] = nullptr;
    if (c.updateIndex_ < updating_.size() && updating_[c.updateIndex_] == &c) updating_[c.updateIndex_] = nullptr;
    if (c.gameUpdateIndex_ < gameUpdating_.size() && gameUpdating_[c.gameUpdateIndex_] == &c)
      gameUpdating_[c.gameUpdateIndex_] = nullptr;
    if (const Listed kind = c.listedAs(); kind != Listed::None) listed_[static_cast<std::size_t>(kind)][c.listedIndex_] = nullptr;
    // Tells flushDestroyed() to close the gaps.
    holes_ = true;
  }
  c.releaseHandle();
}

void World::tearDown(GameObject& object) {
  // onDisable for the whole hierarchy first, then onDestroy, then the handles die.
  std::vector<GameObject*> all;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    all.push_back(go);
    for (Transform* child : go->transform().children()) stack.push_back(&child->gameObject());
  }
  // Marked before any hook runs, so a hook that calls destroyImmediate() on an object of this
  // hierarchy returns at once.
  for (GameObject* go : all) go->destroyed_ = true;
  rootsKnown_ = false;
  for (GameObject* go : all)
    for (auto& c : go->components_)
      if (c->alive()) disableComponent(*c);
  for (GameObject* go : all)
    for (auto& c : go->components_)
      if (c->alive()) tearDown(*c);
  for (GameObject* go : all) go->releaseHandle();
}

void World::releaseObject(GameObject& object) {
  // Walks a copy of the list, because each child detaches itself from the original one.
  for (Transform* child : std::vector<Transform*>(object.transform().children())) releaseObject(child->gameObject());
  object.transform().detach();
  rootsKnown_ = false;
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == &object; });
  if (it != objects_.end()) {
    // The last object fills the gap, which avoids shifting the rest but loses creation order;
    // roots() therefore sorts.
    graveyard_.push_back(std::move(*it));
    *it = std::move(objects_.back());
    objects_.pop_back();
  }
}

void World::destroyImmediate(GameObject& object) {
  if (object.destroyed_) return;
  tearDown(object);
  releaseObject(object);
}

void World::destroyImmediate(Component& component) {
  if (!component.alive()) return;
  if (dynamic_cast<Transform*>(&component)) {
    Log::error("A Transform cannot be destroyed on its own; destroy its object instead");
    return;
  }
  disableComponent(component);
  tearDown(component);
  auto& list = component.gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
  if (it != list.end()) {
    componentGraveyard_.push_back(std::move(*it));
    list.erase(it);
  }
}

void World::runStarts() {
  if (pendingStart_.empty()) return;
  std::vector<Ref<Component>> batch;
  // Components woken by a start() are queued for the next call, so the batch cannot grow while it
  // runs.
  batch.swap(pendingStart_);
  for (auto& r : batch) {
    Component* c = r.get();
    if (!c || c->started_) continue;
    if (!c->isActiveAndEnabled()) continue;  // starts when enabled again
    c->started_ = true;
    guarded(*c, "start", [&] { c->start(); });
  }
}

void World::runUpdates(bool paused, bool looks) {
  const std::vector<Component*>& list = looks ? updating_ : gameUpdating_;
  // The count is fixed up front: components added by an update wait for the next pass. Access is
  // by index because such an addition may move the list's storage.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (!c || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
    if (paused && !c->updatesWhilePaused()) continue;
    try {
      c->update();
    } catch (const std::exception& e) {
      // The component may have been torn down in its own update and is then reported as a
      // destroyed object. One failure does not keep the others from updating.
      reportFailure(c->alive() ? c : nullptr, "update", e.what());
    } catch (...) {
      reportFailure(c->alive() ? c : nullptr, "update", "unknown exception");
    }
  }
}

// Removes the nulls, keeps the order and renumbers: in [a, null, c] the index of c goes from 2 to
// 1. Without that, tearDown() would look in the wrong slot.
void World::closeHoles(std::vector<Component*>& list, std::size_t Component::*index) {
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->*index = i;
}

// Belongs between update passes, since closing the holes shifts and shortens the lists
// runUpdates() walks.
void World::flushDestroyed() {
  // Hooks may queue further destruction, so this repeats until both queues stay empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& r : objects)
      if (GameObject* go = r.get()) destroyImmediate(*go);
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& r : components)
      if (Component* c = r.get()) destroyImmediate(*c);
  }
  graveyard_.clear();
  componentGraveyard_.clear();
  if (holes_) {
    closeHoles(components_, &Component::dispatchIndex_);
    closeHoles(updating_, &Component::updateIndex_);
    closeHoles(gameUpdating_, &Component::gameUpdateIndex_);
    for (auto& list : listed_) closeHoles(list, &Component::listedIndex_);
    holes_ = false;
  }
}

const std::vector<GameObject*>& World::roots() const {
  // The list is reused until an object is created, reparented, destroyed or changes activation.
  if (rootsKnown_) return roots_;
  roots_.clear();
  for (auto& o : objects_)
    if (!o->destroyed_ && !o->template_ && !o->transform().parent()) roots_.push_back(o.get());
  std::sort(roots_.begin(), roots_.end(),
            [](GameObject* a, GameObject* b) { return a->transform().order_ < b->transform().order_; });
  rootsKnown_ = true;
  return roots_;
}

GameObject* World::findByPath(const std::string& path) const {
  std::size_t slash = path.find('/');
  std::string rootName = path.substr(0, slash);
  for (GameObject* root : roots()) {
    if (root->name() != rootName) continue;
    if (slash == std::string::npos) return root;
    // When the rest of the path is missing, the search goes on to the next root of the same name.
    if (Transform* t = root->transform().find(std::string_view(path).substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

void World::unloadScene() {
  // Collected first because destroyImmediate() reorders objects_. Templates without a parent go
  // too, unless kept.
  std::vector<Ref<GameObject>> doomed;
  for (auto& o : objects_)
    if (!o->destroyed_ && !o->transform().parent() && !o->kept_) doomed.emplace_back(*o);
  for (auto& r : doomed)
    if (GameObject* go = r.get()) destroyImmediate(*go);
  flushDestroyed();
}

void World::quit() {
  std::vector<Ref<Component>> all(components_.begin(), components_.end());
  for (auto& r : all)
    if (Component* c = r.get(); c && c->awoken_) guarded(*c, "onApplicationQuit", [&] { c->onApplicationQuit(); });
  // With no marks left, unloadScene() takes the kept objects as well.
  for (auto& o : objects_) o->kept_ = false;
  unloadScene();
}

GameObject& createObject(std::string name, Transform* parent) { return World::current().createObject(std::move(name), parent); }
GameObject& createUIObject(std::string name, Transform* parent) {
  return World::current().createUIObject(std::move(name), parent);
}
GameObject& instantiate(const GameObject& original, Transform* parent) { return World::current().instantiate(original, parent); }
GameObject& instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation, Transform* parent) {
  World& world = World::current();
  // This outer build holds back the waking at the end of the inner instantiate(), so awake and
  // onEnable already see the final position and rotation, which are in world space even under a
  // parent.
  world.beginBuild();
  GameObject& copy = world.instantiate(original, parent);
  copy.transform().setPosition(position);
  copy.transform().setRotation(rotation);
  world.endBuild();
  return copy;
}
void destroy(GameObject& object) { World::current().destroy(object); }
void destroy(Component& component) { World::current().destroy(component); }
void destroyImmediate(GameObject& object) { World::current().destroyImmediate(object); }
void keepAcrossLoads(GameObject& object) { World::current().keepAcrossLoads(object); }

}  // namespace engine
