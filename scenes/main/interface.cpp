#include <functional>

#include "board_game/board_moves.h"
#include "board_game/life_attributes.h"
#include "board_game/ui_show.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "scenes/aspect_layout.h"
#include "scenes/hud_icons.h"
#include "scenes/interface_kit.h"
#include "scenes/main/main_parts.h"
#include "scenes/overlay/game_overlay.h"
#include "scenes/charts/run_charts.h"
#include "scenes/main/run_summary.h"
#include "scenes/main/shown_with_text.h"
#include "scenes/main/spirit_flight.h"

namespace Ormund::main_scene {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
const glm::vec4 kWhite{1.0f};

engine::Button& button(const std::string& name, engine::Transform& parent, glm::vec2 position, const std::string& text,
                       std::function<void()> pressed) {
  engine::Button& b = UiButton(name, parent, kCentre, kCentre, position, Cards::kButton, Rgb(0x8a3a2a), text,
                               TypeScale::kHeading, Rgb(0xfff0d0));
  b.onClick.addListener(std::move(pressed));
  return b;
}

engine::Button& button(const std::string& name, engine::Transform& parent, glm::vec2 position, const std::string& text,
                       BoardMove move) {
  return button(name, parent, position, text, [move] { makeBoardMove(move); });
}

// A point on a card, `down` from its top edge.
glm::vec2 onCard(float x, float down) { return {x, Cards::kTop - down}; }

// A centred line of a card, `down` from its top edge.
engine::Text& centredText(const std::string& name, engine::GameObject& panel, float down, glm::vec2 size,
                          float fontSize, const std::string& text, glm::vec4 color) {
  return UiText(name, panel.transform(), kCentre, kCentre, onCard(0.0f, down), size, text, fontSize, color,
                engine::TextAlign::MiddleCenter);
}

// A screen that keeps the pointer off the table while it shows, with its
// contents on a framed card `height` tall; the table stays in view around it.
engine::GameObject& cardScreen(const std::string& name, engine::Transform& canvas, float height, float titleBand) {
  engine::GameObject& screen = UiPanel(name, canvas, glm::vec4(0.0f), Pointer::Blocks).gameObject();
  UiFramedPanel("Card", screen.transform(), kCentre, kTop, {0.0f, Cards::kTop}, {Cards::kWidth, height},
                Pointer::PassesThrough, titleBand);
  return screen;
}

// A place on an end card, on a wide and on a tall screen: `down` from the card's top edge.
void onEndCard(AspectLayout& layout, engine::Component& part, float x, float down, glm::vec2 size, float tallX,
               float tallDown, glm::vec2 tallSize) {
  engine::RectTransform& rect = Rect(part.gameObject());
  rect.setAnchoredPosition({x, Cards::kTop - down});
  rect.sizeDelta = size;
  layout.addTall(rect, {tallX, Cards::kTallTop - tallDown}, tallSize);
}

// An end card: wide enough for the run's chart beside its lines, and taller on a phone.
engine::GameObject& endCard(const std::string& name, engine::Transform& canvas, AspectLayout& layout,
                            const std::string& title, glm::vec4 colour) {
  engine::GameObject& screen = cardScreen(name, canvas, Cards::kEndHeight, Cards::kBand);
  engine::Image& card = *screen.transform().find("Card")->gameObject().getComponent<engine::Image>();
  onEndCard(layout, card, 0.0f, 0.0f, {Cards::kEndWidth, Cards::kEndHeight}, 0.0f, 0.0f,
            {Cards::kTallWidth, Cards::kTallEndHeight});
  engine::Text& text = centredText("Title", screen, 0.0f, {}, TypeScale::kDisplay, title, colour);
  onEndCard(layout, text, 0.0f, Cards::kBand / 2.0f, {900.0f, Cards::kBand}, 0.0f, Cards::kBand / 2.0f,
            {640.0f, Cards::kBand});
  return screen;
}

// Where a line of an end card sits: `down` to its middle and its height, on the
// left of a wide card and across a tall one.
struct Row {
  float down, height, tallDown, tallHeight;
};

engine::Text& endRow(engine::GameObject& screen, AspectLayout& layout, const std::string& name, Row row, float fontSize,
                     glm::vec4 colour) {
  engine::Text& text = centredText(name, screen, 0.0f, {}, fontSize, "", colour);
  onEndCard(layout, text, -265.0f, row.down, {450.0f, row.height}, 0.0f, row.tallDown, {640.0f, row.tallHeight});
  return text;
}

// The lines the two end cards have, where each card has them.
struct StoryRows {
  Row ending, summary, pieces;
};
constexpr StoryRows kGameOverRows{{118, 40, 125, 44}, {164, 54, 180, 60}, {226, 66, 252, 90}};
constexpr StoryRows kVictoryRows{{150, 36, 168, 44}, {190, 46, 218, 60}, {240, 56, 290, 90}};
constexpr Row kUnlockedRow{112, 38, 122, 44};

// The run's lines, and its chart with a legend, right of them or under them.
RunSummary::Card storyOnCard(engine::GameObject& screen, AspectLayout& layout, const StoryRows& rows) {
  RunSummary::Card card;
  card.panel = screen;
  const glm::vec4 light = Rgb(0xf0d8c8);
  card.ending = endRow(screen, layout, "Ending", rows.ending, TypeScale::kHeading, Rgb(0xffe0b0));
  card.summary = endRow(screen, layout, "Summary", rows.summary, TypeScale::kBody, light);
  card.pieces = endRow(screen, layout, "Pieces", rows.pieces, TypeScale::kBody, light);
  const float chartDown = 175.0f, tallChartDown = 500.0f;
  charts::ChartView& chart = charts::BuildChartView("Chart", screen.transform(), {}, {}, TypeScale::kBody);
  onEndCard(layout, chart, 230.0f, chartDown, {360.0f, 100.0f}, 0.0f, tallChartDown, {540.0f, 190.0f});
  card.chart = chart;
  struct Key {
    const char* name;
    const char* text;
    glm::vec4 colour;
    float x;
  };
  for (const Key& key : {Key{"Power Key", "■ 灵力", charts::kPowerColour, 110.0f},
                         Key{"Toll Key", "▼ 敌人收取", charts::kTollColour, 230.0f},
                         Key{"Goal Key", "- - 目标", charts::kGoalColour, 350.0f}}) {
    engine::Text& text = centredText(key.name, screen, 0.0f, {}, TypeScale::kBody, key.text, key.colour);
    onEndCard(layout, text, key.x, chartDown - 71.0f, {120.0f, 30.0f}, key.x - 230.0f, tallChartDown - 115.0f,
              {170.0f, 34.0f});
  }
  return card;
}

// A control at the foot of an end card; three in a row are narrower on a tall card.
void endButton(AspectLayout& layout, engine::Button& control, float x, float tallX, glm::vec2 tallSize = Cards::kButton) {
  onEndCard(layout, control, x, Cards::kButtonsDown, Cards::kButton, tallX, Cards::kTallButtonsDown, tallSize);
}

// Saves the run as a file; the card's foot and the pause menu tell where.
engine::Button& saveButton(engine::Transform& card) {
  return button("SaveRun", card, {}, "保存本局", [] {
    if (GameOverlay* overlay = GameOverlay::find()) overlay->exportRun();
  });
}

}  // namespace

