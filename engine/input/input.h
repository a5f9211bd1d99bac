#pragma once
// The pointer, its buttons and the touches of the current frame. The primary
// pointer and touch 0 are one finger: rules written for either work with a
// mouse and with a touch screen alike.
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/backends.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static glm::vec2 mousePosition();
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  static int touchCount();
  static Touch getTouch(int index);
  static bool getKeyDown(Key key);

  // Called once per frame by the engine with what the platform reported.
  void set(const RawInput& raw);
  // What the same frame looks like to a second game step: held buttons and
  // touches stay, presses, releases and keys were already seen.
  void settle();
  const RawInput& raw() const { return raw_; }
  static Input& current();

  Input();
  ~Input();

 private:
  RawInput raw_;
  std::vector<Touch> touches_;
};

}  // namespace engine
