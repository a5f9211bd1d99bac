/*
 * Input flows one way: a test edits pointer_, and when the engine asks for input the override
 * hands it a copy, then clears the presses, releases and keys so that each is seen once. The
 * position and a held button stay until changed.
 */
#pragma once
// A headless engine for one test: fixed 60 Hz steps, recorded sounds,
// captured log, and a scripted pointer.
#include <memory>

#include <gtest/gtest.h>

#include "engine/backends/headless/recording_audio.h"
#include "engine/loop/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"

namespace testing_support {

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() {
    // Forced values and the seed are static, so each test resets them before the engine is built.
    engine::Random::clearForced();
    engine::LookRandom::clearForced();
    engine::Random::seed(1);
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{}, nullptr, nullptr, &audio_);
    engine_->setInputOverride([this](engine::RawInput& raw) {
      raw = pointer_;
      pointer_.buttonPresses[0] = pointer_.buttonReleases[0] = 0;
      pointer_.keysPressed.clear();
      // A held button is also touch 0.
      pointer_.touches.clear();
      // With clickAt, the first frame carries the press and gives Began, the second the release
      // and gives Ended. Press and release need that frame between them, since a press wins when
      // both are set.
      if (raw.buttonHeld[0] || raw.buttonReleases[0]) {
        engine::RawTouch t;
        t.position = raw.pointer;
        t.phase = raw.buttonPresses[0] ? engine::RawTouch::Phase::Began
                  : raw.buttonReleases[0] ? engine::RawTouch::Phase::Ended
                                          : engine::RawTouch::Phase::Moved;
        raw.touches.push_back(t);
      }
    });
  }
  ~HeadlessTest() override {
    // The engine goes first, as it was given audio_ and a callback that captures this.
    engine_.reset();
    engine::Random::clearForced();
    engine::LookRandom::clearForced();
  }

  engine::Engine& eng() { return *engine_; }
  void frames(int n) { engine_->stepFrames(n); }
  void seconds(double s) { engine_->stepSeconds(s); }

  void movePointer(glm::vec2 p) {
    pointer_.pointer = p;
    pointer_.pointerInside = true;
  }
  void press() {
    pointer_.buttonHeld[0] = true;
    pointer_.buttonPresses[0] = 1;
  }
  void release() {
    pointer_.buttonHeld[0] = false;
    pointer_.buttonReleases[0] = 1;
  }
  // Press at a point on one frame, release on the next.
  void clickAt(glm::vec2 p) {
    movePointer(p);
    press();
    frames(1);
    release();
    frames(1);
  }

  engine::LogCapture log_;
  engine::RecordingAudio audio_;
  engine::RawInput pointer_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