engine::GameObject& BuildInterface(engine::Camera& camera, engine::TextMesh& powerNumber,
                                   const std::vector<Level_Info>& tiers) {
  engine::World& world = engine::World::current();
  // The camera is fitted to the table (BuildFraming).
  AspectLayout& layout = ScreenCanvas();
  layout.addTallSpot(world.findByPath("Urn")->transform(), Layout::kTallUrn);
  layout.addTallSpot(world.findByPath("Bell")->transform(), Layout::kTallBell);
  layout.addTallSpot(world.findByPath("DrawMachine")->transform(), Layout::kTallMachineShift);
  layout.addTallSpot(world.findByPath("Enemy")->transform(), Layout::kTallEnemy);
  layout.addTallSpot(powerNumber.transform(), Layout::kTallPowerNumber);
  engine::Transform& canvas = layout.transform();

  engine::GameObject& display = world.createObject("Display");
  auto& show = display.addComponent<UIShow>();
  show.UIShow_Text = powerNumber;

  // The year, the difficulty, the goal and the enemy's demand, top left.
  engine::GameObject& info =
      UiFramedPanel("Info", canvas, kTopLeft, kTopLeft, {16.0f, -16.0f}, {Stage::kPanel, 200.0f}, Pointer::PassesThrough)
          .gameObject();
  const float pad = PanelLook::kPadding;
  const glm::vec2 row{Stage::kPanel - 2.0f * pad, 40.0f};
  constexpr float kIcon = 24.0f;
  auto line = [&](const char* name, int i, float size) -> engine::Text& {
    return UiText(name, info.transform(), kTopLeft, kTopLeft, {pad, -8.0f - 42.0f * float(i)}, row, "", size, kWhite,
                  engine::TextAlign::MiddleLeft);
  };
  show.NumberrRound_Text = line("Year", 0, TypeScale::kHeading);
  show.Diffecult_text = line("Difficulty", 1, TypeScale::kBody);
  // The goal and the demand after the power's and the toll's icons.
  auto marked = [&](const char* name, int i, HudIcon icon) -> engine::Text& {
    engine::Text& text = line(name, i, TypeScale::kBody);
    const float y = -8.0f - 42.0f * float(i) - row.y * 0.5f;
    UiImage(std::string(name) + " Icon", info.transform(), kTopLeft, {0.0f, 0.5f}, {pad, y}, glm::vec2(kIcon), kWhite,
            Pointer::PassesThrough)
        .sprite = HudIconSprite(icon);
    engine::RectTransform& rect = Rect(text.gameObject());
    rect.setAnchoredPosition(rect.anchoredPosition() + glm::vec2(kIcon + 4.0f, 0.0f));
    rect.sizeDelta.x -= kIcon + 4.0f;
    return text;
  };
  show.TaskDesc = marked("Goal", 2, HudIcon::Power);
  show.AttackDesc = marked("Demand", 3, HudIcon::Toll);
  show.AttackDesc->color = Rgb(0xff9a80);
  // On a phone the texts keep their size: the two boxes stack at the top and
  // the description runs the full width under them.
  layout.addTall(Rect(info), {16.0f, -16.0f}, {Stage::kTallPanel, Stage::kTallInfo});

  // The player's power and cultivation tier.
  engine::GameObject& player = world.createObject("Player");
  auto& attributes = player.addComponent<PlayerAttributes>();
  attributes.AllLevel_Info = tiers;
  attributes.MaxHp = 1 << 30;
  // The tier heads the info panel, right of the year; it takes the pointer to
  // explain the tiers, over a finger's height of the panel.
  const glm::vec2 tierBox{160.0f, 96.0f};
  auto tierAt = [&](float panelWidth) { return glm::vec2(16.0f + panelWidth - pad - tierBox.x, -16.0f - 4.0f); };
  engine::Text& tier = UiText("Level", canvas, kTopLeft, kTopLeft, tierAt(Stage::kPanel), tierBox, "",
                              TypeScale::kHeading, Rgb(0xffe08a), engine::TextAlign::UpperRight);
  attributes.Level_Text = tier;
  layout.addTall(Rect(tier.gameObject()), tierAt(Stage::kTallPanel), tierBox);
  attributes.ChangeBloodEvent.addPersistentListener(attributes, &PlayerAttributes::ShowLevel);
  attributes.ChangeBloodEvent.addPersistentListener(attributes, &PlayerAttributes::Vector);
  attributes.DiedEvent.addPersistentListener(show, &UIShow::GameOver);
  auto& flight = player.addComponent<SpiritFlight>();
  attributes.IncreaseBloodEvent.addPersistentListener(flight, &SpiritFlight::Fly);

  // The description area every hover writes into, top right.
  engine::GameObject& descBox =
      UiFramedPanel("DescBox", canvas, kTopRight, kTopRight, {-16.0f, -16.0f}, {Stage::kPanel, 200.0f}, Pointer::PassesThrough)
          .gameObject();
  engine::Text& desc = UiText("Desc", descBox.transform(), kCentre, kCentre, {0.0f, 0.0f},
                              {Stage::kPanel - 2.0f * pad, 168.0f}, "", TypeScale::kBody,
                              kWhite, engine::TextAlign::UpperLeft);
  show.Desc = desc;
  auto& shownWithText = display.addComponent<ShownWithText>();
  shownWithText.box = descBox;
  shownWithText.text = desc;
  engine::GameObject& enemy = *world.findByPath("Enemy");
  shownWithText.visitor = *world.findByPath("Enemy/Body");
  shownWithText.visitorArea = enemy.getComponent<engine::Collider>();
  shownWithText.camera = camera;
  layout.addTall(Rect(descBox), {-16.0f, -24.0f - Stage::kTallInfo}, {688.0f, Stage::kTallDesc});
  layout.addTall(Rect(desc.gameObject()), {0.0f, 0.0f}, {652.0f, Stage::kTallDesc - 2.0f * pad + 8.0f});

  // Title.
  engine::GameObject& mainPanel = cardScreen("MainPanel", canvas, 340.0f, 120.0f);
  centredText("Title", mainPanel, 60.0f, {900.0f, 120.0f}, TypeScale::kDisplay, "神瓮法阵", Rgb(0xffd070));
  centredText("Hint", mainPanel, 170.0f, {Cards::kWidth - 40.0f, 80.0f}, TypeScale::kBody,
              "从神瓮抽取法器，布于阵眼，敲响仙铃度过一年", Rgb(0xd8c8b0));
  button("StartButton", mainPanel.transform(), onCard(0.0f, 270.0f), "开始", BoardMove::Start);
  show.MainPanel = mainPanel;

  // Game over and victory: the run's story under the title.
  auto& summary = layout.gameObject().addComponent<RunSummary>();
  engine::GameObject& overPanel = endCard("GameOverPanel", canvas, layout, "灵力耗尽", Rgb(0xff7060));
  summary.cards.push_back(storyOnCard(overPanel, layout, kGameOverRows));
  const glm::vec2 third{210.0f, Cards::kButton.y};
  endButton(layout, button("RestartButton", overPanel.transform(), {}, "再来一局", BoardMove::PlayAgain), -270.0f, -230.0f, third);
  endButton(layout, button("TitleButton", overPanel.transform(), {}, "返回", BoardMove::ToTitle), 0.0f, 0.0f, third);
  endButton(layout, saveButton(overPanel.transform()), 270.0f, 230.0f, third);
  overPanel.setActive(false);
  show.GameOverPanel = overPanel;

  engine::GameObject& winPanel = endCard("VictoryPanel", canvas, layout, "功德圆满", Rgb(0xffe08a));
  show.UnckDiffecult_text = endRow(winPanel, layout, "Unlocked", kUnlockedRow, TypeScale::kHeading, Rgb(0xa0f0ff));
  summary.cards.push_back(storyOnCard(winPanel, layout, kVictoryRows));
  winPanel.addComponent<VictoryContinue>();
  endButton(layout, button("ContinueButton", winPanel.transform(), {}, "继续", BoardMove::NextRun), -150.0f, -150.0f);
  endButton(layout, saveButton(winPanel.transform()), 150.0f, 150.0f);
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
  // What happens at the power number follows it.
  layout.addTallSpot(glory.transform(), Layout::kTallPowerNumber);
  layout.addTallSpot(world.findByPath("HurtEffect")->transform(), Layout::kTallPowerNumber);
  layout.addTallSpot(world.findByPath("PowerChanges/PowerChangeHome")->transform(), Layout::kTallPowerChangeHome);
  return player;
}

}  // namespace Ormund::main_scene
