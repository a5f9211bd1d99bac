#pragma once
// The first-run help: a few short steps, each pointing at a control. It opens
// by itself the first time a game is ready for it, can be skipped, is
// remembered in the preference store and can be opened again from the pause menu.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Ormund {

class GameOverlay;

class HelpSteps : public engine::Component {
  ENGINE_COMPONENT(HelpSteps)
 public:
  struct Step {
    std::string text;
    std::string target;  // path of what the step points at; empty: nothing
  };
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
  void visitRefs(engine::RefVisitor& v) override { v(overlay)(canvas)(panel)(text)(counter)(nextLabel)(marker)(target_)(camera_); }

 private:
  void showStep();
  void finish();
  void pointAtTarget();
  static constexpr float kAimEvery = 0.25f;
  int step_ = 0;
  engine::Ref<engine::GameObject> target_;  // what the step points at, found once
  engine::Ref<engine::Camera> camera_;
  float aimedAgo_ = 0.0f;
  glm::vec2 aimedScreen_{0.0f};
};

}  // namespace Ormund
