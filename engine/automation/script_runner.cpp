/*
 * Turns one text command at a time into pointer, key and focus input for a running engine. run()
 * splits the line, takes the branch for its first word, records the input in members and calls
 * step(); the override set in the constructor lets feed() copy those members into the raw input.
 * Press, release, key and focus marks are spent by one feed, while the pointer position and held_
 * stay until a later command changes them. target() finds the object that click, press, hover and
 * drag begin at, and refuses one that picking does not reach.
 */
#include "engine/automation/script_runner.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/automation/state_source.h"
#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/input/picking.h"
#include "engine/loop/engine.h"
#include "engine/platform/number_text.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/screen.h"
#include "engine/render/visuals.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shown_text.h"

namespace engine {

namespace {

constexpr double kMaxWaitSeconds = 3600.0;
// Fits an int, which run() relies on when it casts the parsed count for step().
constexpr std::int64_t kMaxFrames = 100000000;

// Works both ways round: a hit on a child of the named object counts, and so does a hit on a
// parent when its child was named.
bool related(const GameObject& a, const GameObject& b) {
  return a.transform().isChildOf(b.transform()) || b.transform().isChildOf(a.transform());
}

bool visibleOnScreen(glm::vec2 min, glm::vec2 max) {
  glm::vec2 s = Screen::size();
  // The last two tests refuse an empty rectangle, which is why callers that have only a point pass
  // the point and the point plus 1.
  return max.x >= 0 && max.y >= 0 && min.x <= s.x && min.y <= s.y && max.x > min.x && max.y > min.y;
}

bool worldCanvas(const GameObject& object) {
  // The nearest canvas at or above the object decides; one further up is not asked.
  for (Transform* t = &object.transform(); t; t = t->parent())
    if (auto* canvas = t->gameObject().getComponent<Canvas>()) return canvas->worldSpace;
  return false;
}

std::string describe(glm::vec2 p) {
  std::ostringstream s;
  s << "(" << std::lround(p.x) << ", " << std::lround(p.y) << ")";
  return s.str();
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {
  glm::vec2 s = Screen::size();
  pointer_.pointer = s * 0.5f;
  engine_.setInputOverride([this](RawInput& raw) { feed(raw); });
}

// The override holds this runner's address, so it is taken out before the runner goes. The engine
// must therefore outlive the runner.
ScriptRunner::~ScriptRunner() { engine_.setInputOverride({}); }

void ScriptRunner::feed(RawInput& raw) {
  raw = pointer_;
  raw.pointerInside = true;
  raw.buttonHeld[0] = held_;
  raw.buttonPresses[0] = pressedThisFrame_ ? 1 : 0;
  raw.buttonReleases[0] = releasedThisFrame_ ? 1 : 0;
  // held_ is already false in the release frame, so the second test is what lets the touch report
  // its end instead of just vanishing. A drag gives Began, twelve times Moved, then Ended.
  if (held_ || releasedThisFrame_) {
    RawTouch t;
    t.id = 0;
    t.position = pointer_.pointer;
    t.phase = pressedThisFrame_ ? RawTouch::Phase::Began : releasedThisFrame_ ? RawTouch::Phase::Ended : RawTouch::Phase::Moved;
    raw.touches.push_back(t);
  }
  raw.keysPressed = std::move(keys_);
  keys_.clear();
  raw.focusLost = focusLost_;
  raw.focusGained = focusGained_;
  // Cleared once delivered, so a step of several frames shows a press or release in the first of
  // them only.
  pressedThisFrame_ = releasedThisFrame_ = focusLost_ = focusGained_ = false;
}

// Each frame a script runs is at least one game step, however fast the frames
// come (a page runs a command's frames at once), so that what it sends is seen.
void ScriptRunner::step(int frames) {
  for (int i = 0; i < frames && !engine_.finished(); ++i) engine_.stepAtOnce();
}

bool ScriptRunner::fail(const std::string& message) {
  out_ << "error: " << message << "\n";
  out_.flush();
  return false;
}

std::vector<std::string> ScriptRunner::split(const std::string& line, std::string& error) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    std::string word;
    // A quoted word runs to the next quote and knows no escapes, so it cannot contain a quote
    // itself. A quote in the middle of a bare word is an ordinary character.
    if (line[i] == '"') {
      std::size_t end = line.find('"', i + 1);
      if (end == std::string::npos) {
        error = "unclosed quote";
        return {};
      }
      word = line.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
    }
    words.push_back(word);
  }
  return words;
}

GameObject* ScriptRunner::target(const std::string& path, glm::vec2& aim) {
  // The aim point comes from the object's rectangle, so the layout is brought up to date before
  // anything is measured.
  engine_.layoutInterface();
  GameObject* object = engine_.world().findByPath(path);
  if (!object) {
    fail("no object at path \"" + path + "\"");
    return nullptr;
  }
  if (!object->activeInHierarchy()) {
    fail("\"" + path + "\" is inactive");
    return nullptr;
  }
  // A control shown this frame takes presses once it has started, a frame on:
  // no player can press it sooner, and the press would be lost.
  const auto& parts = object->components();
  if (std::any_of(parts.begin(), parts.end(), [](const auto& c) { return c->isActiveAndEnabled() && !c->hasStarted(); }))
    step(1);
  if (!Picking::aimPoint(*object, aim)) {
    fail("\"" + path + "\" has no rectangle or collider to aim at");
    return nullptr;
  }
  // Picks at the very spot the pointer will go to, so an object behind another fails here, naming
  // what covers it, and the press does not land on the wrong one.
  PickResult hit = Picking::pick(aim);
  if (!hit.object) {
    fail("nothing pickable at " + describe(aim) + " for \"" + path + "\"");
    return nullptr;
  }
  if (hit.object != object && !related(*hit.object, *object)) {
    fail("\"" + path + "\" is covered by \"" + hit.object->path() + "\" at " + describe(aim));
    return nullptr;
  }
  return object;
}

bool ScriptRunner::run(const std::string& rawLine) {
  std::string error;
  std::vector<std::string> words = split(rawLine, error);
  if (!error.empty()) return fail(error + " in: " + rawLine);
  // Blank lines and comments succeed without printing "ok", so a program that counts replies must
  // not wait for one.
  if (words.empty() || words[0][0] == '#') return true;
  // Screens finish their layout in their first frame; before it, aims and texts would be wrong.
  if (engine_.scheduler().frame() == 0) step(1);
  const std::string& cmd = words[0];
  // Counts the words after the command: a path with a space but no quotes makes two arguments, and
  // click refuses it. Branches call this before they touch words[1], which may not exist until it
  // has passed.
  auto needs = [&](std::size_t n) {
    if (words.size() == n + 1) return true;
    fail(cmd + " takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments"));
    return false;
  };
  auto refuse = [&](const std::string& text, const std::string& expected) {
    return fail(cmd + " needs " + expected + ", not \"" + text + "\"");
  };

