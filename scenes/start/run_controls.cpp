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
constexpr engine::TextAlign kMiddle = engine::TextAlign::MiddleCenter;
const glm::vec4 kParchment = Rgb(0xe8d5b0);
const glm::vec4 kGilt = Rgb(0xb08a4a);

// The board game is reached through the loading screen, as its start control does.
void openGame(const std::string& game) {
  if (game == runs::kBoardGame)
    engine::Scenes::current().loadAsync(1);
  else
    engine::Scenes::current().load(game);
}

// A small framed control with a title and a line under it.
engine::Button& SmallControl(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size, glm::vec4 face, engine::Text*& title, engine::Text*& line,
                             engine::AudioSource& sounds) {
  engine::GameObject& object = UiBox(name, parent, anchor, kCentre, position, size);
  AddImage(object, kGilt, Pointer::Blocks);
  engine::Image& fill =
      UiImage("Face", object.transform(), kCentre, kCentre, {0.0f, 0.0f}, size - glm::vec2(6.0f), face, Pointer::PassesThrough);
  title = &UiText("Label", object.transform(), kCentre, kCentre, {0.0f, size.y * 0.17f}, {size.x - 12.0f, size.y * 0.5f},
                  "", size.y * 0.36f, kParchment, kMiddle);
  line = &UiText("Line", object.transform(), kCentre, kCentre, {0.0f, -size.y * 0.24f}, {size.x - 12.0f, size.y * 0.36f},
                 "", size.y * 0.25f, Rgb(0xc9a27a), kMiddle);
  auto& button = object.addComponent<engine::Button>();
  button.targetGraphic = &fill;
  auto& click = object.addComponent<PressClick>();
  click.source = &sounds;
  click.clip = sharedSounds().click;
  return button;
}

// Today's challenge of a game, a tab on its control's outer top corner.
void DailyTab(engine::Button& game, const std::string& scene, bool left, glm::vec4 face, engine::AudioSource& sounds) {
  engine::Text* title = nullptr;
  engine::Text* line = nullptr;
  const glm::vec2 size{250.0f, 62.0f};
  engine::Button& tab = SmallControl("DailyButton", game.transform(), {left ? 0.0f : 1.0f, 1.0f},
                                     {(left ? 1.0f : -1.0f) * (size.x / 2.0f + 8.0f), 16.0f}, size, face, title, line, sounds);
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
  DailyTab(boardGame, runs::kBoardGame, true, Rgb(0x4e1a12), sounds);
  DailyTab(battle, runs::kBattleGame, false, Rgb(0x1a3036), sounds);

  // Top left, across from the settings: what was left in play.
  engine::Text* title = nullptr;
  engine::Text* detail = nullptr;
  engine::Button& again = SmallControl("ContinueButton", root, {0.0f, 1.0f}, {180.0f, -60.0f}, {320.0f, 96.0f},
                                       Rgb(0x5a3a12), title, detail, sounds);
  layout.addTall(Rect(again.gameObject()), {0.0f, 1.0f}, {180.0f, -270.0f}, {320.0f, 96.0f});
  engine::Text& refusal = UiText("RefusedRun", root, {0.0f, 1.0f}, kCentre, {330.0f, -140.0f}, {620.0f, 64.0f}, "", 22.0f,
                                 Rgb(0xff9a80), engine::TextAlign::MiddleLeft);
  layout.addTall(Rect(refusal.gameObject()), {0.0f, 1.0f}, {360.0f, -350.0f}, {680.0f, 64.0f});
  auto& offer = root.gameObject().addComponent<ContinueRun>();
  offer.control = again.gameObject();
  offer.title = title;
  offer.detail = detail;
  offer.refusal = refusal;
  offer.open = openGame;
  again.onClick.addPersistentListener(offer, &ContinueRun::press);
}

}  // namespace Ormund::start_scene
