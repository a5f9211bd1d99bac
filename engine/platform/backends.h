#pragma once
// The three seams between the engine and a platform: what the window reports,
// what draws a frame, and what plays sound. The headless backends implement
// them without any device; the SDL/GL backends with a real window.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/audio_clip.h"
#include "engine/platform/quality.h"
#include "engine/platform/render_list.h"

namespace engine {

enum class Key { Escape, F11, Back };

// Raw input of one frame as the platform saw it. Positions are window pixels,
// origin bottom left.
struct RawTouch {
  int id = 0;
  glm::vec2 position{0.0f};
  enum class Phase { Began, Moved, Stationary, Ended, Canceled } phase = Phase::Began;
};

struct RawInput {
  glm::vec2 pointer{0.0f};
  bool pointerInside = false;
  bool buttonHeld[3] = {false, false, false};  // left, right, middle, at the end of the frame
  int buttonPresses[3] = {0, 0, 0};            // presses seen during the frame
  int buttonReleases[3] = {0, 0, 0};
  std::vector<RawTouch> touches;               // touches alive or ended this frame
  std::vector<Key> keysPressed;
  bool primaryIsTouch = false;  // the primary pointer is a finger
  bool quitRequested = false;
  // The window lost or regained the player: focus, minimising, the phone's
  // background and the browser page's visibility all arrive here.
  bool focusLost = false;
  bool focusGained = false;
};

class Window {
 public:
  virtual ~Window() = default;
  // Fills `input` with what happened since the last call.
  virtual void poll(RawInput& input) = 0;
  virtual glm::ivec2 size() const = 0;
  virtual void toggleFullscreen() {}
  // Seconds on a monotonic clock.
  virtual double now() const = 0;
  // Called before each frame; a window that caps its frame rate waits here.
  virtual void waitForFrame() {}
  // False while the window is hidden, minimised or sent to the background:
  // frames are then not drawn.
  virtual bool shown() const { return true; }
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void render(const RenderList& list) = 0;
  // False for a renderer that shows nothing, which spares the engine
  // collecting the list it would be handed (it then gets an empty one).
  virtual bool drawsFrames() const { return true; }
  // Writes the last rendered frame as PNG; false with `error` set when it cannot.
  virtual bool screenshot(const std::string& path, std::string& error) = 0;
  // The level asked for, from the next frame on; a renderer with one level keeps it.
  virtual void chooseQuality(QualityChoice /*choice*/) {}
  virtual QualityChoice qualityChoice() const { return QualityChoice::Auto; }
  // The level in force.
  virtual Quality quality() const { return Quality::Low; }
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts a voice and returns its id (never 0).
  virtual int play(const AudioClipPtr& clip, float volume, bool loop) = 0;
  virtual void stop(int voice) = 0;
  virtual bool isPlaying(int voice) const = 0;
  virtual void setMasterVolume(float volume) = 0;
  // Changes a playing voice's volume, so music follows its slider while it
  // plays; a device that cannot leaves the voice as it started.
  virtual void setVolume(int /*voice*/, float /*volume*/) {}
  // Game time has moved on by `seconds`; a device that records the mix writes
  // that much of it.
  virtual void elapse(float /*seconds*/) {}
};

}  // namespace engine
