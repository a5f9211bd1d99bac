#pragma once
// Turns a platform's mouse and finger events into the frame's RawInput, so
// that the left button and the first finger are one pointer: the held left
// button is also touch 0, and a finger also moves the pointer and presses
// button 0. Positions are window pixels, origin bottom left.
#include <vector>

#include "engine/platform/backends.h"

namespace engine {

class PointerTracker {
 public:
  enum class Finger { Down, Move, Up };

  // Before the frame's events: `input` starts empty, ended touches go.
  void beginFrame(RawInput& input);
  void mouseMoved(glm::vec2 position);
  // `button` 0 left, 1 right, 2 middle.
  void mouseButton(int button, bool down, glm::vec2 position, RawInput& input);
  void finger(long long finger, Finger event, glm::vec2 position, RawInput& input);
  void setInside(bool inside) { inside_ = inside; }
  // Before anything is pressed: whether the screen is one a finger works
  // (a phone), so that what is shown first speaks of tapping.
  void startWithTouch(bool touch) { touchIsPrimary_ = touch; }
  // After the frame's events: the pointer, held buttons and touches.
  void endFrame(RawInput& input) const;

 private:
  static constexpr long long kMouse = -1;

  struct Touch {
    long long finger;  // the platform's finger id; kMouse for the mouse
    int id;
    glm::vec2 position;
    bool began = false;
    bool moved = false;
    bool ended = false;
  };

  Touch* find(long long finger);
  void begin(long long finger, glm::vec2 position);
  void press(int button, RawInput& input);
  void release(int button, RawInput& input);

  std::vector<Touch> touches_;
  glm::vec2 pointer_{0.0f};
  bool inside_ = false;
  bool touchIsPrimary_ = false;  // the last primary pointer to act was a finger
  bool held_[3] = {false, false, false};
};

}  // namespace engine
