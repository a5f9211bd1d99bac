#pragma once
// The first-run help: a few short steps, each framing what it names. It opens
// by itself the first time a game is ready for it, can be skipped, is
// remembered in the preference store and can be opened again from the pause
// menu. A step that asks the player to do something goes on once they have.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Ormund {

class GameOverlay;

class HelpSteps : public engine::Component {
  ENGINE_COMPONENT(HelpSteps)
 public:
  // What a step frames, looked up each time it aims: the things move, come and go.
  using Marks = std::function<std::vector<engine::GameObject*>()>;
  struct Step {
    std::string text;
    Marks marks;
    // For a step that asks for an action: made as the step shows, it tells
    // when the player has done it since.
    std::function<std::function<bool()>()> watch;
  };
  // The objects at these paths; the children of `parent` whose names start with `prefix`.
  static Marks at(std::vector<std::string> paths);
  static Marks childrenOf(std::string parent, std::string prefix);

  std::vector<Step> steps;
  std::string seenKey;
  std::function<bool()> ready;
  engine::Ref<GameOverlay> overlay;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> text, counter, nextLabel;
  engine::Ref<engine::RectTransform> marker;

  bool seen() const;
  int step() const { return step_; }
  void open();
  void next();
  void skip();
  // Put away for a moment (the pause menu opened); the steps stay unseen.
  void hide();

  void update() override;
  bool onlyLooks() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(overlay)(canvas)(panel)(text)(counter)(nextLabel)(marker); }

 private:
  void showStep();
  void finish();
  void pointAtTarget();
  // The step's text in the player's language, with "tap" for a finger and "click" for a mouse.
  std::string wording() const;
  static constexpr float kAimEvery = 0.25f;
  int step_ = 0;
  std::function<bool()> done_;
  float aimedAgo_ = 0.0f;
  glm::vec2 aimedScreen_{0.0f};
  bool touch_ = false;
};

}  // namespace Ormund
