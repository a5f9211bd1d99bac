#pragma once
// An artifact piece: its power, its skills, its place among the draw pile, the
// preparation area and the board, its flights between them and its look.
#include <string>
#include <vector>

#include "board_game/checkerboard.h"
#include "board_game/life_attributes.h"
#include "board_game/skill_type.h"
#include "engine/audio/audio_source.h"
#include "engine/core/routine.h"
#include "engine/render/collider.h"
#include "engine/render/visuals.h"

namespace Ormund {

enum class ChessState { DrawPile = 0, Prepare = 1, Select = 2, OnTheChessboard = 3, Died = 4, None = 5 };

class ChessCtr : public LifeAttributes {
  ENGINE_COMPONENT(ChessCtr)
 public:
  static constexpr glm::vec3 kShatteredPosition{1000.0f, 0.0f, 0.0f};
  // Pieces are named in the order they are made, from 1 in each board scene,
  // so that a replayed run names them as the run did.
  static void restartNumbering();

  std::string ChessName;
  SkillType skillType = SkillType::None;
  ChessState chessState = ChessState::None;
  engine::Ref<engine::BoxCollider> Box_Collider;
  // A finger's width in the box; on the board no wider than a cell, so a
  // placed piece never takes a press meant for its neighbour.
  glm::vec3 boxTouchSize{0.5f}, boardTouchSize{0.5f};
  engine::Ref<engine::GameObject> SelectEffect;
  // The ring shows softly under a box piece the pointer is over, and wider and
  // brighter under the selected one.
  glm::vec4 HoverMarkColor{1.0f}, SelectMarkColor{1.0f};
  float selectMarkGrowth = 1.3f;
  engine::Ref<engine::TextMesh> TMP;
  // The number keeps to this width, so it stays within its cell whatever its digits.
  float powerWidth = 0.56f;
  // A change of power shows on the piece's own number for this long, in these
  // colours, then the number shows the new power: a number floating off the
  // piece would cross its neighbours.
  float changeSeconds = 0.9f;
  glm::vec4 gainColor{0.55f, 1.0f, 0.65f, 1.0f}, lossColor{1.0f, 0.45f, 0.35f, 1.0f};
  engine::Ref<NodeCtr> Node;
  // Index of the preparation slot held in GameMgr's AllPrepareGrid, -1 for none.
  int PG = -1;
  engine::Ref<engine::GameObject> Tail;
  engine::Ref<engine::AudioSource> audioSource;

  void awake() override;
  void start() override;
  void update() override;
  void onPointerDown(const engine::PointerEvent&) override;
  void onPointerUp(const engine::PointerEvent&) override;
  void onPointerEnter(const engine::PointerEvent&) override;
  void onPointerExit(const engine::PointerEvent&) override;

  void ShowChange(int change) override;
  void ChangeState(ChessState state);
  void Refresh();
  void UIshow();
  void settlement();
  void drawChess(int pg);
  void SetOnOnTheChessboard(NodeCtr& node);
  void NoneSkillSetOnOnTheChessboard(NodeCtr& node);
  void ChessDied();
  engine::Routine TailNone(float time);
  // Stops the piece where it is and hides its trail.
  void EndFlight();
  void PlayDrop();
  void PlayDrawSound();
  void PlayEffevt();

  // Skills.
  void Skill(NodeCtr& node);
  engine::Routine Skill_IE(engine::Ref<NodeCtr> node);
  engine::Routine Skill_5(engine::Ref<NodeCtr> node);
  void variation();
  std::string SkillDesc() const;

  void visitRefs(engine::RefVisitor& v) override {
    LifeAttributes::visitRefs(v);
    v(Box_Collider)(SelectEffect)(TMP)(Node)(Tail)(audioSource);
  }

 private:
  bool flying_ = false;
  float changeShownFor_ = 0.0f;  // left of a change shown on the number
  float powerSize_ = 0.0f;       // the number's authored size
  bool hovered_ = false;
  // The ring's authored size, read once: the selection only ever scales from it.
  glm::vec3 markScale_{1.0f};

  void ShowMark(bool selected);
  void SetPowerText(const std::string& text, glm::vec4 color);

  void settlementMovaPath();
  void DrawChessMovaPath();
  // One flight at a time: a new one starts from wherever the last was cut off.
  void Fly(std::vector<glm::vec3> waypoints, void (ChessCtr::*landed)());
  void LandInUrn();
  void LandInSlot();
  void Place(NodeCtr& node, bool runSkills);
  void LeaveAllLists();
  void ReleaseNode();
  void ReleaseSlot();
  void SetVisible(const engine::Ref<engine::GameObject>& part, bool visible);
};

}  // namespace Ormund
