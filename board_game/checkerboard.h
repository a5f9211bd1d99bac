#pragma once
// The board: a small irregular grid of cells, grown at random every run so
// that no two runs are placed alike, and the neighbour and distance queries
// the skills ask of it. Grid y runs along world z; "front" is y - 1 and
// "back" is y + 1.
#include <vector>

#include <glm/glm.hpp>

#include "services/singleton/singleton.h"
#include "engine/core/game_object.h"
#include "engine/render/visuals.h"

namespace Ormund {

class ChessCtr;

enum class NodeState { Empty = 0, NotEmpty = 1 };

class NodeCtr : public engine::Component {
  ENGINE_COMPONENT(NodeCtr)
 public:
  glm::vec4 IdleColor{1.0f};
  glm::vec4 ChangeColor{1.0f};
  // An empty cell while a piece is selected: it can take the piece.
  glm::vec4 CanTakeColor{1.0f};
  engine::Ref<engine::MeshRenderer> rend;
  NodeState State = NodeState::Empty;
  glm::vec2 Position_Map{0.0f};
  // The piece most recently put here; only meaningful while State is NotEmpty.
  engine::Ref<ChessCtr> Chess;

  void SetChess(ChessCtr& chess);

  void start() override;
  void update() override;
  bool onlyLooks() const override { return true; }
  void onPointerEnter(const engine::PointerEvent&) override;
  void onPointerExit(const engine::PointerEvent&) override;
  void onPointerDown(const engine::PointerEvent&) override;
  void onPointerUp(const engine::PointerEvent&) override;
  void visitRefs(engine::RefVisitor& v) override { v(rend)(Chess); }
  // Sets the selected piece here.
  void place();

 private:
  // A press asks for the selected piece here; taken when it still can be.
  void press();
  bool takes() const;
  // Follows the selection, so every cell that can take the piece shows it.
  void paint();

  bool hovered_ = false;
};

using NodeList = std::vector<engine::Ref<NodeCtr>>;
using ChessList = std::vector<engine::Ref<ChessCtr>>;

class CheckerboardCTR : public Singleton<CheckerboardCTR> {
  ENGINE_COMPONENT(CheckerboardCTR)
 public:
  NodeList AllNodes;
  std::vector<glm::vec2> CanGenerateNodesPositon_Map;
  engine::Ref<engine::GameObject> SingNodePrefab;
  engine::Ref<engine::Transform> StartPoint;
  float interval = 1.0f;
  glm::vec3 Offect{0.0f};

  void GenerateMap(int count);
  void GenerateNode();
  void GenerateNode(glm::vec2 Posiyion_Map);
  void Delect();
  void EmptyAllNodes();
  void FindCanGenerateNodesPositon_Map();
  void AddCanGenerateNodesPositon(glm::vec2 Positon_Map);
  void Deduplication();
  void LimitMap();

  NodeList GetNodesInRange(NodeCtr& node, int range, bool xEqual, bool yEqual) const;
  std::vector<NodeList> GetSortedNodesInRange(NodeList& nodes, const NodeCtr& node) const;
  std::vector<ChessList> GetSortedChessesInRange(NodeList& nodes, const NodeCtr& node) const;
  NodeList GetAdjacentNodes(const NodeCtr& node, glm::vec2 offset) const;
  ChessList GetAdjacentChesses(const NodeCtr& node, glm::vec2 offset) const;
  // Free neighbours, unlike the overload with an offset, which returns an occupied one.
  NodeList GetAdjacentNodes(const NodeCtr& node) const;

  // The first cell at a grid position, or none.
  NodeCtr* NodeAt(glm::vec2 position) const;

  void visitRefs(engine::RefVisitor& v) override { v(AllNodes)(SingNodePrefab)(StartPoint); }

 private:
  void AddRandomCandidate();
};

}  // namespace Ormund
