/*
 * Keeps the pointer, the held buttons and a list of touches between frames, and folds platform
 * events into them. A frame runs beginFrame, then the event calls, then endFrame: button events
 * add to the counts in the RawInput that beginFrame cleared, and endFrame copies the lasting state
 * out. The mouse's left button is stored as a touch under a reserved finger id, so mouse and
 * fingers draw on the same touch ids. An ended touch stays listed until the next beginFrame, so
 * endFrame can report its end.
 */
#include "engine/input/pointer_tracker.h"

#include <algorithm>

namespace engine {

// Skips ended touches, so a finger id that comes down again within the frame gets a record of its
// own.
PointerTracker::Touch* PointerTracker::find(long long finger) {
  for (Touch& touch : touches_) {
    if (touch.finger == finger && !touch.ended) return &touch;
  }
  return nullptr;
}

void PointerTracker::begin(long long finger, glm::vec2 position) {
  int id = 0;  // the lowest id not in use, so the first finger down is touch 0
  while (std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; })) ++id;
  touches_.push_back({finger, id, position, true});
}

void PointerTracker::press(int button, RawInput& input) {
  held_[button] = true;
  ++input.buttonPresses[button];
}

void PointerTracker::release(int button, RawInput& input) {
  held_[button] = false;
  ++input.buttonReleases[button];
}

void PointerTracker::beginFrame(RawInput& input) {
  input = RawInput{};
  std::erase_if(touches_, [](const Touch& t) { return t.ended; });
  for (Touch& touch : touches_) touch.began = touch.moved = false;
}

void PointerTracker::mouseMoved(glm::vec2 position) {
  pointer_ = position;
  touchIsPrimary_ = false;
  if (Touch* touch = find(kMouse)) {
    touch->position = pointer_;
    touch->moved = true;
  }
}

void PointerTracker::mouseButton(int button, bool down, glm::vec2 position, RawInput& input) {
  if (button < 0 || button > 2) return;
  pointer_ = position;
  touchIsPrimary_ = false;
  if (down) {
    press(button, input);
    if (button == 0 && !find(kMouse)) begin(kMouse, pointer_);
    return;
  }
  release(button, input);
  Touch* touch = button == 0 ? find(kMouse) : nullptr;
  if (touch) {
    touch->position = pointer_;
    touch->ended = true;
  }
}

void PointerTracker::finger(long long finger, Finger event, glm::vec2 position, RawInput& input) {
  Touch* touch = find(finger);
  if (event == Finger::Down && !touch) {
    begin(finger, position);
    // begin grows the vector, which can move its elements, so the pointer is taken afterwards.
    touch = &touches_.back();
    if (touch->id == 0) {
      press(0, input);
      touchIsPrimary_ = true;
    }
  }
  if (!touch) return;
  if (event == Finger::Move) touch->moved = true;
  touch->position = position;
  if (touch->id == 0) pointer_ = position;
  if (event == Finger::Up) {
    touch->ended = true;
    if (touch->id == 0) release(0, input);
  }
}

void PointerTracker::endFrame(RawInput& input) const {
  input.pointer = pointer_;
  input.primaryIsTouch = touchIsPrimary_;
  input.pointerInside = inside_ || !touches_.empty();
  std::copy(std::begin(held_), std::end(held_), std::begin(input.buttonHeld));
  for (const Touch& touch : touches_) {
    RawTouch::Phase phase = RawTouch::Phase::Stationary;
    // Ended outranks began: a touch that starts and ends within one frame is reported once, as
    // Ended.
    if (touch.ended) {
      phase = RawTouch::Phase::Ended;
    } else if (touch.began) {
      phase = RawTouch::Phase::Began;
    } else if (touch.moved) {
      phase = RawTouch::Phase::Moved;
    }
    input.touches.push_back({touch.id, touch.position, phase});
  }
}

}  // namespace engine
