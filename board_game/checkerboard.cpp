/*
 * Grows the board cell by cell, answers position queries about it, and lets each cell show and
 * take presses. Growth starts at (0, 0) and repeatedly picks a random free spot beside the
 * existing cells, so the board stays connected. A press on a cell only makes a move; place()
 * carries it out later and passes the piece to ChessCtr, which calls back SetChess. Cells and
 * pieces share the game state in GameMgr, and the queries rely on each cell's State.
 */
#include "board_game/checkerboard.h"

#include <algorithm>
#include <cmath>

#include "board_game/board_moves.h"
#include "board_game/chess.h"
#include "board_game/game_mgr.h"
#include "board_game/ui_show.h"
#include "engine/core/press_acts.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/tween/tweens.h"

namespace Ormund {

namespace {
constexpr glm::vec2 kDown{0, -1}, kUp{0, 1}, kLeft{-1, 0}, kRight{1, 0};

// Four columns by nine rows, so a board grown from candidates cannot exceed 36 cells.
bool inRegion(glm::vec2 p) { return p.x >= -2 && p.x <= 1 && p.y >= -3 && p.y <= 5; }

std::string cellName(glm::vec2 p) {
  return "Cell " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
}
}  // namespace

// --- NodeCtr ---

void NodeCtr::start() { IdleColor = rend->color(); }

void NodeCtr::update() { paint(); }

void NodeCtr::paint() {
  const bool canTake = GameMgr::Instance()->state == GameState::SelectedChess && State == NodeState::Empty;
  // Hovering changes the colour only while the cell can take the piece; otherwise the idle colour
  // wins.
  const glm::vec4 wanted = !canTake ? IdleColor : hovered_ ? ChangeColor : CanTakeColor;
  if (rend->color() != wanted) rend->setColor(wanted);
}

void NodeCtr::onPointerEnter(const engine::PointerEvent&) {
  hovered_ = true;
  paint();
  // A cell with a piece on it tells what the piece does.
  UIShow::Instance()->Desc->text = State != NodeState::Empty && Chess ? Chess->SkillDesc() : "阵眼";
}

void NodeCtr::onPointerExit(const engine::PointerEvent&) {
  hovered_ = false;
  paint();
}

void NodeCtr::onPointerDown(const engine::PointerEvent& e) {
  if (engine::pressActs(e, engine::PressPhase::Down)) press();
}

void NodeCtr::onPointerUp(const engine::PointerEvent& e) {
  if (engine::pressActs(e, engine::PressPhase::Up)) press();
}

void NodeCtr::press() {
  // Whole grid coordinates go into the move, so NodeAt can find the same cell again when it is
  // carried out.
  if (takes()) makeBoardMove(BoardMove::Place, int(Position_Map.x), int(Position_Map.y));
}

bool NodeCtr::takes() const {
  return GameMgr::Instance()->state == GameState::SelectedChess && State == NodeState::Empty;
}

void NodeCtr::place() {
  GameMgr* game = GameMgr::Instance();
  // Tested again although press() did so, because the selection or the cell may have changed since
  // the move was made.
  if (!takes()) return;
  ChessCtr* chess = game->SelectChess.get();
  if (!chess) return;
  // The selection ends before the piece is set, so the skills run with no piece being placed.
  game->state = GameState::None;
  Chess = chess;
  chess->SetOnOnTheChessboard(*this);
}

void NodeCtr::SetChess(ChessCtr& chess) {
  Chess = chess;
  State = NodeState::NotEmpty;
  engine::Tweens::current().shakePosition(transform(), {0.2f, glm::vec3(0.1f), 1, 90.0f, false, true});
}

// --- CheckerboardCTR ---

void CheckerboardCTR::GenerateMap(int count) {
  // Old cells go first, or their positions would block the new growth. A count of 0 or 1 still
  // gives the one starting cell, and a count too large stops when no candidate is left.
  Delect();
  GenerateNode(glm::vec2(0, 0));
  FindCanGenerateNodesPositon_Map();
  while (static_cast<int>(AllNodes.size()) < count && !CanGenerateNodesPositon_Map.empty()) AddRandomCandidate();
}

void CheckerboardCTR::GenerateNode() {
  if (CanGenerateNodesPositon_Map.empty()) return;
  AddRandomCandidate();
}

void CheckerboardCTR::AddRandomCandidate() {
  int index = engine::Random::range(0, static_cast<int>(CanGenerateNodesPositon_Map.size()));
  GenerateNode(CanGenerateNodesPositon_Map.at(static_cast<std::size_t>(index)));
  // Rebuilt after each cell: the new cell uses up its own spot and opens its neighbours.
  FindCanGenerateNodesPositon_Map();
}

void CheckerboardCTR::GenerateNode(glm::vec2 Posiyion_Map) {
  engine::GameObject& cell = engine::instantiate(*SingNodePrefab, &transform());
  cell.setName(cellName(Posiyion_Map));
  glm::vec3 origin = StartPoint->position();
  // Grid x follows world x and grid y follows world z. With an interval of 1, cell (-1, 3) stands
  // one unit to the negative x side of the start point and three along z.
  cell.transform().setPosition({origin.x + Posiyion_Map.x * interval, origin.y, origin.z + Posiyion_Map.y * interval});
  NodeCtr* node = cell.getComponent<NodeCtr>();
  node->Position_Map = Posiyion_Map;
  AllNodes.emplace_back(node);
}

void CheckerboardCTR::Delect() {
  for (auto& node : AllNodes)
    if (node) engine::World::current().destroyImmediate(node->gameObject());
  AllNodes.clear();
}

void CheckerboardCTR::EmptyAllNodes() {
  // Only State is reset. Chess keeps its last piece, which has no meaning while the cell is empty.
  for (auto& node : AllNodes) node->State = NodeState::Empty;
}

// Collects the neighbours of all cells, then drops those that are cells already, then those
// outside the region. With cells (0, 0) and (1, 0), five spots remain: (0, -1), (0, 1), (-1, 0),
// (1, -1) and (1, 1); (2, 0) falls to the limit.
void CheckerboardCTR::FindCanGenerateNodesPositon_Map() {
  CanGenerateNodesPositon_Map.clear();
  for (auto& node : AllNodes)
    for (glm::vec2 offset : {kDown, kUp, kLeft, kRight}) AddCanGenerateNodesPositon(node->Position_Map + offset);
  Deduplication();
  LimitMap();
}

void CheckerboardCTR::AddCanGenerateNodesPositon(glm::vec2 Positon_Map) {
  auto& list = CanGenerateNodesPositon_Map;
  // A spot that touches several cells is listed once, so it takes up just one index in the random
  // pick.
  if (std::find(list.begin(), list.end(), Positon_Map) == list.end()) list.push_back(Positon_Map);
}

void CheckerboardCTR::Deduplication() {
  auto& list = CanGenerateNodesPositon_Map;
  for (auto& node : AllNodes) std::erase(list, node->Position_Map);
}

void CheckerboardCTR::LimitMap() {
  std::erase_if(CanGenerateNodesPositon_Map, [](glm::vec2 p) { return !inRegion(p); });
}

NodeCtr* CheckerboardCTR::NodeAt(glm::vec2 position) const {
  for (auto& node : AllNodes)
    if (NodeCtr* n = node.get(); n && n->Position_Map == position) return n;
  return nullptr;
}

// Finds occupied cells at exactly this range, not within it. The step count and the line test
// together leave at most four: range 2 with xEqual alone gives only (0, -2) and (0, 2) from the
// node. Range 0 gives the node itself if it is occupied and a flag is set.
NodeList CheckerboardCTR::GetNodesInRange(NodeCtr& node, int range, bool xEqual, bool yEqual) const {
  NodeList result;
  if (range < 0) return result;
  for (int i = -range; i <= range; ++i)
    for (int j = -range; j <= range; ++j) {
      NodeCtr* found = NodeAt(node.Position_Map + glm::vec2(i, j));
      if (!found || std::abs(i) + std::abs(j) != range) continue;
      bool inLine = (xEqual && found->Position_Map.x == node.Position_Map.x) ||
                    (yEqual && found->Position_Map.y == node.Position_Map.y);
      if (inLine && found->State == NodeState::NotEmpty) result.emplace_back(found);
    }
  return result;
}

// Sorts the caller's list in place, nearest first, and starts a new group whenever the distance
// changes. Distances 2, 1, 1 become one group of two cells and one of a single cell. Order within
// a group is not fixed.
std::vector<NodeList> CheckerboardCTR::GetSortedNodesInRange(NodeList& nodes, const NodeCtr& node) const {
  glm::vec2 centre = node.Position_Map;
  auto distance = [centre](const engine::Ref<NodeCtr>& n) { return glm::distance(n->Position_Map, centre); };
  std::sort(nodes.begin(), nodes.end(), [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
  std::vector<NodeList> groups;
  for (auto& n : nodes) {
    if (groups.empty() || distance(n) != distance(groups.back().front())) groups.emplace_back();
    groups.back().push_back(n);
  }
  return groups;
}

std::vector<ChessList> CheckerboardCTR::GetSortedChessesInRange(NodeList& nodes, const NodeCtr& node) const {
  std::vector<ChessList> groups;
  for (auto& group : GetSortedNodesInRange(nodes, node)) {
    groups.emplace_back();
    // State is not checked here, so pass occupied cells, such as GetNodesInRange returns.
    for (auto& n : group) groups.back().push_back(n->Chess);
  }
  return groups;
}

NodeList CheckerboardCTR::GetAdjacentNodes(const NodeCtr& node, glm::vec2 offset) const {
  NodeCtr* found = NodeAt(node.Position_Map + offset);
  if (found && found->State == NodeState::NotEmpty) return {found};
  return {};
}

ChessList CheckerboardCTR::GetAdjacentChesses(const NodeCtr& node, glm::vec2 offset) const {
  NodeCtr* found = NodeAt(node.Position_Map + offset);
  if (found && found->State == NodeState::NotEmpty) return {found->Chess};
  return {};
}

NodeList CheckerboardCTR::GetAdjacentNodes(const NodeCtr& node) const {
  NodeList result;
  // Sets the order of the result: left, front, right, back.
  for (glm::vec2 offset : {kLeft, kDown, kRight, kUp}) {
    NodeCtr* found = NodeAt(node.Position_Map + offset);
    if (found && found->State == NodeState::Empty) result.emplace_back(found);
  }
  return result;
}

}  // namespace Ormund
