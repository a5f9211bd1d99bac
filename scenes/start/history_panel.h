#pragma once
// The run history, from the start screen: the last runs of one game, newest
// first, a page at a time, each with when it ended, how, and its chart.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "scenes/charts/chart_view.h"

namespace Ormund {
class GameOverlay;
}

namespace Ormund::start_scene {

class HistoryPanel : public engine::Component {
  ENGINE_COMPONENT(HistoryPanel)
 public:
  enum class Game { Board, Battle };
  static constexpr int kWideRows = 3, kTallRows = 6;

  struct Row {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> when, what;
    engine::Ref<charts::ChartView> chart;
    void visitRefs(engine::RefVisitor& v) { v(root)(when)(what)(chart); }
  };
  std::vector<Row> rows;
  engine::Ref<engine::Text> empty, page;
  engine::Ref<engine::Button> boardTab, battleTab, older, newer;

  // Reads the history again and shows the newest page of `game`.
  void show(Game game);
  // Shows the game whose run ended last, so a run just played is the first row.
  void open();
  void turn(int pages);
  Game shown() const { return game_; }
  int runs() const { return count_; }

  void update() override;
  void visitRefs(engine::RefVisitor& v) override {
    for (Row& row : rows) row.visitRefs(v);
    v(empty)(page)(boardTab)(battleTab)(older)(newer);
  }

 private:
  void fill();
  int perPage() const;

  Game game_ = Game::Board;
  int page_ = 0;
  int count_ = 0;
  bool tall_ = false;
};

// The history dialog on the overlay and the start screen's control that opens it.
engine::GameObject& BuildHistory(GameOverlay& overlay);

}  // namespace Ormund::start_scene
