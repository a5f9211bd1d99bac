#pragma once
// The pieces of the auto-battler's scene, built in waking order by buildAutoBattlerScene.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "scenes/auto_battler/battle_data.h"
#include "scenes/colour.h"

namespace Ormund {
class UserInterfaceManager;
class PrefabDatabase;
class StatsPanel;
class GameManager;
class BattleFeedback;
class Ladder;
}  // namespace Ormund

namespace Ormund::battle_scene {

// The floating numbers of the scene.
inline constexpr const char* kGoldNumbers = "gold";
inline constexpr const char* kDamageNumbers = "damage";

// 30 canvas units are 24 pixels (12 dp) on a 720 x 1280 phone.
inline constexpr float kReadableOnTall = 30.0f;
// The smallest lettering of a wide card: a fitted name wraps rather than go below it.
inline constexpr float kCardTextMinimum = 24.0f;
// A shop card, and the taller one of a tall phone, which holds its texts at that size.
inline constexpr glm::vec2 kCard{164.0f, 136.0f};
inline constexpr glm::vec2 kTallCard{164.0f, 232.0f};
inline const glm::vec4 kCardFace = Rgb(0x2c1c16);
// A synergy: a finger tall on a phone held either way.
inline constexpr glm::vec2 kSynergyWidget{200.0f, 92.0f};
inline constexpr glm::vec2 kTallSynergyWidget{216.0f, 112.0f};
inline constexpr glm::vec2 kArmyCount{300.0f, 40.0f};
inline constexpr glm::vec2 kTallArmyCount{380.0f, 44.0f};
// The top bar, the army count, the pause control and the row of synergies of
// a tall phone reach this far down.
inline constexpr float kTallSynergiesTop = 148.0f;
inline constexpr float kTallTop = kTallSynergiesTop + 112.0f + 8.0f;

// Authored layout of the board, in world units.
struct Layout {
  static constexpr glm::vec3 kBoardOrigin{-17.5f, 0.0f, 0.0f};
  static constexpr glm::vec3 kBenchOrigin{-17.5f, 0.0f, -8.0f};
  // Where the camera waits before its first fit.
  static constexpr glm::vec3 kCameraPosition{0.0f, 48.0f, -36.0f};
  static constexpr glm::vec3 kCameraTarget{0.0f, 0.0f, 7.0f};
  // Low enough that a figure stands tall on its tile, through a long lens,
  // so far rows keep nearly the size of near ones; a phone looks down more
  // steeply, so that the board fills its width (the lens spans the shorter side).
  static constexpr float kPitch = 44.0f;
  static constexpr float kFov = 20.0f;
  static constexpr float kTallPitch = 63.0f;
  static constexpr float kTallFov = 8.0f;
  // A figure and the bar over its head stand this high on a tile.
  static constexpr float kUnitHeight = 4.5f;
  static constexpr float kTileSize = 4.7f;
  static constexpr float kBenchSlotDepth = 5.6f;
  // The table's top; the board's frame and the bench's rack stand on it.
  static constexpr float kTableTop = -1.0f;
  // Short of the board's first row, which starts 5.5 units in front of the bench.
  static constexpr float kBenchTouchDepth = 8.0f;
};

// The interface objects other parts of the scene point at.
struct Interface {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::GameObject> startButton;
  engine::Ref<engine::GameObject> rerollButton;
  engine::Ref<engine::GameObject> buyExperienceButton;
  engine::Ref<engine::GameObject> shopButton;
};

void BuildCamera();
// The table round the board, its frame, the bench's rack, the banners of the
// two sides, the props and the lights.
void BuildSurroundings();
void BuildBoardRoots(engine::Transform*& board, engine::Transform*& bench);
engine::Ref<engine::GameObject> BuildTileTemplate(const std::string& name, int kind);
void BuildUnitTemplates(const std::vector<UnitKind>& kinds);
void BuildHealthBars(PrefabDatabase& database);
// Sounds, music and the hub the game reports its moments to.
BattleFeedback& BuildFeedback();
// Makes the sounds the feedback plays; any thread.
void PrepareSounds();
// Creates the canvas and every panel, and sets the interface manager's references.
Interface BuildInterface(UserInterfaceManager& manager, StatsPanel& stats);
void WireControls(const Interface& ui, UserInterfaceManager& manager);
// Moves the controls and panels for a tall phone screen and back.
void BuildScreenShapes(const Interface& ui, UserInterfaceManager& manager);
// The Ladder's health and what each round did to the climb; after the screen shapes.
void BuildLadderLook(const Interface& ui, Ladder& ladder, UserInterfaceManager& manager);
// The pause menu, the settings, the help, the records and the fight speed.
// Refused actions told on screen, unaffordable controls dimmed.
void BuildOverlayAndRecords(const Interface& built, GameManager& game, UserInterfaceManager& ui);

// Sprites drawn in code.
// A flat round icon of one colour, as a sprite.
engine::SpritePtr DiscSprite(const std::string& name, glm::vec4 color, bool ring);
// A plain rectangle of one colour, as a sprite an image can tint.
engine::SpritePtr SolidSprite(const std::string& name, glm::vec4 color);

}  // namespace Ormund::battle_scene