  glm::vec2 aim;
  if (cmd == "wait") {
    double s = 0.0;
    if (!needs(1)) return false;
    // refuse() puts the parser's error text after "needs", so that text has to read as a
    // description of the value expected.
    if (!parseRealNumber(words[1], 0.0, kMaxWaitSeconds, s, error)) return refuse(words[1], error + " seconds");
    // Seconds of frames: a paused game's clock stands still.
    double end = engine_.frameClock() + s - 1e-9;
    while (engine_.frameClock() < end && !engine_.finished()) step(1);
  } else if (cmd == "frames") {
    std::int64_t n = 0;
    if (!needs(1)) return false;
    if (!parseWholeNumber(words[1], 0, kMaxFrames, n, error)) return refuse(words[1], error);
    step(static_cast<int>(n));
  } else if (cmd == "click" || cmd == "press" || cmd == "hover") {
    if (!needs(1) || !target(words[1], aim)) return false;
    pointer_.pointer = aim;
    if (cmd != "hover") {
      held_ = true;
      pressedThisFrame_ = true;
    }
    step(1);
    // A click takes two frames, the press in one and the release in the next. A plain press stops
    // after the first and leaves held_ set for later commands.
    if (cmd == "click") {
      held_ = false;
      releasedThisFrame_ = true;
      step(1);
    }
  } else if (cmd == "release") {
    if (!needs(0)) return false;
    if (!held_) return fail("release without a press");
    held_ = false;
    releasedThisFrame_ = true;
    step(1);
  } else if (cmd == "drag") {
    glm::vec2 to;
    if (!needs(2) || !target(words[1], aim)) return false;
    // The destination needs an aim point but is not tested for being covered. Both checks come
    // before the pointer is changed, so a bad path does not leave a drag half done.
    GameObject* destination = engine_.world().findByPath(words[2]);
    if (!destination) return fail("no object at path \"" + words[2] + "\"");
    if (!Picking::aimPoint(*destination, to)) return fail("\"" + words[2] + "\" has no rectangle or collider to aim at");
    pointer_.pointer = aim;
    held_ = true;
    pressedThisFrame_ = true;
    step(1);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
      // One move a frame, so the game sees a path and not a jump. From x = 0 to x = 120 the
      // pointer visits 10, 20 and so on; the twelfth move is exactly the destination.
      pointer_.pointer = glm::mix(aim, to, static_cast<float>(i) / steps);
      step(1);
    }
    held_ = false;
    releasedThisFrame_ = true;
    // A drop seen by the game in that frame is carried out at the next step.
    step(2);
  } else if (cmd == "key") {
    if (!needs(1)) return false;
    static const std::pair<const char*, Key> names[] = {{"Escape", Key::Escape}, {"Back", Key::Back}, {"F11", Key::F11}};
    // Names match exactly, case included, so "escape" is unknown.
    auto named = std::find_if(std::begin(names), std::end(names), [&](const auto& n) { return words[1] == n.first; });
    if (named == std::end(names)) return fail("unknown key \"" + words[1] + "\" (Escape, Back or F11)");
    keys_.push_back(named->second);
    step(1);
  } else if (cmd == "focus") {
    if (!needs(1)) return false;
    if (words[1] == "lost")
      focusLost_ = true;
    else if (words[1] == "gained")
      focusGained_ = true;
    else
      return fail("focus takes \"lost\" or \"gained\"");
    step(1);
  } else if (cmd == "texts") {
    if (!needs(0)) return false;
    texts();
  } else if (cmd == "state") {
    if (!needs(0)) return false;
    state();
  } else if (cmd == "list") {
    if (!needs(0)) return false;
    list();
  } else if (cmd == "screenshot") {
    if (!needs(1)) return false;
    Renderer* renderer = engine_.renderer();
    if (!renderer) return fail("this run has no renderer");
    if (!renderer->screenshot(words[1], error)) return fail(error);
  } else if (cmd == "quit") {
    if (!needs(0)) return false;
    // quit_ tells the owner of this runner through quitRequested(), and Application::quit() tells
    // the engine; "ok" still follows after the frame.
    quit_ = true;
    Application::quit();
    step(1);
  } else {
    return fail("unknown command \"" + cmd + "\"");
  }
  // Reached only by commands that did not fail. The flush matters when another program waits for
  // the reply through a pipe before it sends the next line.
  out_ << "ok\n";
  out_.flush();
  return true;
}

