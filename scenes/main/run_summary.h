#pragma once
// Follows a run of the board game and tells it on the victory and game-over
// cards: the years, the best power and the pieces on the board; the year it
// was won or lost in; the pieces that gained most; and a chart of the power at
// the end of every year with the tolls taken and the goal. The run joins the
// history as it ends.
#include <string>
#include <vector>

#include "board_game/skill_type.h"
#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "scenes/charts/chart_view.h"
#include "services/settings/run_story.h"

namespace Ormund {
class ChessCtr;
}

namespace Ormund::main_scene {

class RunSummary : public engine::Component {
  ENGINE_COMPONENT(RunSummary)
 public:
  // What one end card shows; the victory card and the game-over card each have one.
  struct Card {
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> summary, ending, pieces;
    engine::Ref<charts::ChartView> chart;
    void visitRefs(engine::RefVisitor& v) { v(panel)(summary)(ending)(pieces)(chart); }
  };
  std::vector<Card> cards;

  void start() override;
  void update() override;
  void visitRefs(engine::RefVisitor& v) override {
    for (Card& card : cards) card.visitRefs(v);
  }

  const services::BoardStory& story() const { return story_; }

 private:
  struct Piece {
    engine::Ref<ChessCtr> piece;
    int first = 0, peak = 0, last = 0;
    // What the name is made from, and the name.
    SkillType skills = SkillType::None;
    std::string title, name;
  };
  void begin();
  void follow();
  void powerChanged();
  void tollTaken();
  void end(bool won);
  void show();

  services::BoardStory story_;
  std::vector<Piece> pieces_;
  int runSeen_ = -1;
  int yearSeen_ = 0;
  int best_ = 0;
  int lastPower_ = 0;
  bool over_ = false;
};

}  // namespace Ormund::main_scene
