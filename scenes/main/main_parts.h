#pragma once
// The pieces of the board game's scene, built in waking order by buildMainScene.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "board_game/board_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/visuals.h"
#include "scenes/colour.h"
#include "scenes/shapes.h"

namespace Ormund::main_scene {

// Authored layout of the table, in world units.
struct Layout {
  static constexpr glm::vec3 kCameraPosition{0.0f, 8.4f, -6.4f};
  static constexpr glm::vec3 kCameraTarget{0.0f, 0.0f, 0.7f};
  // A phone looks down steeply from afar, so the nine rows a board can grow
  // to keep one size and the box spans the width; the urn, the bell and the
  // power stand right of the cloth and the offers come in beyond it.
  static constexpr glm::vec3 kTallCameraPosition{0.0f, 35.9f, -18.0f};
  static constexpr glm::vec3 kTallCameraTarget{0.0f, 0.0f, 1.9f};
  static constexpr float kTallHorizontalFov = 9.0f;
  static constexpr glm::vec3 kTallUrn{2.2f, 0.0f, 1.2f};
  static constexpr glm::vec3 kTallBell{2.2f, 0.0f, -1.7f};
  static constexpr glm::vec3 kTallPowerNumber{2.1f, 1.2f, 3.6f};
  static constexpr glm::vec3 kTallPowerChangeHome{2.1f, 0.45f, 3.2f};
  static constexpr glm::vec3 kTallMachineShift{3.3f, 0.0f, 1.0f};
  static constexpr glm::vec3 kBoardOrigin{0.0f, 0.08f, -0.4f};
  static constexpr float kCellInterval = 0.62f;
  static constexpr glm::vec3 kPieceOffset{0.0f, 0.28f, 0.0f};
  static constexpr glm::vec3 kUrn{3.4f, 0.0f, 1.4f};
  static constexpr glm::vec3 kUrnMouth{3.4f, 1.5f, 1.4f};
  static constexpr glm::vec3 kFlightPeak{1.6f, 2.6f, 0.2f};
  static constexpr glm::vec3 kBox{0.0f, 0.0f, -3.5f};
  static constexpr int kPrepareSlots = 6;
  static constexpr float kPrepareSpacing = 0.9f;
  static constexpr float kOfferSpacing = 0.95f;
  static constexpr glm::vec3 kBell{-3.5f, 0.0f, -1.6f};
  static constexpr glm::vec3 kMachineOut{-15.0f, 0.35f, 2.6f};
  static constexpr glm::vec3 kMachineIn{-3.6f, 0.35f, 2.6f};
  // Beside the power number, so its lunge does not hide the toll being taken.
  static constexpr glm::vec3 kEnemy{2.0f, 0.0f, 5.8f};
  static constexpr glm::vec3 kPowerNumber{0.0f, 1.2f, 4.4f};
};

// The title, game-over and victory cards, in canvas pixels from the screen's
// centre: their tops clear the year and description boxes of a wide screen.
struct Cards {
  static constexpr float kTop = 84.0f;
  static constexpr float kWidth = 680.0f;
  // The end cards tell the run: wide enough for its chart beside the lines,
  // and on a tall screen a taller card from higher up, the chart under them.
  static constexpr float kEndWidth = 1000.0f, kEndHeight = 420.0f, kBand = 90.0f;
  static constexpr float kTallTop = 420.0f, kTallWidth = 700.0f, kTallEndHeight = 800.0f;
  // Down from the card's top edge: the controls, then the records line.
  static constexpr float kButtonsDown = 325.0f, kTallButtonsDown = 680.0f;
  static constexpr float kRecordsDown = 386.0f, kTallRecordsDown = 752.0f;
};

// The dark patch under a prop, where no shadow is cast.
inline const Finish kShadow{Rgb(0x24160c), engine::Surface::Shadow};

// The rotation that turns a text plane to face the camera.
glm::quat FacingCamera();

// Made in the order the scene wakes them.
engine::Camera& BuildCameraRig();
void BuildTable();
void BuildSounds();
// Sounds made once and shared by the objects that play them.
void PrepareSounds();
engine::AudioClipPtr BellRing();
engine::AudioClipPtr UrnRattle();
engine::AudioClipPtr DrawWhoosh();
engine::AudioClipPtr EnemyScream();
void BuildEffects(engine::Transform& powerNumber);
std::vector<engine::Ref<engine::GameObject>> BuildPieceTemplates(const std::vector<PieceKind>& kinds);
engine::GameObject& BuildPowerNumber();
void BuildBoard();
void BuildUrn();
void BuildDrawMachine();
void BuildEnemy();
void BuildBell();
// Returns the object that carries the player's attributes.
engine::GameObject& BuildInterface(engine::Camera& camera, engine::TextMesh& powerNumber, const std::vector<Level_Info>& tiers);
void BuildGame(const std::vector<engine::Ref<engine::GameObject>>& pieceTemplates);
void BuildAutomation();
// The pause menu, the settings, the help and the records.
void BuildOverlayAndRecords();

// Small shared helpers.
engine::GameObject& Shape(const std::string& name, engine::MeshKind mesh, glm::vec3 position, glm::vec3 scale,
                          const Finish& finish, engine::Transform* parent = nullptr);
inline engine::GameObject& Shape(const std::string& name, engine::MeshKind mesh, glm::vec3 position, glm::vec3 scale,
                                 glm::vec4 color, engine::Transform* parent = nullptr) {
  return Shape(name, mesh, position, scale, Finish(color), parent);
}

}  // namespace Ormund::main_scene
