/*
 * BuildBattleSummary lays out the dialog once, hidden, hands its parts to a BattleSummary
 * component and stores an opener on the overlay. The opener runs open(), which reads the tally,
 * the game and the ladder, fills in the lines and the chart, and starts the clock age_. From then
 * on update() moves the panel and the sparks until that clock runs out. The overlay must carry an
 * AspectLayout before the dialog is built, because each part is registered there with a wide and a
 * tall place.
 */
#include "scenes/auto_battler/battle_summary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "auto_battler/battle_feedback.h"
#include "auto_battler/game_manager.h"
#include "auto_battler/ladder.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "scenes/aspect_layout.h"
#include "scenes/auto_battler/parts.h"
#include "scenes/auto_battler/run_tally.h"
#include "scenes/charts/run_charts.h"
#include "scenes/overlay/game_overlay.h"
#include "scenes/overlay/overlay_kit.h"
#include "scenes/overlay/records_label.h"
#include "services/settings/run_history.h"

namespace Ormund::battle_scene {

namespace {

using services::BattleStory;

constexpr int kSparks = 14;
constexpr glm::vec2 kWide{1140.0f, 640.0f}, kTall{700.0f, 1220.0f};
constexpr float kTitleY = 262.0f, kTallTitleY = 555.0f;
constexpr float kPopSeconds = 0.35f;

glm::vec2 sparkDirection(int i) {
  const float a = 6.2832f * (float(i) + 0.5f) / float(kSparks);
  return {std::cos(a), 0.55f * std::sin(a)};
}

std::string stars(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "★";
  return out;
}

// The endless way is tested first, so its line never depends on how the story ended. Left breaks
// out of the switch to the last return, which also serves as the result for a value the switch
// does not name.
std::string outcomeLine(const BattleStory& story, int health) {
  if (story.way == services::BattleWay::Endless) return "Endless game";
  switch (story.outcome) {
    case BattleStory::Outcome::Won:
      return "The Ladder is won with " + std::to_string(health) + " health left";
    case BattleStory::Outcome::Lost:
      return "The Ladder is lost: no health left";
    case BattleStory::Outcome::Left:
      break;
  }
  return "Ladder left with " + std::to_string(health) + " health";
}

}  // namespace

void BattleSummary::open() {
  RunTally* tally = engine::World::current().findObjectOfType<RunTally>();
  const GameManager* game = GameManager::Instance();
  const Ladder* ladder = Ladder::Find();
  // Left stands both when there is no ladder and when the ladder's run is neither won nor lost.
  BattleStory::Outcome end = BattleStory::Outcome::Left;
  if (ladder && ladder->RunOutcome() == Ladder::Outcome::Won) end = BattleStory::Outcome::Won;
  if (ladder && ladder->RunOutcome() == Ladder::Outcome::Lost) end = BattleStory::Outcome::Lost;
  // Without a tally the lines below keep the text they had, and the run is not marked as kept.
  if (tally) {
    const BattleStory story = tally->story(end);
    won->text = "Rounds won " + std::to_string(tally->roundsWon) + " of " + std::to_string(tally->roundsFought);
    streak->text = "Longest streak " + std::to_string(tally->longestStreak);
    units->text = "Units bought " + std::to_string(tally->unitsBought) + " · combined " + std::to_string(tally->unitsCombined);
    outcome->text = outcomeLine(story, ladder ? ladder->Health() : 0);
    std::string best;
    // The line break goes before each unit but the first, so the text neither starts nor ends with
    // an empty line.
    for (const auto& unit : story.strongest) best += (best.empty() ? "" : "\n") + unit.name + " " + stars(unit.stars);
    strongest->text = best.empty() ? "No units" : best;
    // Health is charted on the Ladder only, so its legend is hidden in other games. It is set on
    // each opening, not once at build time.
    if (healthLegend) healthLegend->gameObject().setActive(ladder != nullptr);
    if (chart) charts::ShowBattleStory(*chart, story);
    // A run with a round fought is one worth remembering.
    if (!kept_ && !story.rounds.empty()) services::RunHistory::add(story);
    // Opening the summary again must not put the same run in the history twice, so one opening
    // with a tally settles the matter for this component.
    kept_ = true;
  }
  if (game) reached->text = "Reached round " + std::to_string(game->CurrentRound());
  BattleFeedback::Report(BattleCue::RunOver);
  // Zero starts the animation. Calling update() at once puts the panel at its small starting size
  // and the sparks at their inner ring, so that the resting layout is not shown first.
  age_ = 0.0f;
  update();
}

void BattleSummary::update() {
  if (age_ < 0.0f) return;
  // The time is read before the clock advances, so the first call after open() draws the very
  // start, t = 0, whatever the frame took.
  const float t = age_;
  age_ += engine::Time::frameDeltaTime();
  // The panel springs up past its size and settles.
  const float pop = std::min(t / kPopSeconds, 1.0f);
  const float scale = 0.82f + 0.18f * pop + 0.1f * std::sin(3.1416f * pop) * (1.0f - pop * 0.5f);
  if (panel) panel->setLocalScale(glm::vec3(scale, scale, 1.0f));
  const float along = std::min(t / seconds, 1.0f);
  // Follows the panel's present height, since the layout can give it the wide or the tall size.
  // The wide one gives 640 / 2 - 58 = 262, which is kTitleY.
  const float titleY = panel ? panel->sizeDelta.y * 0.5f - 58.0f : kTitleY;
  for (int i = 0; i < int(sparks.size()); ++i) {
    engine::Image* spark = sparks[std::size_t(i)].get();
    if (!spark) continue;
    // The sparks shoot out fast and slow down: the reach is 60 at the start, 60 + 260 * 0.75 = 255
    // at half time and 320 at the end.
    const float reach = 60.0f + 260.0f * (1.0f - (1.0f - along) * (1.0f - along));
    auto& rect = static_cast<engine::RectTransform&>(spark->transform());
    rect.setAnchoredPosition(glm::vec2(0.0f, titleY) + sparkDirection(i) * reach);
    spark->color.a = 1.0f - along;
  }
  // The clock stops only after the last values are written, which leaves the sparks fully
  // transparent. It stops the panel too, so seconds must not be shorter than kPopSeconds or the
  // panel would stay below its full size.
  if (along >= 1.0f) age_ = -1.0f;
}

void BuildBattleSummary(GameOverlay& overlay) {
  using namespace overlay;
  AspectLayout& places = *overlay.getComponent<AspectLayout>();
  engine::GameObject& dim = Dialog("Summary", overlay.transform(), kWide, "Run summary", kTitleY);
  engine::Transform& cover = dim.transform();
  // The lines sit on the panel, so that they spring up with it.
  engine::Transform& t = *cover.find("Panel");
  Place(places, *t.gameObject().getComponent<engine::Image>(), {0.0f, 0.0f}, kWide, {0.0f, 0.0f}, kTall);
  engine::Transform& title = *cover.find("Title");
  // The title rides on the panel too, so its band and the sparks stay together.
  title.setParent(&t, false);
  Place(places, *title.gameObject().getComponent<engine::Text>(), {0.0f, kTitleY}, {800.0f, 70.0f},
        {0.0f, kTallTitleY}, {480.0f, 70.0f});
  // The component sits on the dialog's root rather than on the panel, which it scales through a
  // reference.
  auto& summary = dim.addComponent<BattleSummary>();
  summary.panel = Rect(t.gameObject());
  const glm::vec4 light = Rgb(0xf3e6c8), muted = Rgb(0xc9a27a);
  // A line at its place on a wide and on a tall screen.
  auto line = [&](const char* name, glm::vec2 wide, glm::vec2 tall, glm::vec2 size, glm::vec2 tallSize, float font,
                  glm::vec4 colour) -> engine::Text& {
    // Captions start out empty at their wide place. The fixed ones get their text right after this
    // returns, the others in open().
    engine::Text& text = Caption(name, t, wide, size, "", font, colour);
    Place(places, text, wide, size, tall, tallSize);
    return text;
  };
  const glm::vec2 row{500.0f, 44.0f}, tallRow{640.0f, 44.0f};
  summary.outcome = line("Outcome", {-290.0f, 180.0f}, {0.0f, 468.0f}, row, tallRow, TypeScale::kHeading, kTitleGold);
  summary.won = line("Rounds Won", {-290.0f, 128.0f}, {0.0f, 420.0f}, row, tallRow, TypeScale::kHeading, light);
  summary.reached = line("Round Reached", {-290.0f, 84.0f}, {0.0f, 378.0f}, row, tallRow, TypeScale::kHeading, light);
  summary.streak = line("Longest Streak", {-290.0f, 40.0f}, {0.0f, 336.0f}, row, tallRow, TypeScale::kHeading, light);
  summary.units = line("Units", {-290.0f, -4.0f}, {0.0f, 294.0f}, row, tallRow, TypeScale::kHeading, light);
  line("Strongest Title", {-290.0f, -54.0f}, {0.0f, -168.0f}, row, tallRow, TypeScale::kBody, muted).text = "Strongest units";
  summary.strongest = line("Strongest", {-290.0f, -120.0f}, {0.0f, -238.0f}, {500.0f, 96.0f}, {640.0f, 96.0f}, TypeScale::kBody, light);
  // The kind of records is chosen while building, so a ladder has to exist by then to get its own
  // records shown.
  RecordsLabel& records = AddRecordsLabel(t, Ladder::Find() ? RecordsLabel::Game::Ladder : RecordsLabel::Game::Battle,
                                          {-290.0f, -200.0f}, {500.0f, 56.0f}, TypeScale::kBody);
  Place(places, records, {-290.0f, -200.0f}, {500.0f, 56.0f}, {0.0f, -330.0f}, {640.0f, 56.0f});

  // The chart on the right of a wide screen, in the middle of a tall one.
  line("Chart Title", {270.0f, 180.0f}, {0.0f, 236.0f}, row, tallRow, TypeScale::kBody, muted).text = "Round by round";
  line("Gold Legend", {110.0f, 140.0f}, {-190.0f, 200.0f}, {160.0f, 32.0f}, {200.0f, 32.0f}, TypeScale::kBody,
       charts::kGoldColour)
      .text = "■ Gold";
  // Kept in the component, unlike the gold legend, because open() shows or hides it.
  summary.healthLegend =
      line("Health Legend", {430.0f, 140.0f}, {190.0f, 200.0f}, {160.0f, 32.0f}, {200.0f, 32.0f}, TypeScale::kBody,
           charts::kHealthColour);
  summary.healthLegend->text = "■ Health";
  summary.chart = charts::BuildChartView("Chart", t, {270.0f, -20.0f}, {420.0f, 290.0f}, TypeScale::kBody);
  Place(places, *summary.chart, {270.0f, -20.0f}, {420.0f, 290.0f}, {0.0f, 30.0f}, {520.0f, 290.0f});

  // The button callbacks outlive this function, so they hold a reference of their own and test it
  // before each use.
  engine::Ref<GameOverlay> leaving = overlay;
  engine::Button& save = Control("SaveRun", t, {130.0f, -255.0f}, {240.0f, kTouchSize}, "Save this run", [leaving] {
    if (leaving) leaving->exportRun();
  });
  Place(places, save, {130.0f, -255.0f}, {240.0f, kTouchSize}, {-150.0f, -500.0f}, {280.0f, kTouchSize});
  engine::Button& done = Control("Continue", t, {410.0f, -255.0f}, {240.0f, kTouchSize}, "Done", [leaving] {
    if (leaving) leaving->closeSummary();
  });
  Place(places, done, {410.0f, -255.0f}, {240.0f, kTouchSize}, {150.0f, -500.0f}, {280.0f, kTouchSize});
  engine::Text& saved = Caption("Saved", t, {-290.0f, -268.0f}, {500.0f, 50.0f}, "", TypeScale::kBody, muted);
  Place(places, saved, {-290.0f, -268.0f}, {500.0f, 50.0f}, {0.0f, -572.0f}, {640.0f, 56.0f});
  // The overlay writes to this line through its list of export messages; the summary itself never
  // fills it.
  overlay.exportMessages.emplace_back(saved);
  // One sprite is made here and shared by all the sparks.
  const engine::SpritePtr disc = DiscSprite("Spark", kTitleGold, false);
  for (int i = 0; i < kSparks; ++i) {
    // Sparks are built transparent and stay so until open() runs. They are added after the buttons
    // and fly across the panel, so they let the pointer through.
    engine::Image& spark = UiImage("Spark", t, kCentre, kCentre, {0.0f, kTitleY}, {16.0f, 16.0f},
                                   glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), Pointer::PassesThrough);
    spark.sprite = disc;
    summary.sparks.emplace_back(spark);
  }
  // open() does not activate the dialog, so whoever calls openSummary has to show overlay.summary
  // as well.
  dim.setActive(false);
  overlay.summary = dim;
  engine::Ref<BattleSummary> shown = summary;
  overlay.openSummary = [shown] {
    if (shown) shown->open();
  };
}

}  // namespace Ormund::battle_scene
