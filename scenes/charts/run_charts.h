#pragma once
// The charts of a run's story, shared by the end of a run and the history:
// the board game's power per year with its tolls and goal, the auto-battler's
// gold per round (bars), health (a line, on the Ladder) and results (a strip).
#include "scenes/charts/chart_view.h"
#include "scenes/colour.h"
#include "services/settings/run_story.h"

namespace Ormund::charts {

// The colours of both games' charts, named where the legends need them.
inline const glm::vec4 kPowerColour = Rgb(0x8fd0f0);
inline const glm::vec4 kGoalColour = Rgb(0xf0c66b);
inline const glm::vec4 kTollColour = Rgb(0xff7060);
inline const glm::vec4 kGoldColour = Rgb(0xc9a25a);
inline const glm::vec4 kHealthColour = Rgb(0xe8604a);
inline const glm::vec4 kWonColour = Rgb(0x5fae5a);
inline const glm::vec4 kLostColour = Rgb(0xb0463a);
inline const glm::vec4 kDrawColour = Rgb(0x8a8070);

// The smallest 1, 2 or 5 times a power of ten at or above `value` (at least 1).
int RoundedUp(int value);

void ShowBoardStory(ChartView& view, const services::BoardStory& story);
void ShowBattleStory(ChartView& view, const services::BattleStory& story);

}  // namespace Ormund::charts
