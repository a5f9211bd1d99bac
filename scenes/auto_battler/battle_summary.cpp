#include "scenes/auto_battler/battle_summary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "auto_battler/battle_feedback.h"
#include "auto_battler/game_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "scenes/auto_battler/parts.h"
#include "scenes/auto_battler/run_tally.h"
#include "scenes/overlay/game_overlay.h"
#include "scenes/overlay/overlay_kit.h"
#include "scenes/overlay/records_label.h"

namespace Ormund::battle_scene {

namespace {

constexpr int kSparks = 14;
constexpr float kTitleY = 200.0f;
constexpr float kPopSeconds = 0.35f;

glm::vec2 sparkDirection(int i) {
  const float a = 6.2832f * (float(i) + 0.5f) / float(kSparks);
  return {std::cos(a), 0.55f * std::sin(a)};
}

}  // namespace

void BattleSummary::open() {
  const RunTally* tally = engine::World::current().findObjectOfType<RunTally>();
  const GameManager* game = GameManager::Instance();
  if (tally) {
    won->text = "Rounds won " + std::to_string(tally->roundsWon) + " of " + std::to_string(tally->roundsFought);
    streak->text = "Longest streak " + std::to_string(tally->longestStreak);
    units->text = "Units bought " + std::to_string(tally->unitsBought) + " · combined " + std::to_string(tally->unitsCombined);
  }
  if (game) reached->text = "Reached round " + std::to_string(game->CurrentRound());
  BattleFeedback::Report(BattleCue::RunOver);
  age_ = 0.0f;
  update();
}

void BattleSummary::update() {
  if (age_ < 0.0f) return;
  const float t = age_;
  age_ += engine::Time::frameDeltaTime();
  // The panel springs up past its size and settles.
  const float pop = std::min(t / kPopSeconds, 1.0f);
  const float scale = 0.82f + 0.18f * pop + 0.1f * std::sin(3.1416f * pop) * (1.0f - pop * 0.5f);
  if (panel) panel->setLocalScale(glm::vec3(scale, scale, 1.0f));
  const float along = std::min(t / seconds, 1.0f);
  for (int i = 0; i < int(sparks.size()); ++i) {
    engine::Image* spark = sparks[std::size_t(i)].get();
    if (!spark) continue;
    const float reach = 60.0f + 260.0f * (1.0f - (1.0f - along) * (1.0f - along));
    auto& rect = static_cast<engine::RectTransform&>(spark->transform());
    rect.setAnchoredPosition(glm::vec2(0.0f, kTitleY) + sparkDirection(i) * reach);
    spark->color.a = 1.0f - along;
  }
  if (along >= 1.0f) age_ = -1.0f;
}

void BuildBattleSummary(GameOverlay& overlay) {
  using namespace overlay;
  engine::GameObject& dim = Dialog("Summary", overlay.transform(), {640.0f, 620.0f}, "Run summary", kTitleY);
  // The lines sit on the panel, so that they spring up with it.
  engine::Transform& t = *dim.transform().find("Panel");
  auto& summary = dim.addComponent<BattleSummary>();
  summary.panel = Rect(t.gameObject());
  const glm::vec2 line{600.0f, 50.0f};
  const glm::vec4 light = Rgb(0xf3e6c8);
  summary.won = Caption("Rounds Won", t, {0.0f, 110.0f}, line, "", 32.0f, light);
  summary.reached = Caption("Round Reached", t, {0.0f, 55.0f}, line, "", 32.0f, light);
  summary.streak = Caption("Longest Streak", t, {0.0f, 0.0f}, line, "", 32.0f, light);
  summary.units = Caption("Units", t, {0.0f, -55.0f}, line, "", 32.0f, light);
  AddRecordsLabel(t, RecordsLabel::Game::Battle, {0.0f, -120.0f}, line, 26.0f);
  engine::Ref<GameOverlay> leaving = overlay;
  Control("SaveRun", t, {-150.0f, -200.0f}, {280.0f, kTouchSize}, "Save this run", [leaving] {
    if (leaving) leaving->exportRun();
  });
  Control("Continue", t, {150.0f, -200.0f}, {280.0f, kTouchSize}, "Done", [leaving] {
    if (leaving) leaving->closeSummary();
  });
  overlay.exportMessages.emplace_back(Caption("Saved", t, {0.0f, -276.0f}, {620.0f, 56.0f}, "", TypeScale::kBody, Rgb(0xc9a27a)));
  const engine::SpritePtr disc = DiscSprite("Spark", kTitleGold, false);
  for (int i = 0; i < kSparks; ++i) {
    engine::Image& spark = UiImage("Spark", t, kCentre, kCentre, {0.0f, kTitleY}, {16.0f, 16.0f}, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f),
                                   Pointer::PassesThrough);
    spark.sprite = disc;
    summary.sparks.emplace_back(spark);
  }
  dim.setActive(false);
  overlay.summary = dim;
  engine::Ref<BattleSummary> shown = summary;
  overlay.openSummary = [shown] {
    if (shown) shown->open();
  };
}

}  // namespace Ormund::battle_scene
