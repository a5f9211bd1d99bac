#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "scenes/aspect_layout.h"
#include "scenes/interface_kit.h"
#include "scenes/runs/run_controls.h"
#include "scenes/runs/runs.h"
#include "scenes/shared_sounds.h"
#include "scenes/start/press_click.h"
#include "scenes/start/start_parts.h"

namespace Ormund::start_scene {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
const glm::vec4 kParchment = Rgb(0xe8d5b0);
const glm::vec4 kGilt = Rgb(0xb08a4a);

engine::Text& AddText(engine::GameObject& object, float size, glm::vec4 colour) {
  auto& text = object.addComponent<engine::Text>();
  text.fontSize = size;
  text.color = colour;
  text.alignment = engine::TextAlign::MiddleCenter;
  return text;
}

// The board game is reached through the loading screen, as its start control does.
void openGame(const std::string& game) {
  if (game == runs::kBoardGame)
    engine::Scenes::current().loadAsync(1);
  else
    engine::Scenes::current().load(game);
}

// A small framed control with a title and a line under it; its parts follow its size.
engine::Button& SmallControl(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size, glm::vec4 face, engine::Text*& title, engine::Text*& line,
                             engine::AudioSource& sounds) {
  engine::GameObject& object = UiBox(name, parent, anchor, kCentre, position, size);
  AddImage(object, kGilt, Pointer::Blocks);
  engine::Image& fill =
      AddImage(UiSpan("Face", object.transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {3.0f, 3.0f}, {-3.0f, -3.0f}), face,
               Pointer::PassesThrough);
  engine::Transform& t = object.transform();
  title = &AddText(UiSpan("Label", t, {0.0f, 0.45f}, {1.0f, 1.0f}, {6.0f, 0.0f}, {-6.0f, -2.0f}),
                   std::max(TypeScale::kBody, size.y * 0.36f), kParchment);
  line = &AddText(UiSpan("Line", t, {0.0f, 0.0f}, {1.0f, 0.45f}, {6.0f, 4.0f}, {-6.0f, 0.0f}), TypeScale::kBody,
                  Rgb(0xc9a27a));
  auto& button = object.addComponent<engine::Button>();
  button.targetGraphic = &fill;
  auto& click = object.addComponent<PressClick>();
  click.source = &sounds;
  click.clip = sharedSounds().click;
  return button;
}

// On a tall screen none of a small control's texts is under 24 px.
void TallTexts(AspectLayout& layout, engine::Text& title, engine::Text& line, glm::vec2 size) {
  layout.addTallFont(title, std::max(28.0f, size.y * 0.34f));
  layout.addTallFont(line, TypeScale::kBody);
}

// Today's challenge of a game: a tab on its control's outer top corner, or on
// a tall screen, where the controls stack, one of a row above them both.
void DailyTab(AspectLayout& layout, engine::Button& game, const std::string& scene, bool left, glm::vec2 tallCentre,
              glm::vec4 face, engine::AudioSource& sounds) {
  engine::Text* title = nullptr;
  engine::Text* line = nullptr;
  // A finger tall on a phone either way up.
  const glm::vec2 size{300.0f, 90.0f}, tall{330.0f, 90.0f};
  const float side = left ? 1.0f : -1.0f;
  engine::Button& tab = SmallControl("DailyButton", game.transform(), {left ? 0.0f : 1.0f, 1.0f},
                                     {side * (size.x / 2.0f + 8.0f), 16.0f}, size, face, title, line, sounds);
  layout.addTall(Rect(tab.gameObject()), tallCentre, tall);
  TallTexts(layout, *title, *line, tall);
  title->text = scene == runs::kBoardGame ? "每日挑战" : "Daily challenge";
  auto& daily = tab.gameObject().addComponent<DailyChallenge>();
  daily.game = scene;
  daily.line = line;
  daily.open = openGame;
  tab.onClick.addPersistentListener(daily, &DailyChallenge::press);
}

}  // namespace

void BuildRunControls(AspectLayout& layout, engine::Transform& root, engine::Button& boardGame,
                      engine::Button& battle, engine::AudioSource& sounds) {
  // Tall: the game controls stand centred one above the other, 520 wide and
  // 150 high, the board game's at 340 and the auto-battler's at 140.
  DailyTab(layout, boardGame, runs::kBoardGame, true, {88.0f, 48.0f}, Rgb(0x4e1a12), sounds);
  DailyTab(layout, battle, runs::kBattleGame, false, {-88.0f, 248.0f}, Rgb(0x1a3036), sounds);

  // Top left, across from the settings: what was left in play.
  engine::Text* title = nullptr;
  engine::Text* detail = nullptr;
  engine::Button& again = SmallControl("ContinueButton", root, {0.0f, 1.0f}, {180.0f, -60.0f}, {320.0f, 96.0f},
                                       Rgb(0x5a3a12), title, detail, sounds);
  layout.addTall(Rect(again.gameObject()), {0.0f, 1.0f}, {200.0f, -270.0f}, {360.0f, 110.0f});
  TallTexts(layout, *title, *detail, {360.0f, 110.0f});
  engine::Text& refusal = UiText("RefusedRun", root, {0.0f, 1.0f}, kCentre, {330.0f, -140.0f}, {620.0f, 64.0f}, "",
                                 TypeScale::kBody, Rgb(0xff9a80), engine::TextAlign::MiddleLeft);
  // Tall: in the place of the run it stands for, clear of the settings and the history.
  layout.addTall(Rect(refusal.gameObject()), {0.0f, 1.0f}, {250.0f, -270.0f}, {460.0f, 110.0f});
  layout.addTallFont(refusal, TypeScale::kBody);
  auto& offer = root.gameObject().addComponent<ContinueRun>();
  offer.control = again.gameObject();
  offer.title = title;
  offer.detail = detail;
  offer.refusal = refusal;
  offer.open = openGame;
  again.onClick.addPersistentListener(offer, &ContinueRun::press);
}

}  // namespace Ormund::start_scene
