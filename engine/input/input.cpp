/*
 * Keeps one frame's input and answers static queries about it through the current Input. The
 * engine fills it with set once per frame; when the same frame serves a further game step, settle
 * must run in between, or that step would see the same presses again.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

namespace {
Input* currentInput = nullptr;
}

Input::Input() { currentInput = this; }
Input::~Input() {
  if (currentInput == this) currentInput = nullptr;
}
Input& Input::current() { return *currentInput; }

void Input::set(const RawInput& raw) {
  // Copied field by field, so a new RawInput field needs a line here. The assign calls reuse the
  // vectors' existing storage.
  raw_.pointer = raw.pointer;
  raw_.pointerInside = raw.pointerInside;
  raw_.primaryIsTouch = raw.primaryIsTouch;
  for (int i = 0; i < 3; ++i) {
    raw_.buttonHeld[i] = raw.buttonHeld[i];
    raw_.buttonPresses[i] = raw.buttonPresses[i];
    raw_.buttonReleases[i] = raw.buttonReleases[i];
  }
  raw_.keysPressed.assign(raw.keysPressed.begin(), raw.keysPressed.end());
  raw_.quitRequested = raw.quitRequested;
  raw_.touches.assign(raw.touches.begin(), raw.touches.end());
  touches_.clear();
  // The phase is converted by its number, so both phase enums must list their values in the same
  // order.
  for (const RawTouch& t : raw.touches)
    touches_.push_back(Touch{t.id, t.position, static_cast<TouchPhase>(static_cast<int>(t.phase))});
}

void Input::settle() {
  for (int i = 0; i < 3; ++i) raw_.buttonPresses[i] = raw_.buttonReleases[i] = 0;
  raw_.keysPressed.clear();
  // Finished touches are removed before the rest become Stationary, which would otherwise hide
  // that they had ended.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
}

glm::vec2 Input::mousePosition() { return current().raw_.pointer; }
bool Input::getMouseButton(int b) { return b >= 0 && b < 3 && current().raw_.buttonHeld[b]; }
bool Input::getMouseButtonDown(int b) { return b >= 0 && b < 3 && current().raw_.buttonPresses[b] > 0; }
bool Input::getMouseButtonUp(int b) { return b >= 0 && b < 3 && current().raw_.buttonReleases[b] > 0; }
int Input::touchCount() { return static_cast<int>(current().touches_.size()); }
Touch Input::getTouch(int index) {
  auto& t = current().touches_;
  // An index out of range gives a default Touch, whose phase is Began, so check touchCount first.
  return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(index)] : Touch{};
}
bool Input::getKeyDown(Key key) {
  auto& k = current().raw_.keysPressed;
  return std::find(k.begin(), k.end(), key) != k.end();
}

}  // namespace engine
