#pragma once
// The board game's display: the 3D power number, the year, difficulty, goal
// and enemy texts, the description area every hover writes into, and the
// title, game-over and victory panels with their music.
#include <string>

#include "services/singleton/singleton.h"
#include "engine/core/game_object.h"
#include "engine/render/visuals.h"
#include "engine/ui/graphic.h"

namespace Ormund {

class UIShow : public Singleton<UIShow> {
  ENGINE_COMPONENT(UIShow)
 public:
  engine::Ref<engine::TextMesh> UIShow_Text;
  engine::Ref<engine::GameObject> GameOverPanel;
  engine::Ref<engine::GameObject> MainPanel;
  engine::Ref<engine::GameObject> VectoryPanel;
  engine::Ref<engine::Text> NumberrRound_Text;
  engine::Ref<engine::GameObject> DiedEffect;
  engine::Ref<engine::Text> Desc;
  engine::Ref<engine::Text> Diffecult_text;
  engine::Ref<engine::Text> UnckDiffecult_text;
  engine::Ref<engine::Text> TaskDesc;
  engine::Ref<engine::Text> AttackDesc;

  void start() override { SetUIShow_Text(); }

  void SetUIShow_Text();
  void SetDesc(const std::string& str) { Desc->text = str; }
  void StartGame();
  void ResetGame();
  void Btn_Con();
  void GameOver();
  void VectoryGame();

  void visitRefs(engine::RefVisitor& v) override {
    v(UIShow_Text)(GameOverPanel)(MainPanel)(VectoryPanel)(NumberrRound_Text)(DiedEffect)(Desc)(Diffecult_text)(
        UnckDiffecult_text)(TaskDesc)(AttackDesc);
  }
};

// The victory panel's button: the display has no way back from victory, so
// this one hides the panel, shows the power number again and starts a run.
class VictoryContinue : public engine::Component {
  ENGINE_COMPONENT(VictoryContinue)
 public:
  void NextRun();
};

}  // namespace Ormund
