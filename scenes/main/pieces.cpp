#include "board_game/chess.h"
#include "engine/core/world.h"
#include "scenes/main/artifacts.h"
#include "scenes/main/hidden_near.h"
#include "scenes/main/main_parts.h"
#include "scenes/main/piece_motion.h"

namespace Ormund::main_scene {

namespace {

// One kind of piece: its shape and colour, a selection ring, a trail, and its power above it.
engine::GameObject& pieceTemplate(const PieceKind& kind) {
  engine::World& world = engine::World::current();
  engine::GameObject& piece = world.createTemplate("Piece " + kind.id);
  auto& chess = piece.addComponent<ChessCtr>();
  chess.Hp = kind.hp;
  chess.MaxHp = kind.maxHp;
  chess.skillType = kind.skills;
  chess.chessState = ChessState::None;
  auto& collider = piece.addComponent<engine::BoxCollider>();
  collider.center = {0.0f, 0.1f, 0.0f};
  chess.Box_Collider = collider;
  // Nearly as deep as the box, so a piece is a finger tall however steeply it is seen.
  chess.boxTouchSize = {Layout::kPrepareSpacing - 0.02f, 1.1f, 0.8f};
  chess.boardTouchSize = {Layout::kCellInterval - 0.02f, 0.5f, Layout::kCellInterval - 0.02f};
  collider.size = chess.boxTouchSize;
  piece.addComponent<engine::AudioSource>().volume = 0.45f;

  auto& hidden = piece.addComponent<HiddenNear>();
  hidden.model = BuildArtifact(piece.transform(), kind);
  hidden.place = glm::vec3(0.0f, 0.6f, 0.0f);  // the urn's belly; the game points it at the urn

  engine::GameObject& ring =
      Shape("SelectMark", engine::MeshKind::Cylinder, {0.0f, -0.16f, 0.0f}, {0.56f, 0.02f, 0.56f}, Rgb(0xfff27a), &piece.transform());
  ring.getComponent<engine::MeshRenderer>()->material().unlit = true;
  chess.SelectEffect = ring;
  chess.HoverMarkColor = Rgb(0xc9b98a);

  auto& motion = piece.addComponent<PieceMotion>();
  motion.model = hidden.model->transform();
  const glm::vec3 glow(kind.color);
  engine::GameObject& spread = Shape("SkillRing", engine::MeshKind::Cylinder, {0.0f, -0.15f, 0.0f}, {0.6f, 0.01f, 0.6f},
                                     glm::vec4(glow, 0.7f), &piece.transform());
  engine::GameObject& aura = Shape("SkillAura", engine::MeshKind::Sphere, {0.0f, 0.08f, 0.0f}, {0.5f, 0.6f, 0.5f},
                                   glm::vec4(glow, 0.3f), &piece.transform());
  for (engine::GameObject* glowing : {&spread, &aura}) glowing->getComponent<engine::MeshRenderer>()->material().unlit = true;
  motion.ring = spread.getComponent<engine::MeshRenderer>();
  motion.aura = aura.getComponent<engine::MeshRenderer>();
  chess.SelectMarkColor = Rgb(0xfff6a8);

  engine::GameObject& tail = world.createObject("Tail", &piece.transform());
  auto& trail = tail.addComponent<engine::TrailRenderer>();
  trail.time = 0.4f;
  trail.width = 0.12f;
  trail.color = glm::vec4(glm::vec3(kind.color), 0.8f);

  // Over the piece's own middle, brought forward towards the camera so the
  // piece does not hide it: the rows stand too close for a number above a
  // piece to miss the one behind.
  engine::GameObject& power = world.createObject("Power", &piece.transform());
  const glm::vec3 towardCamera = FacingCamera() * glm::vec3(0.0f, 0.0f, -1.0f);
  power.transform().setLocalPosition(glm::vec3(0.0f, 0.2f, 0.0f) + 0.45f * towardCamera);
  power.transform().setRotation(FacingCamera());
  auto& text = power.addComponent<engine::TextMesh>();
  text.characterSize = 0.3f;
  chess.TMP = text;

  chess.ChangeBloodEvent.addPersistentListener(chess, &ChessCtr::UIshow);
  chess.IncreaseBloodEvent.addPersistentListener(chess, &ChessCtr::PlayEffevt);
  return piece;
}

}  // namespace

std::vector<engine::Ref<engine::GameObject>> BuildPieceTemplates(const std::vector<PieceKind>& kinds) {
  std::vector<engine::Ref<engine::GameObject>> templates;
  for (const PieceKind& kind : kinds) templates.emplace_back(pieceTemplate(kind));
  return templates;
}

}  // namespace Ormund::main_scene
