/*
 * Switches between scenes by their index in a build list. Requests made during a frame only leave
 * a note, either an index in pending_ or a waiting operation, and process() turns at most one of
 * them into a switch through activate(). loadNow() goes to activate() directly. The old scene is
 * torn down before the new one is built, so a builder that throws leaves nothing to return to and
 * scene 0 is tried instead.
 */
#include "engine/core/scenes.h"

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
Scenes* currentScenes = nullptr;
}

Scenes::Scenes() { currentScenes = this; }
Scenes::~Scenes() {
  if (currentScenes == this) currentScenes = nullptr;
}
Scenes& Scenes::current() { return *currentScenes; }

void Scenes::setBuildList(std::vector<SceneEntry> list) { list_ = std::move(list); }

int Scenes::indexOf(const std::string& name) const {
  for (std::size_t i = 0; i < list_.size(); ++i)
    if (list_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Scenes::load(const std::string& name) {
  int index = indexOf(name);
  if (index < 0) {
    Log::error("Scene \"" + name + "\" is not in the build list");
    return false;
  }
  return load(index);
}

bool Scenes::load(int index) {
  if (index < 0 || index >= count()) {
    Log::error("Scene index " + std::to_string(index) + " is not in the build list");
    return false;
  }
  // A second call before process() replaces the first: the last request wins.
  pending_ = index;
  return true;
}

std::shared_ptr<AsyncOperation> Scenes::loadAsync(const std::string& name) {
  int index = indexOf(name);
  if (index < 0) Log::error("Scene \"" + name + "\" is not in the build list");
  // An unknown name passes -1 on, which gives an operation that is already done and logs no second
  // error.
  return loadAsync(index);
}

std::shared_ptr<AsyncOperation> Scenes::loadAsync(int index) {
  auto op = std::make_shared<AsyncOperation>();
  if (index < 0 || index >= count()) {
    if (index >= count()) Log::error("Scene index " + std::to_string(index) + " is not in the build list");
    op->done_ = true;
    return op;
  }
  op->index_ = index;
  op->progress_ = 0.9f;  // scenes are built in code: "loaded" at once, shown on activation
  operations_.push_back(op);
  // Until it is let in, what its build takes longest over is made on a worker.
  std::erase_if(preparing_, [](const WorkAhead& work) { return work.finished(); });
  if (const auto& prepare = list_[std::size_t(index)].prepare) preparing_.emplace_back(prepare);
  return op;
}

void Scenes::process() {
  int target = pending_;
  // Cleared before activate(), so a load() made by the new scene's builder or awake waits for the
  // next process().
  pending_ = -1;
  for (auto it = operations_.begin(); it != operations_.end();) {
    // load() goes before waiting operations, and of several that are let in only the first is
    // taken; the rest stay queued.
    if ((*it)->allowSceneActivation && target < 0) {
      target = (*it)->index_;
      (*it)->progress_ = 1.0f;
      (*it)->done_ = true;
      it = operations_.erase(it);
    } else {
      ++it;
    }
  }
  if (target >= 0) activate(target);
}

bool Scenes::loadNow(int index) {
  if (index < 0 || index >= count()) {
    Log::error("Scene index " + std::to_string(index) + " is not in the build list");
    return false;
  }
  return activate(index);
}

bool Scenes::activate(int index) {
  World& world = World::current();
  world.unloadScene();
  Resources::unloadUnused();
  const SceneEntry& entry = list_[static_cast<std::size_t>(index)];
  world.beginBuild();
  try {
    entry.build();
  } catch (const std::exception& e) {
    Log::error("Scene \"" + entry.name + "\" cannot be shown: " + e.what());
    // Done while the build is still open, so the half-built objects are gone before endBuild()
    // wakes anything.
    world.unloadScene();
    world.endBuild();
    // Scene 0 does not retry itself, which ends the recursion.
    if (index != 0) return activate(0);
    active_.clear();
    return false;
  }
  active_ = entry.name;
  world.endBuild();
  return true;
}

}  // namespace engine
