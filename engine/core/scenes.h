#pragma once
// The build list of scenes and switching between them. A switch happens at
// the end of a frame: every object not kept across loads is destroyed (its
// onDestroy runs), then the new scene is built and woken.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/work_ahead.h"

namespace engine {

// A builder throws this when its data cannot be used; the scene is refused.
class SceneLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SceneEntry {
  std::string name;
  std::function<void()> build;
  // Makes ahead, on any thread, what the build would otherwise spend longest
  // on (its sounds): run while the window opens for the first scene and while
  // a scene loaded with loadAsync waits to be let in. May be empty.
  std::function<void()> prepare = {};
};

class AsyncOperation {
 public:
  bool allowSceneActivation = true;
  // 0.9 while activation is held back, 1 once the scene is shown.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }

 private:
  friend class Scenes;
  float progress_ = 0.0f;
  bool done_ = false;
  int index_ = -1;
};

class Scenes {
 public:
  Scenes();
  ~Scenes();
  static Scenes& current();

  void setBuildList(std::vector<SceneEntry> list);
  int indexOf(const std::string& name) const;
  int count() const { return static_cast<int>(list_.size()); }
  const std::string& nameAt(int index) const { return list_.at(static_cast<std::size_t>(index)).name; }
  const std::string& activeScene() const { return active_; }

  // Switch at the end of the current frame. False (and one error) for an unknown scene.
  bool load(const std::string& name);
  bool load(int index);
  std::shared_ptr<AsyncOperation> loadAsync(const std::string& name);
  std::shared_ptr<AsyncOperation> loadAsync(int index);
  // Builds a scene now, outside the frame loop (start-up and tests).
  bool loadNow(int index);

  // Called by the engine at the end of every frame.
  void process();
  bool switchPending() const { return pending_ >= 0; }

 private:
  bool activate(int index);
  std::vector<SceneEntry> list_;
  std::string active_;
  int pending_ = -1;
  std::vector<std::shared_ptr<AsyncOperation>> operations_;
  std::vector<WorkAhead> preparing_;
};

}  // namespace engine
