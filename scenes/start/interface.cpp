#include "services/scene_loading/login_ctr.h"
#include "scenes/shared_sounds.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "scenes/aspect_layout.h"
#include "scenes/control_look.h"
#include "scenes/interface_kit.h"
#include "scenes/overlay/records_label.h"
#include "scenes/start/fade_at_high.h"
#include "scenes/start/press_click.h"
#include "scenes/start/start_parts.h"
#include "services/settings/game_settings.h"

namespace Ormund::start_scene {

namespace {

// Anchors are fractions of the parent, with y counted up from the bottom.
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kButtonSize{520.0f, 150.0f};
constexpr engine::TextAlign kMiddle = engine::TextAlign::MiddleCenter;
const glm::vec4 kGold = Rgb(0xf0c66b);
const glm::vec4 kParchment = Rgb(0xe8d5b0);

// A framed control with a title and a line under it; the frame takes the
// presses, the layout places it.
engine::Button& GameButton(const std::string& name, engine::Transform& parent, const std::string& title,
                           const std::string& subtitle, glm::vec4 face, engine::AudioSource& sounds) {
  engine::GameObject& object = UiBox(name, parent, kBottom, kCentre, {0.0f, 0.0f}, kButtonSize);
  engine::Image& edge = AddImage(object, Rgb(0xb08a4a), Pointer::Blocks);
  engine::Image& fill = UiImage("Face", object.transform(), kCentre, kCentre, {0.0f, 0.0f},
                                kButtonSize - glm::vec2(8.0f), face, Pointer::PassesThrough);
  engine::Text& label = UiText("Label", object.transform(), kCentre, kCentre, {0.0f, 22.0f}, {500.0f, 64.0f}, title,
                               TypeScale::kHeading, kParchment, kMiddle);
  UiText("Subtitle", object.transform(), kCentre, kCentre, {0.0f, -36.0f}, {500.0f, 34.0f}, subtitle, TypeScale::kBody,
         Rgb(0xc9a27a), kMiddle);
  auto& button = object.addComponent<engine::Button>();
  button.targetGraphic = &fill;
  button.highlightedTint = {1.35f, 1.3f, 1.25f, 1.0f};
  button.pressedTint = {0.6f, 0.6f, 0.6f, 1.0f};
  auto& look = object.addComponent<ControlLook>();
  look.button = button;
  look.caption = label;
  look.edge.emplace_back(edge);
  auto& click = object.addComponent<PressClick>();
  click.source = &sounds;
  click.clip = sharedSounds().click;
  return button;
}

// How much of the band is dark `along` the way from its dark end (0 to 1), eased.
float Cover(float along) { return 1.0f - along * along * (3.0f - 2.0f * along); }

// Dark at one end, clear at the other: rows from the top.
engine::SpritePtr Fade(bool darkAtTop) {
  static engine::SpritePtr made[2];
  engine::SpritePtr& sprite = made[darkAtTop ? 1 : 0];
  if (sprite) return sprite;
  sprite = std::make_shared<engine::Sprite>();
  sprite->name = darkAtTop ? "Fade Down" : "Fade Up";
  sprite->width = 1;
  sprite->height = 64;
  for (int y = 0; y < sprite->height; ++y) {
    const float along = (float(y) + 0.5f) / float(sprite->height);
    const float t = darkAtTop ? along : 1.0f - along;
    sprite->pixels.insert(sprite->pixels.end(), {255, 255, 255, std::uint8_t(std::lround(255.0f * Cover(t)))});
  }
  return sprite;
}

// Shade behind the title and the controls that fades into the room, so the
// texts read over the table and no edge cuts across it.
engine::RectTransform& Band(const std::string& name, engine::Transform& canvas, float edge, float height) {
  engine::Image& band = UiImage(name, canvas, {0.5f, edge}, {0.5f, edge}, {0.0f, 0.0f}, {0.0f, height},
                                Rgb(0x0b0705, 0.82f), Pointer::PassesThrough);
  band.sprite = Fade(edge > 0.5f);
  // At the low level: the fade's mean cover in each quarter, the clear last one left out.
  auto& steps = band.gameObject().addComponent<FadeAtHigh>();
  steps.fade = band;
  constexpr int kSteps = 4;
  auto rise = [](float a) { return a * a * a - 0.5f * a * a * a * a; };  // the integral of 1 - Cover
  for (int i = 0; i + 1 < kSteps; ++i) {
    const float from = float(i) / kSteps, to = float(i + 1) / kSteps;
    const float cover = 1.0f - (rise(to) - rise(from)) * kSteps;
    const glm::vec2 low{0.0f, edge > 0.5f ? 1.0f - to : from}, high{1.0f, edge > 0.5f ? 1.0f - from : to};
    engine::GameObject& step = UiSpan("Step", band.transform(), low, high, {0.0f, 0.0f}, {0.0f, 0.0f});
    engine::Image& plain = AddImage(step, Rgb(0x0b0705, 0.82f * cover), Pointer::PassesThrough);
    plain.setEnabled(false);
    steps.steps.emplace_back(plain);
  }
  engine::RectTransform& rect = Rect(band.gameObject());
  rect.anchorMin = {0.0f, edge};
  rect.anchorMax = {1.0f, edge};
  return rect;
}

}  // namespace

void BuildInterface(engine::Camera& camera) {
  engine::World& world = engine::World::current();
  auto& sounds = world.createObject("Sounds");
  auto& music = sounds.addComponent<engine::AudioSource>();
  music.clip = sharedSounds().tableMusic;
  music.loop = true;
  music.music = true;
  music.volume = 0.3f;
  music.playOnAwake = true;
  auto& effects = sounds.addComponent<engine::AudioSource>();

  AspectLayout& layout = ScreenCanvas();
  BuildFraming(layout, camera);
  engine::GameObject& canvas = layout.gameObject();
  engine::Transform& root = canvas.transform();
  Band("TitleBand", root, 1.0f, 290.0f);
  engine::RectTransform& controlBand = Band("ControlBand", root, 0.0f, 330.0f);
  UiText("Title", root, kTop, kCentre, {0.0f, -92.0f}, {900.0f, 130.0f}, "ormund", 112.0f, kGold, kMiddle);
  UiText("Tagline", root, kTop, kCentre, {0.0f, -172.0f}, {1000.0f, 36.0f}, "two games for one table, by candlelight",
         TypeScale::kBody, Rgb(0xc9a27a), kMiddle);
  // Above the controls: the line under each control is its game's records.
  engine::Text& hint = UiText("Hint", root, kBottom, kCentre, {0.0f, 232.0f}, {700.0f, 30.0f},
                              "tap the monster to see it move", TypeScale::kBody, Rgb(0xc9a27a, 0.8f), kMiddle);

  auto& login = canvas.addComponent<LoginCtr>();
  engine::Button& start =
      GameButton("StartButton", root, "开始游戏", "法器棋盘 · 神瓮与灵力", Rgb(0x6e2418), effects);
  start.onClick.addPersistentListener(login, &LoginCtr::StartGane);
  // It asks how to play first (the way chooser wires it).
  engine::Button& autoBattler =
      GameButton("AutoBattlerButton", root, "Auto-Battler", "shop, bench and an 8 × 8 board", Rgb(0x24424a), effects);
  AddRecordsLabel(start.transform(), RecordsLabel::Game::Board, {0.0f, -92.0f}, {600.0f, 30.0f}, TypeScale::kBody);
  const bool ladder = services::GameSettings::current().battleWay == services::BattleWay::Ladder;
  AddRecordsLabel(autoBattler.transform(), ladder ? RecordsLabel::Game::Ladder : RecordsLabel::Game::Battle,
                  {0.0f, -92.0f}, {600.0f, 30.0f}, TypeScale::kBody);
  BuildRunControls(layout, root, start, autoBattler, effects);

  // On a tall screen the controls stack above each other on a taller band.
  Rect(start.gameObject()).setAnchoredPosition({-280.0f, 140.0f});
  Rect(autoBattler.gameObject()).setAnchoredPosition({280.0f, 140.0f});
  layout.addTall(Rect(start.gameObject()), {0.0f, 340.0f}, kButtonSize);
  layout.addTall(Rect(autoBattler.gameObject()), {0.0f, 140.0f}, kButtonSize);
  layout.addTall(controlBand, {0.0f, 0.0f}, {0.0f, 560.0f});
  // Above the row of today's challenges.
  layout.addTall(Rect(hint.gameObject()), {0.0f, 540.0f}, {700.0f, 30.0f});
}

}  // namespace Ormund::start_scene
