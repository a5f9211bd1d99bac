#include "board_game/life_attributes.h"
#include "board_game/ui_show.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "scenes/main/main_parts.h"
#include "scenes/main/spirit_flight.h"
#include "scenes/start/aspect_layout.h"

namespace Ormund::main_scene {

namespace {

engine::RectTransform& rect(engine::GameObject& object) { return static_cast<engine::RectTransform&>(object.transform()); }

engine::GameObject& place(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size) {
  engine::GameObject& object = engine::World::current().createUIObject(name, &parent);
  auto& r = rect(object);
  r.anchorMin = r.anchorMax = r.pivot = anchor;
  r.setAnchoredPosition(position);
  r.sizeDelta = size;
  return object;
}

engine::Text& label(const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size, float fontSize, engine::TextAlign align, const std::string& text = "") {
  auto& t = place(name, parent, anchor, position, size).addComponent<engine::Text>();
  t.fontSize = fontSize;
  t.alignment = align;
  t.text = text;
  return t;
}

engine::Image& image(engine::GameObject& object, glm::vec4 color, bool blocksPointer) {
  auto& i = object.addComponent<engine::Image>();
  i.color = color;
  i.raycastTarget = blocksPointer;
  return i;
}

// A full-screen panel that keeps the pointer off the table while it is shown.
engine::GameObject& panel(const std::string& name, engine::Transform& canvas, glm::vec4 shade) {
  engine::GameObject& object = engine::World::current().createUIObject(name, &canvas);
  rect(object).stretch();
  image(object, shade, true);
  return object;
}

template <class T>
engine::Button& button(const std::string& name, engine::Transform& parent, glm::vec2 position, const std::string& text,
                       T& target, void (T::*method)()) {
  engine::GameObject& object = place(name, parent, {0.5f, 0.5f}, position, {240.0f, 64.0f});
  auto& face = image(object, Rgb(0x8a3a2a), true);
  auto& b = object.addComponent<engine::Button>();
  b.targetGraphic = face;
  b.onClick.addPersistentListener(target, method);
  engine::Text& caption = label("Label", object.transform(), {0.5f, 0.5f}, {0, 0}, {240.0f, 64.0f}, 30.0f,
                                engine::TextAlign::MiddleCenter, text);
  caption.color = Rgb(0xfff0d0);
  return b;
}

}  // namespace

engine::GameObject& BuildInterface(engine::Camera& camera, engine::TextMesh& powerNumber,
                                   const std::vector<Level_Info>& tiers) {
  engine::World& world = engine::World::current();
  engine::GameObject& canvasObject = world.createUIObject("Canvas");
  auto& layout = canvasObject.addComponent<AspectLayout>();
  layout.canvas = canvasObject.addComponent<engine::Canvas>();
  layout.camera = camera;
  layout.verticalFov = camera.fieldOfView;
  layout.minHorizontalFov = Layout::kTallHorizontalFov;
  layout.posesCamera = true;
  layout.wideView = {Layout::kCameraPosition, Layout::kCameraTarget};
  layout.tallView = {Layout::kTallCameraPosition, Layout::kTallCameraTarget};
  // On a phone the texts keep their size: the two boxes stack at the top and
  // the description runs the full width under them.
  auto tallAt = [&](engine::GameObject& object, glm::vec2 at, glm::vec2 size) {
    auto& r = rect(object);
    layout.placements.push_back({r, r.anchoredPosition(), r.sizeDelta, at, size});
  };
  engine::Transform& canvas = canvasObject.transform();

  engine::GameObject& display = world.createObject("Display");
  auto& show = display.addComponent<UIShow>();
  show.UIShow_Text = powerNumber;

  // The year, the difficulty, the goal and the enemy's demand, top left.
  engine::GameObject& info = place("Info", canvas, {0.0f, 1.0f}, {16.0f, -16.0f}, {430.0f, 200.0f});
  image(info, {0.05f, 0.03f, 0.06f, 0.55f}, false);
  const glm::vec2 row{410.0f, 40.0f};
  auto line = [&](const char* name, int i, float size) -> engine::Text& {
    return label(name, info.transform(), {0.0f, 1.0f}, {12.0f, -8.0f - 46.0f * float(i)}, row, size, engine::TextAlign::MiddleLeft);
  };
  show.NumberrRound_Text = line("Year", 0, 34.0f);
  show.Diffecult_text = line("Difficulty", 1, 26.0f);
  show.TaskDesc = line("Goal", 2, 26.0f);
  show.AttackDesc = line("Demand", 3, 26.0f);
  show.AttackDesc->color = Rgb(0xff9a80);
  tallAt(info, {16.0f, -16.0f}, {400.0f, 200.0f});

  // The player's power and cultivation tier.
  engine::GameObject& player = world.createObject("Player");
  auto& attributes = player.addComponent<PlayerAttributes>();
  attributes.AllLevel_Info = tiers;
  attributes.MaxHp = 1 << 30;
  engine::Text& tier = label("Level", canvas, {0.5f, 1.0f}, {0.0f, -16.0f}, {360.0f, 48.0f}, 36.0f,
                             engine::TextAlign::MiddleCenter);
  tier.color = Rgb(0xffe08a);
  attributes.Level_Text = tier;
  tallAt(tier.gameObject(), {205.0f, -40.0f}, {250.0f, 48.0f});
  attributes.ChangeBloodEvent.addPersistentListener(attributes, &PlayerAttributes::ShowLevel);
  attributes.ChangeBloodEvent.addPersistentListener(attributes, &PlayerAttributes::Vector);
  attributes.DiedEvent.addPersistentListener(show, &UIShow::GameOver);
  auto& flight = player.addComponent<SpiritFlight>();
  attributes.IncreaseBloodEvent.addPersistentListener(flight, &SpiritFlight::Fly);

  // The description area every hover writes into, top right.
  // Wide enough for the bell's line, so its closing 。 does not wrap alone.
  engine::GameObject& descBox = place("DescBox", canvas, {1.0f, 1.0f}, {-16.0f, -16.0f}, {400.0f, 250.0f});
  image(descBox, {0.05f, 0.03f, 0.06f, 0.55f}, false);
  show.Desc = label("Desc", descBox.transform(), {0.5f, 0.5f}, {0, 0}, {376.0f, 230.0f}, 24.0f,
                    engine::TextAlign::UpperLeft);
  tallAt(descBox, {-16.0f, -228.0f}, {688.0f, 130.0f});
  tallAt(show.Desc->gameObject(), {0.0f, 0.0f}, {664.0f, 114.0f});

  // Title.
  engine::GameObject& mainPanel = panel("MainPanel", canvas, {0.02f, 0.01f, 0.03f, 0.88f});
  label("Title", mainPanel.transform(), {0.5f, 0.5f}, {0, 150}, {900, 120}, 84.0f, engine::TextAlign::MiddleCenter, "神瓮法阵")
      .color = Rgb(0xffd070);
  label("Hint", mainPanel.transform(), {0.5f, 0.5f}, {0, 40}, {1000, 80}, 26.0f, engine::TextAlign::MiddleCenter,
        "从神瓮抽取法器，布于阵眼，敲响仙铃度过一年")
      .color = Rgb(0xd8c8b0);
  button("StartButton", mainPanel.transform(), {0, -90}, "开始", show, &UIShow::StartGame);
  show.MainPanel = mainPanel;

  // Game over.
  engine::GameObject& overPanel = panel("GameOverPanel", canvas, {0.12f, 0.0f, 0.02f, 0.85f});
  label("Title", overPanel.transform(), {0.5f, 0.5f}, {0, 140}, {900, 110}, 72.0f, engine::TextAlign::MiddleCenter, "灵力耗尽")
      .color = Rgb(0xff7060);
  button("RestartButton", overPanel.transform(), {-150, -60}, "再来一局", show, &UIShow::ResetGame);
  button("TitleButton", overPanel.transform(), {150, -60}, "返回", show, &UIShow::Btn_Con);
  overPanel.setActive(false);
  show.GameOverPanel = overPanel;

  // Victory.
  engine::GameObject& winPanel = panel("VictoryPanel", canvas, {0.02f, 0.06f, 0.1f, 0.8f});
  label("Title", winPanel.transform(), {0.5f, 0.5f}, {0, 150}, {900, 110}, 72.0f, engine::TextAlign::MiddleCenter, "功德圆满")
      .color = Rgb(0xffe08a);
  engine::Text& unlocked =
      label("Unlocked", winPanel.transform(), {0.5f, 0.5f}, {0, 50}, {600, 60}, 40.0f, engine::TextAlign::MiddleCenter);
  unlocked.color = Rgb(0xa0f0ff);
  show.UnckDiffecult_text = unlocked;
  auto& onward = winPanel.addComponent<VictoryContinue>();
  button("ContinueButton", winPanel.transform(), {0, -70}, "继续", onward, &VictoryContinue::NextRun);
  winPanel.setActive(false);
  show.VectoryPanel = winPanel;

  // Light rising from the table on victory.
  engine::GameObject& glory = world.createObject("VictoryGlow");
  glory.transform().setPosition(Layout::kPowerNumber);
  auto& rays = glory.addComponent<engine::ParticleSystem>();
  rays.rateOverTime = 60.0f;
  rays.startSpeed = 2.5f;
  rays.startLifetime = 1.4f;
  rays.startSize = 0.1f;
  rays.coneAngle = 40.0f;
  rays.startColor = {1.0f, 0.9f, 0.5f, 1.0f};
  rays.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
  glory.setActive(false);
  show.DiedEffect = glory;
  return player;
}

}  // namespace Ormund::main_scene
