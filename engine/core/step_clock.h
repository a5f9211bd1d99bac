#pragma once
// Turns frames of any length into whole game steps of one fixed length, so
// that the game plays out the same at any frame rate. A frame within a fiftieth
// of a step of a whole number of steps counts as exactly that many: a display
// at 59.94 Hz, or a frame clock that jitters, then steps once every frame
// instead of now and then twice or not at all.
namespace engine {

class StepClock {
 public:
  explicit StepClock(double step) : step_(step) {}

  double step() const { return step_; }
  // A frame of `seconds` has passed: the steps now due.
  int advance(double seconds);
  // What is owed is forgotten (the game was paused, or a stall is not caught up).
  void reset() { owed_ = 0.0; }

 private:
  double step_;
  double owed_ = 0.0;
};

}  // namespace engine
