#pragma once
// Drives a running engine from text commands, one a line:
//   wait S | frames N | click PATH | press PATH | release | hover PATH |
//   drag PATH PATH | key Escape|Back|F11 | focus lost|gained | texts | state |
//   list | screenshot FILE | quit
// Each command prints its result, then "ok" or "error: …". Paths with spaces
// are written in double quotes. Pointer commands go through the real picking
// at the object's rectangle or collider centre, with the primary pointer that
// is also touch 0.
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/backends.h"

namespace engine {

class Engine;
class GameObject;

class ScriptRunner {
 public:
  ScriptRunner(Engine& engine, std::ostream& out);
  ~ScriptRunner();

  // False when the command failed (its error line is printed).
  bool run(const std::string& line);
  bool quitRequested() const { return quit_; }

  static std::vector<std::string> split(const std::string& line, std::string& error);

 private:
  bool fail(const std::string& message);
  GameObject* target(const std::string& path, glm::vec2& aim);
  void step(int frames);
  void feed(RawInput& raw);
  void texts();
  void state();
  void list();

  Engine& engine_;
  std::ostream& out_;
  RawInput pointer_;
  bool held_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  std::vector<Key> keys_;  // for the next frame
  bool focusLost_ = false;
  bool focusGained_ = false;
  bool quit_ = false;
};

}  // namespace engine