void ScriptRunner::texts() {
  World& world = engine_.world();
  for (Text* text : world.findObjectsOfType<Text>()) {
    if (!text->enabled() || text->text.empty() || text->color.a <= 0.0f) continue;
    auto* rect = text->rectTransform();
    if (!rect) continue;
    // Text on a world-space canvas is tested as one projected point, which must lie in front of
    // the camera (z above 0). Text on other canvases is tested by its whole screen rectangle.
    if (worldCanvas(text->gameObject())) {
      Camera* camera = Camera::main();
      if (!camera) continue;
      glm::vec3 s = camera->worldToScreenPoint(rect->position());
      if (s.z <= 0 || !visibleOnScreen(glm::vec2(s), glm::vec2(s) + 1.0f)) continue;
    } else {
      glm::vec2 min, max;
      rect->screenRect(min, max);
      if (!visibleOnScreen(min, max)) continue;
    }
    out_ << nlohmann::json{{"path", text->gameObject().path()}, {"text", shownText(text->text)}}.dump() << "\n";
  }
  Camera* camera = Camera::main();
  for (TextMesh* text : world.findObjectsOfType<TextMesh>()) {
    // Without a main camera no mesh can be placed on the screen, so none is printed.
    if (!text->enabled() || text->text.empty() || !camera) continue;
    glm::vec3 s = camera->worldToScreenPoint(text->transform().position());
    if (s.z <= 0 || !visibleOnScreen(glm::vec2(s), glm::vec2(s) + 1.0f)) continue;
    out_ << nlohmann::json{{"path", text->gameObject().path()}, {"text", shownText(text->text)}}.dump() << "\n";
  }
}

void ScriptRunner::state() {
  nlohmann::json state = nlohmann::json::object();
  // Written before the sources run, so a source that sets "scene" or "quality" replaces the value
  // given here.
  state["scene"] = engine_.scenes().activeScene();
  // A run without a renderer reports the Low quality.
  state["quality"] = qualityName(engine_.renderer() ? engine_.renderer()->quality() : Quality::Low);
  // StateSource does not derive from Component, so the cast across picks out the components that
  // implement both.
  for (Component* c : engine_.world().findObjectsOfType<Component>())
    if (auto* source = dynamic_cast<StateSource*>(c)) source->writeState(state);
  out_ << state.dump() << "\n";
}

void ScriptRunner::list() {
  auto print = [&](GameObject& object, bool ui, glm::vec2 at) {
    nlohmann::json line{{"path", object.path()}, {"kind", ui ? "ui" : "collider"}, {"screen", {std::lround(at.x), std::lround(at.y)}}};
    glm::vec2 min, max;
    if (Picking::screenBounds(object, min, max)) {
      // The rectangle is printed as x, y, width, height: corners (10, 20) and (110, 60) give [10,
      // 20, 100, 40].
      const glm::vec2 size = max - min;
      line["rect"] = {std::lround(min.x), std::lround(min.y), std::lround(size.x), std::lround(size.y)};
    }
    if (auto* button = object.getComponent<Button>()) line["text"] = button->label();
    out_ << line.dump() << "\n";
  };
  Picking::forEachTarget(print);
  // An object whose collider is off is still reached through the one around it
  // (a piece held in an offer slot), and hover and click accept it.
  for (Collider* collider : engine_.world().findObjectsOfType<Collider>()) {
    GameObject& object = collider->gameObject();
    glm::vec2 at;
    if (collider->enabled() || !object.activeInHierarchy() || !Picking::aimPoint(object, at)) continue;
    if (!visibleOnScreen(at, at + 1.0f)) continue;
    PickResult hit = Picking::pick(at);
    // Only a hit on a relative counts here, by the same related() test that target() applies, so a
    // path is printed when a click on it would be accepted.
    if (hit.object && hit.object != &object && related(*hit.object, object)) print(object, false, at);
  }
}

}  // namespace engine
