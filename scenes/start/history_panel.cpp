/*
 * Builds the dialog of ended runs and fills its fixed set of rows from the stored history.
 * BuildHistory makes the controls, rows and opening button once, with places for wide and tall
 * screens. After that show, turn and update change the game, page or shape, and end in fill, which
 * reads the history anew and rewrites the rows. The page is counted in rows of the present shape,
 * so a change of shape or game goes back to the first page.
 */
#include "scenes/start/history_panel.h"

#include <algorithm>
#include <ctime>

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "scenes/aspect_layout.h"
#include "scenes/charts/run_charts.h"
#include "scenes/overlay/game_overlay.h"
#include "scenes/overlay/overlay_kit.h"
#include "services/settings/run_history.h"

namespace Ormund::start_scene {

namespace {

using namespace overlay;
using services::BattleStory;

constexpr glm::vec2 kWide{1140.0f, 640.0f}, kTall{700.0f, 1220.0f};
constexpr float kTitleY = 262.0f, kTallTitleY = 555.0f;
const glm::vec4 kChosenFace = Rgb(0x8a4a2a);

std::string when(std::int64_t ended) {
  const std::time_t t = std::time_t(ended);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

std::string told(const services::BoardStory& s) {
  const std::string year = std::to_string(s.endYear), difficulty = std::to_string(s.difficulty);
  return s.won ? "第" + year + "年功德圆满 · 难度" + difficulty : "第" + year + "年末灵力耗尽 · 难度" + difficulty;
}

std::string told(const BattleStory& s) {
  const std::string rounds = std::to_string(s.rounds.size());
  // With no rounds played there is no last health to read, so the starting health is told.
  const std::string health = std::to_string(s.rounds.empty() ? s.startingHealth : s.rounds.back().health);
  // Endless is told by its rounds won, whatever the outcome, so it returns before the switch.
  if (s.way == services::BattleWay::Endless)
    return "Endless · " + rounds + (s.rounds.size() == 1 ? " round, " : " rounds, ") + std::to_string(s.roundsWon()) +
           " won";
  switch (s.outcome) {
    case BattleStory::Outcome::Won:
      return "Ladder won in round " + rounds + " · " + health + " health left";
    case BattleStory::Outcome::Lost:
      return "Ladder lost in round " + rounds;
    // Leaves the switch for the text below it, which tells how far the run got.
    case BattleStory::Outcome::Left:
      break;
  }
  return "Ladder left in round " + rounds + " · " + health + " health";
}

void face(engine::Button* tab, bool chosen) {
  if (tab && tab->targetGraphic) tab->targetGraphic->color = chosen ? kChosenFace : PanelLook::kControlFace;
}

}  // namespace

int HistoryPanel::perPage() const { return tall_ ? kTallRows : kWideRows; }

void HistoryPanel::show(Game game) {
  game_ = game;
  page_ = 0;
  fill();
}

void HistoryPanel::open() {
  const auto board = services::RunHistory::board();
  const auto battle = services::RunHistory::battle();
  // The front entries decide which game has the later run; equal times go to the battle. With both
  // lists empty the game shown last stays.
  if (!board.empty() && (battle.empty() || board.front().ended > battle.front().ended))
    game_ = Game::Board;
  else if (!battle.empty())
    game_ = Game::Battle;
  show(game_);
}

// A positive number goes to older runs. Seven runs at three a page give (7 - 1) / 3 = 2 as the
// last page, counted from 0; with no runs, max keeps it at 0.
void HistoryPanel::turn(int pages) {
  const int last = std::max(0, (count_ - 1) / perPage());
  page_ = std::clamp(page_ + pages, 0, last);
  fill();
}

// A phone turned shows as many rows as its shape holds.
void HistoryPanel::update() {
  const glm::vec2 screen = engine::Screen::size();
  const bool tall = screen.y > screen.x;
  if (tall == tall_) return;
  tall_ = tall;
  // The old page number would point at other runs once the rows per page change.
  page_ = 0;
  fill();
}

void HistoryPanel::fill() {
  const glm::vec2 screen = engine::Screen::size();
  // Must be set before perPage is asked, as a fill may come before any update.
  tall_ = screen.y > screen.x;
  std::vector<std::pair<std::int64_t, std::string>> lines;
  // Runs in step with `lines`: the same index is the same run. Each drawer keeps its own copy of
  // the story, so it can be called after the loop, and only those of the rows shown are.
  std::vector<std::function<void(charts::ChartView&)>> drawn;
  if (game_ == Game::Board) {
    for (auto& run : services::RunHistory::board()) {
      lines.emplace_back(run.ended, told(run.story));
      drawn.push_back([story = run.story](charts::ChartView& view) { charts::ShowBoardStory(view, story); });
    }
  } else {
    for (auto& run : services::RunHistory::battle()) {
      lines.emplace_back(run.ended, told(run.story));
      drawn.push_back([story = run.story](charts::ChartView& view) { charts::ShowBattleStory(view, story); });
    }
  }
  count_ = int(lines.size());
  const int first = page_ * perPage();
  for (int i = 0; i < int(rows.size()); ++i) {
    Row& row = rows[std::size_t(i)];
    const int run = first + i;
    // Rows past the page size exist for the tall screen and stay hidden on a wide one; rows past
    // the last run are hidden on both. The test also keeps the indexing below within the lists.
    const bool used = i < perPage() && run < count_;
    if (row.root) row.root->setActive(used);
    if (!used) continue;
    row.when->text = when(lines[std::size_t(run)].first);
    row.what->text = lines[std::size_t(run)].second;
    drawn[std::size_t(run)](*row.chart);
  }
  if (empty) empty->gameObject().setActive(count_ == 0);
  if (page) {
    // Counted from 1 for the reader: with seven runs at three a page and page_ at 2, first is 6
    // and the text is 7–7 / 7.
    page->text = count_ == 0 ? ""
                             : std::to_string(first + 1) + "–" + std::to_string(std::min(first + perPage(), count_)) +
                                   " / " + std::to_string(count_);
  }
  for (engine::Button* turner : {older.get(), newer.get()})
    if (turner) turner->gameObject().setActive(count_ > 0);
  // A higher page holds older runs, so older stops at the end of the list and newer at page 0.
  if (older) older->interactable = first + perPage() < count_;
  if (newer) newer->interactable = page_ > 0;
  face(boardTab.get(), game_ == Game::Board);
  face(battleTab.get(), game_ == Game::Battle);
}

engine::GameObject& BuildHistory(GameOverlay& overlay) {
  engine::Transform& canvas = overlay.transform();
  AspectLayout& places = *overlay.getComponent<AspectLayout>();
  engine::GameObject& dialog = Dialog("History", canvas, kWide, "History", kTitleY);
  engine::Transform& t = dialog.transform();
  Place(places, *t.find("Panel")->gameObject().getComponent<engine::Image>(), {0.0f, 0.0f}, kWide, {0.0f, 0.0f}, kTall);
  Place(places, *t.find("Title")->gameObject().getComponent<engine::Text>(), {0.0f, kTitleY}, {800.0f, 70.0f},
        {0.0f, kTallTitleY}, {480.0f, 70.0f});
  auto& history = dialog.addComponent<HistoryPanel>();
  // The clicks outlive this function, so they hold this by value and test it before use; a plain
  // reference to `history` could not tell that the panel is gone.
  engine::Ref<HistoryPanel> panel = history;
  // Captures by reference, so it may be used only while building. One size serves both shapes;
  // only the place differs.
  auto control = [&](const char* name, const char* text, glm::vec2 wide, glm::vec2 tall, glm::vec2 size,
                     std::function<void()> click) -> engine::Button& {
    engine::Button& button = Control(name, t, wide, size, text, std::move(click));
    Place(places, button, wide, size, tall, size);
    return button;
  };
  control("Close", "×", {500.0f, kTitleY}, {290.0f, kTallTitleY}, {kTouchSize, kTouchSize}, [] {
    if (GameOverlay* shown = GameOverlay::find()) shown->closePanel();
  });
  history.boardTab = control("BoardTab", "法器棋盘", {-150.0f, 160.0f}, {-160.0f, 445.0f}, {280.0f, kTouchSize}, [panel] {
    if (panel) panel->show(HistoryPanel::Game::Board);
  });
  history.battleTab = control("BattleTab", "Auto-Battler", {150.0f, 160.0f}, {160.0f, 445.0f}, {280.0f, kTouchSize}, [panel] {
    if (panel) panel->show(HistoryPanel::Game::Battle);
  });
  history.newer = control("Newer", "◀", {-200.0f, -265.0f}, {-200.0f, -545.0f}, {kTouchSize, kTouchSize}, [panel] {
    if (panel) panel->turn(-1);
  });
  history.older = control("Older", "▶", {200.0f, -265.0f}, {200.0f, -545.0f}, {kTouchSize, kTouchSize}, [panel] {
    if (panel) panel->turn(1);
  });
  history.page = Caption("Page", t, {0.0f, -265.0f}, {280.0f, 50.0f}, "", TypeScale::kBody);
  Place(places, *history.page, {0.0f, -265.0f}, {280.0f, 50.0f}, {0.0f, -545.0f}, {280.0f, 50.0f});
  history.empty = Caption("Empty", t, {0.0f, -40.0f}, {900.0f, 100.0f}, "No run has ended yet: each one that does is kept here.",
                          TypeScale::kBody, Rgb(0xc9a27a));
  Place(places, *history.empty, {0.0f, -40.0f}, {900.0f, 100.0f}, {0.0f, 0.0f}, {620.0f, 140.0f});

  // The rows a tall screen shows; a wide one shows the first few, in the same places.
  const glm::vec2 row{1060.0f, 100.0f}, tallRow{660.0f, 140.0f};
  for (int i = 0; i < HistoryPanel::kTallRows; ++i) {
    // On a wide screen the rows beyond the first few share the places of those before them, and
    // fill keeps them hidden. Steps of 105 with rows 100 high leave 5 between them; on a tall
    // screen steps of 146 with rows 140 high leave 6.
    const float y = 50.0f - 105.0f * float(i % HistoryPanel::kWideRows), tallY = 320.0f - 146.0f * float(i);
    engine::GameObject& box = UiBox("Run " + std::to_string(i + 1), t, kCentre, kCentre, {0.0f, y}, row);
    Place(places, Rect(box), kCentre, {0.0f, y}, row, kCentre, {0.0f, tallY}, tallRow);
    engine::Transform& r = box.transform();
    HistoryPanel::Row kept;
    kept.root = box;
    kept.when = Caption("When", r, {-370.0f, 22.0f}, {300.0f, 36.0f}, "", TypeScale::kBody, Rgb(0xc9a27a));
    Place(places, *kept.when, {-370.0f, 22.0f}, {300.0f, 36.0f}, {0.0f, 52.0f}, {620.0f, 34.0f});
    kept.what = Caption("What", r, {-370.0f, -20.0f}, {300.0f, 56.0f}, "", TypeScale::kBody);
    Place(places, *kept.what, {-370.0f, -20.0f}, {300.0f, 56.0f}, {0.0f, 18.0f}, {620.0f, 34.0f});
    kept.chart = charts::BuildChartView("Chart", r, {200.0f, 0.0f}, {540.0f, 84.0f}, TypeScale::kBody);
    Place(places, *kept.chart, {200.0f, 0.0f}, {540.0f, 84.0f}, {0.0f, -38.0f}, {480.0f, 66.0f});
    // Rows stand close: a small chart goes without its step numbers.
    for (engine::Text* step : {kept.chart->first.get(), kept.chart->last.get()}) step->gameObject().setActive(false);
    history.rows.push_back(kept);
  }
  dialog.setActive(false);

  engine::Ref<GameOverlay> showing = overlay;
  engine::Ref<engine::GameObject> shown = dialog;
  engine::Button& open = Control("HistoryButton", canvas, {0.0f, 0.0f}, {200.0f, kTouchSize}, "History", [showing, shown, panel] {
    if (!showing || !shown || !panel) return;
    showing->openPanel(*shown);
    // Picks the game with the latest run and reads the history at each opening, so runs ended
    // since are shown.
    panel->open();
  });
  // Beside the settings on a wide screen, under them on a tall one: the run to continue has the other corner.
  Place(places, Rect(open.gameObject()), {1.0f, 1.0f}, {-340.0f, -60.0f}, {200.0f, kTouchSize}, {1.0f, 1.0f},
        {-110.0f, -380.0f}, {200.0f, kTouchSize});
  overlay.corners.emplace_back(open.gameObject());
  return dialog;
}

}  // namespace Ormund::start_scene
