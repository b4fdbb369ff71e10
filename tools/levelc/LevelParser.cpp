// Reads a level source: the board block first, then one entry per line.
#include "tools/levelc/LevelParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace levelc {
namespace {

// The enemies' movement types by the names the game registers them under.
constexpr std::array<std::string_view, 8> kMovementTypes = {"Stationary",    "Patrol",      "Spinner",
                                                            "LeftPatrol",    "RightPatrol", "NewSpinner",
                                                            "NewSpinner360", "Interceptor"};

struct Token {
  std::string text;
  SourcePosition position;
};

struct Line {
  int number = 0;
  std::string text;
};

// Every reader step returns this: none, or the error that ends the read.
using Failure = std::optional<LevelError>;

LevelError ErrorAt(SourcePosition position, std::string message) { return {position, std::move(message)}; }

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  int number = 1;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back({number++, std::move(line)});
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

// Splits an entry line at spaces; a '#' starts a comment that runs to the end of the line.
std::vector<Token> Tokens(const Line& line) {
  std::vector<Token> tokens;
  const std::string& text = line.text;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    if (text[i] == '#') break;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    tokens.push_back({text.substr(start, i - start), {line.number, static_cast<int>(start) + 1}});
  }
  return tokens;
}

std::string TrimRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

bool ParseInt(std::string_view text, int& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

bool ParseFloat(const std::string& text, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

// "column,row", either of them possibly negative.
bool ParsePoint(std::string_view text, GridPoint& point) {
  const size_t comma = text.find(',');
  return comma != std::string_view::npos && ParseInt(text.substr(0, comma), point.column) &&
         ParseInt(text.substr(comma + 1), point.row);
}

std::optional<Facing> FacingNamed(std::string_view text) {
  if (text == "up") return Facing::Up;
  if (text == "down") return Facing::Down;
  if (text == "left") return Facing::Left;
  if (text == "right") return Facing::Right;
  return std::nullopt;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string PointText(GridPoint point) {
  return "(" + std::to_string(point.column) + "," + std::to_string(point.row) + ")";
}

class Reader {
 public:
  Reader(std::string_view text, std::string key) : m_lines(SplitLines(text)) { m_level.key = std::move(key); }

  Failure Read() {
    for (size_t i = 0; i < m_lines.size(); ++i) {
      const std::vector<Token> tokens = Tokens(m_lines[i]);
      if (tokens.empty()) continue;
      if (tokens[0].text == "board" && tokens.size() == 1) {
        if (m_hasBoard) return ErrorAt(tokens[0].position, "the level has a second board");
        if (Failure failure = ReadBoard(i)) return failure;
        continue;
      }
      if (!m_hasBoard && tokens[0].text != "level") {
        return ErrorAt(tokens[0].position, "the board comes first: start with a line 'board'");
      }
      if (Failure failure = ReadEntry(tokens)) return failure;
    }
    return CheckWhole();
  }

  LevelSource TakeLevel() { return std::move(m_level); }

 private:
  // The board block: the rows of the plan up to a line 'end'. Node rows and gap rows alternate;
  // in a node row nodes stand in every other column with their horizontal gaps between them.
  Failure ReadBoard(size_t& index) {
    const SourcePosition start{m_lines[index].number, 1};
    std::vector<Line> rows;
    for (++index; index < m_lines.size(); ++index) {
      const std::string trimmed = TrimRight(m_lines[index].text);
      if (trimmed.find_first_not_of(' ') != std::string::npos &&
          trimmed.substr(trimmed.find_first_not_of(' ')) == "end")
        break;
      rows.push_back({m_lines[index].number, trimmed});
    }
    if (index == m_lines.size()) return ErrorAt(start, "the board has no line 'end'");
    while (!rows.empty() && rows.back().text.empty()) rows.pop_back();
    while (!rows.empty() && rows.front().text.empty()) rows.erase(rows.begin());
    if (rows.empty()) return ErrorAt(start, "the board has no rows");
    if (rows.size() % 2 == 0) {
      return ErrorAt({rows.back().number, 1}, "the board must end with a row of nodes, not a row of gaps");
    }
    m_hasBoard = true;
    size_t indent = std::string::npos;
    for (const Line& row : rows) {
      if (!row.text.empty()) indent = std::min(indent, row.text.find_first_not_of(' '));
    }
    m_level.rows = static_cast<int>(rows.size() + 1) / 2;
    for (const Line& row : rows) {
      const int width = static_cast<int>(row.text.size() - std::min(indent, row.text.size()) + 1) / 2;
      m_level.columns = std::max(m_level.columns, width);
    }
    for (size_t r = 0; r < rows.size(); ++r) {
      if (Failure failure = ReadRow(rows[r], static_cast<int>(r), indent)) return failure;
    }
    return CheckGaps();
  }

  Failure ReadRow(const Line& row, int rowIndex, size_t indent) {
    for (size_t i = indent; i < row.text.size(); ++i) {
      const char c = row.text[i];
      const int x = static_cast<int>(i - indent);
      const SourcePosition at{row.number, static_cast<int>(i) + 1};
      // A tab's width depends on the editor, so the plan's columns would too.
      if (c == '\t') return ErrorAt(at, "a tab on the board: lay the plan out with spaces");
      const GridPoint point{x / 2, m_level.rows - 1 - rowIndex / 2};
      if (rowIndex % 2 == 1 && x % 2 == 1) {
        if (c != ' ') {
          return ErrorAt(at, "unknown character " + Quoted(std::string(1, c)) +
                                 " between four nodes: diagonal nodes are never linked, leave it blank");
        }
      } else if (rowIndex % 2 == 0 && x % 2 == 0) {
        if (Failure failure = ReadNode(c, point, at)) return failure;
      } else {
        const bool horizontal = rowIndex % 2 == 0;
        if (Failure failure = ReadGap(c, horizontal, point, at)) return failure;
      }
    }
    return std::nullopt;
  }

  Failure ReadNode(char c, GridPoint point, SourcePosition at) {
    if (c == '.' || c == ' ') return std::nullopt;
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      return ErrorAt(at, "unknown character " + Quoted(std::string(1, c)) +
                             " on the board: a node is 'o' or a letter, and '.' is no node");
    }
    for (const GridNode& node : m_level.nodes) {
      if (c != 'o' && node.label == c) {
        return ErrorAt(at, "the label " + Quoted(std::string(1, c)) +
                               " is used twice on the board (first at line " +
                               std::to_string(node.position.line) + ", column " +
                               std::to_string(node.position.column) + ")");
      }
    }
    m_level.nodes.push_back({point, c, at});
    return std::nullopt;
  }

  Failure ReadGap(char c, bool horizontal, GridPoint point, SourcePosition at) {
    const char link = horizontal ? '-' : '|';
    if (c != ' ' && c != link && c != '#') {
      return ErrorAt(at, std::string("unknown character ") + Quoted(std::string(1, c)) +
                             " between two nodes: use " + (horizontal ? "'-'" : "'|'") +
                             " for a link, '#' for an obstacle, or a space");
    }
    // A horizontal gap's point is the node to its left; a vertical gap's the node above it.
    const GridPoint first = point;
    const GridPoint second =
        horizontal ? GridPoint{point.column + 1, point.row} : GridPoint{point.column, point.row - 1};
    m_gaps.push_back({c, first, second, at});
    return std::nullopt;
  }

  // Every pair of neighbouring nodes is linked by the board unless an obstacle stands between
  // them, so the plan must draw exactly those links.
  Failure CheckGaps() {
    for (const Gap& gap : m_gaps) {
      const bool bothNodes = m_level.NodeAt(gap.first) != nullptr && m_level.NodeAt(gap.second) != nullptr;
      if (gap.c == '#') {
        if (!bothNodes) return ErrorAt(gap.position, "an obstacle '#' must stand between two nodes");
        m_level.obstacles.push_back({gap.first, gap.second});
      } else if (gap.c != ' ' && !bothNodes) {
        return ErrorAt(gap.position, "a link needs a node on both sides");
      } else if (gap.c == ' ' && bothNodes) {
        return ErrorAt(
            gap.position,
            "the nodes on either side are neighbours, so the board links them: draw the link or put an "
            "obstacle '#' between them");
      }
    }
    // Node rows may be drawn without their gaps at the ends; a gap left out is a blank one.
    for (const GridNode& node : m_level.nodes) {
      for (const GridPoint next :
           {GridPoint{node.at.column + 1, node.at.row}, GridPoint{node.at.column, node.at.row - 1}}) {
        if (m_level.NodeAt(next) == nullptr || HasGap(node.at, next)) continue;
        return ErrorAt(
            node.position,
            "the node " + PointText(next) +
                " is a neighbour of this one, so the board links them: draw the link or put an obstacle "
                "'#' between them");
      }
    }
    return std::nullopt;
  }

  bool HasGap(GridPoint first, GridPoint second) const {
    return std::any_of(m_gaps.begin(), m_gaps.end(),
                       [&](const Gap& gap) { return gap.first == first && gap.second == second; });
  }

  Failure ReadEntry(const std::vector<Token>& tokens) {
    const std::string& keyword = tokens[0].text;
    if (keyword == "level") return ReadLevelKey(tokens);
    if (keyword == "agent") return ReadAgent(tokens);
    if (keyword == "goal")
      return ReadSingleNode(tokens, [this](GridPoint point, const Token& entry) -> Failure {
        if (m_level.goal) {
          return ErrorAt(entry.position, "a second goal: the level has one goal, at line " +
                                             std::to_string(m_goalPosition.line));
        }
        m_level.goal = point;
        m_goalPosition = entry.position;
        return std::nullopt;
      });
    if (keyword == "enemy") return ReadEnemy(tokens);
    if (keyword == "briefcase")
      return ReadSingleNode(tokens, [this](GridPoint point, const Token& entry) -> Failure {
        if (m_level.briefcases.size() == 3)
          return ErrorAt(entry.position, "a level holds at most three briefcases");
        m_level.briefcases.push_back(point);
        return Occupy(point, entry.position, "briefcase");
      });
    if (keyword == "lockpick")
      return ReadSingleNode(tokens, [this](GridPoint point, const Token& entry) -> Failure {
        m_level.lockpicks.push_back(point);
        return Occupy(point, entry.position, "lockpick");
      });
    if (keyword == "timer")
      return ReadSingleNode(tokens, [this](GridPoint point, const Token& entry) -> Failure {
        if (m_level.timers.size() == 2) return ErrorAt(entry.position, "a level holds at most two timers");
        m_level.timers.push_back(point);
        return Occupy(point, entry.position, "timer");
      });
    if (keyword == "rifle")
      return ReadSingleNode(tokens, [this](GridPoint point, const Token& entry) -> Failure {
        if (m_level.rifles.size() == 3) return ErrorAt(entry.position, "a level holds at most three rifles");
        m_level.rifles.push_back(point);
        return Occupy(point, entry.position, "rifle");
      });
    if (keyword == "key") return ReadKey(tokens);
    if (keyword == "camera") return ReadCamera(tokens);
    if (keyword == "door") return ReadDoor(tokens);
    if (keyword == "lock") return ReadLock(tokens);
    if (keyword == "sniper") return ReadSniper(tokens);
    if (keyword == "targets") return ReadTargets(tokens);
    if (keyword == "task") return ReadTask(tokens);
    if (keyword == "hint") return ReadHint(tokens);
    if (keyword == "view") return ReadView(tokens);
    return ErrorAt(tokens[0].position,
                   "unknown entry " + Quoted(keyword) +
                       ": an entry is agent, goal, enemy, briefcase, key, door, lock, lockpick, timer, "
                       "camera, sniper, rifle, targets, task, hint, view or level");
  }

  static SourcePosition EndOf(const std::vector<Token>& tokens) {
    const Token& last = tokens.back();
    return {last.position.line, last.position.column + static_cast<int>(last.text.size()) + 1};
  }

  Failure NeedCount(const std::vector<Token>& tokens, size_t count, const std::string& what) const {
    if (tokens.size() < count) return ErrorAt(EndOf(tokens), Quoted(tokens[0].text) + " needs " + what);
    return std::nullopt;
  }

  static Failure NoMore(const std::vector<Token>& tokens, size_t count) {
    if (tokens.size() > count)
      return ErrorAt(tokens[count].position, "unexpected " + Quoted(tokens[count].text));
    return std::nullopt;
  }

  // A node is named by its letter on the board or by "column,row" counted from the bottom left.
  Failure NodeOf(const Token& token, GridPoint& point) const {
    const std::string& text = token.text;
    if (text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0])) && text[0] != 'o') {
      for (const GridNode& node : m_level.nodes) {
        if (node.label == text[0]) {
          point = node.at;
          return std::nullopt;
        }
      }
      return ErrorAt(token.position, "no node is labelled " + Quoted(text) + " on the board");
    }
    const size_t comma = text.find(',');
    if (comma == std::string::npos || !ParseInt(std::string_view(text).substr(0, comma), point.column) ||
        !ParseInt(std::string_view(text).substr(comma + 1), point.row)) {
      return ErrorAt(token.position, Quoted(text) + " names no node: use a node's letter or its column,row");
    }
    if (point.column < 0 || point.row < 0 || point.column >= m_level.columns || point.row >= m_level.rows) {
      return ErrorAt(token.position, PointText(point) + " is off the board, which is " +
                                         std::to_string(m_level.columns) + " nodes wide and " +
                                         std::to_string(m_level.rows) + " deep");
    }
    if (m_level.NodeAt(point) == nullptr)
      return ErrorAt(token.position, "no node stands at " + PointText(point));
    return std::nullopt;
  }

  Failure FacingOf(const Token& token, Facing& facing) const {
    const std::optional<Facing> named = FacingNamed(token.text);
    if (!named)
      return ErrorAt(token.position, Quoted(token.text) + " is no facing: use up, down, left or right");
    facing = *named;
    return std::nullopt;
  }

  // Pieces stand on a node of their own; the goal may hold nothing but the goal.
  Failure Occupy(GridPoint point, SourcePosition position, const std::string& what) {
    auto [it, added] = m_pieces.emplace(std::make_pair(point.column, point.row), what);
    if (!added) return ErrorAt(position, "the " + what + " stands on the node of the " + it->second);
    return std::nullopt;
  }

  Failure ReadLevelKey(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 2, "the level key")) return failure;
    if (Failure failure = NoMore(tokens, 2)) return failure;
    if (tokens[1].text != m_level.key) {
      return ErrorAt(tokens[1].position, "the level key " + Quoted(tokens[1].text) +
                                             " is not the file's name " + Quoted(m_level.key));
    }
    return std::nullopt;
  }

  Failure ReadAgent(const std::vector<Token>& tokens) {
    if (m_level.agent) {
      return ErrorAt(tokens[0].position, "a second agent: the level has one agent, at line " +
                                             std::to_string(m_agentPosition.line));
    }
    if (Failure failure = NeedCount(tokens, 3, "a node and a facing")) return failure;
    if (Failure failure = NoMore(tokens, 3)) return failure;
    GridPoint point;
    if (Failure failure = NodeOf(tokens[1], point)) return failure;
    if (Failure failure = FacingOf(tokens[2], m_level.agentFacing)) return failure;
    m_level.agent = point;
    m_agentPosition = tokens[0].position;
    return Occupy(point, tokens[0].position, "agent");
  }

  template <typename Take>
  Failure ReadSingleNode(const std::vector<Token>& tokens, Take take) {
    if (Failure failure = NeedCount(tokens, 2, "a node")) return failure;
    if (Failure failure = NoMore(tokens, 2)) return failure;
    GridPoint point;
    if (Failure failure = NodeOf(tokens[1], point)) return failure;
    return take(point, tokens[0]);
  }

  Failure ReadEnemy(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 4, "a node, a movement type and a facing")) return failure;
    EnemyEntry enemy;
    enemy.position = tokens[0].position;
    if (Failure failure = NodeOf(tokens[1], enemy.at)) return failure;
    if (std::find(kMovementTypes.begin(), kMovementTypes.end(), tokens[2].text) == kMovementTypes.end()) {
      std::string names;
      for (std::string_view name : kMovementTypes) names += (names.empty() ? "" : ", ") + std::string(name);
      return ErrorAt(tokens[2].position, Quoted(tokens[2].text) + " is no enemy type: use one of " + names);
    }
    enemy.movementType = tokens[2].text;
    if (Failure failure = FacingOf(tokens[3], enemy.facing)) return failure;
    for (size_t i = 4; i < tokens.size(); ++i) {
      if (Failure failure = ReadEnemyField(tokens[i], enemy)) return failure;
    }
    if (Failure failure = Occupy(enemy.at, enemy.position, "enemy")) return failure;
    m_level.enemies.push_back(std::move(enemy));
    return std::nullopt;
  }

  // "name=value" fields of an enemy: what else it watches, a spinner's headings, a loop walker's
  // side branches.
  Failure ReadEnemyField(const Token& token, EnemyEntry& enemy) const {
    const size_t equals = token.text.find('=');
    if (equals == std::string::npos)
      return ErrorAt(token.position,
                     "unexpected " + Quoted(token.text) + ": an enemy's fields are name=value");
    const std::string name = token.text.substr(0, equals);
    const std::string value = token.text.substr(equals + 1);
    const SourcePosition valueAt{token.position.line, token.position.column + static_cast<int>(equals) + 1};
    if (name == "sees") return ReadSees(value, valueAt, enemy);
    const bool newSpinner = enemy.movementType == "NewSpinner" || enemy.movementType == "NewSpinner360";
    const bool loopWalker = enemy.movementType == "LeftPatrol" || enemy.movementType == "RightPatrol";
    const bool spinnerField = name == "front" || name == "left" || name == "right" || name == "back" ||
                              name == "headings" || name == "turns";
    if (spinnerField && !newSpinner) {
      return ErrorAt(token.position, Quoted(name) + " is a field of NewSpinner and NewSpinner360 only");
    }
    if (name == "skip" && !loopWalker) {
      return ErrorAt(token.position, "'skip' is a field of LeftPatrol and RightPatrol only");
    }
    if (name == "front" || name == "left" || name == "right" || name == "back") {
      GridPoint point;
      if (Failure failure = NodeOf({value, valueAt}, point)) return failure;
      (name == "front"   ? enemy.front
       : name == "left"  ? enemy.left
       : name == "right" ? enemy.right
                         : enemy.back) = point;
      return std::nullopt;
    }
    if (name == "headings") {
      int headings = 0;
      if (!ParseInt(value, headings) || headings < 2 || headings > 4) {
        return ErrorAt(valueAt, "headings is a count from 2 to 4");
      }
      enemy.headings = headings;
      return std::nullopt;
    }
    if (name == "turns") {
      if (value != "clockwise" && value != "anticlockwise") {
        return ErrorAt(valueAt, "turns is clockwise or anticlockwise");
      }
      enemy.turnsClockwise = value == "clockwise";
      return std::nullopt;
    }
    if (name == "skip") {
      size_t start = 0;
      while (start <= value.size()) {
        size_t end = value.find(';', start);
        if (end == std::string::npos) end = value.size();
        GridPoint point;
        const SourcePosition at{valueAt.line, valueAt.column + static_cast<int>(start)};
        if (Failure failure = NodeOf({value.substr(start, end - start), at}, point)) return failure;
        enemy.skipped.push_back(point);
        start = end + 1;
      }
      return std::nullopt;
    }
    return ErrorAt(
        token.position,
        Quoted(name) + " is no enemy field: use sees, front, left, right, back, headings, turns or skip");
  }

  static Failure ReadSees(const std::string& value, SourcePosition at, EnemyEntry& enemy) {
    size_t start = 0;
    while (start <= value.size()) {
      size_t end = value.find(',', start);
      if (end == std::string::npos) end = value.size();
      const std::string side = value.substr(start, end - start);
      if (side == "back") {
        enemy.seesBack = true;
      } else if (side == "left") {
        enemy.seesLeft = true;
      } else if (side == "right") {
        enemy.seesRight = true;
      } else {
        return ErrorAt({at.line, at.column + static_cast<int>(start)},
                       Quoted(side) + " is no side an enemy sees: use back, left or right");
      }
      start = end + 1;
    }
    return std::nullopt;
  }

  Failure GroupOf(const Token& token, int& group) const {
    if (!ParseInt(token.text, group) || group < 1 || group > 2) {
      return ErrorAt(token.position, Quoted(token.text) + " is no door group: use 1 or 2");
    }
    return std::nullopt;
  }

  Failure ReadKey(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 3, "a node and a door group")) return failure;
    if (Failure failure = NoMore(tokens, 3)) return failure;
    KeyEntry key;
    key.position = tokens[0].position;
    if (Failure failure = NodeOf(tokens[1], key.at)) return failure;
    if (Failure failure = GroupOf(tokens[2], key.group)) return failure;
    for (const KeyEntry& other : m_level.keys) {
      if (other.group == key.group) {
        return ErrorAt(key.position, "door group " + std::to_string(key.group) +
                                         " has a key already, at line " +
                                         std::to_string(other.position.line));
      }
    }
    if (Failure failure = Occupy(key.at, key.position, "key")) return failure;
    m_level.keys.push_back(key);
    return std::nullopt;
  }

  // "camera POST NODE [NODE ...]": the post is a grid point on the board with no node on it.
  Failure ReadCamera(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 3, "its post and the nodes it watches")) return failure;
    if (m_level.cameras.size() == 2) return ErrorAt(tokens[0].position, "a level holds at most two cameras");
    CameraEntry camera;
    camera.position = tokens[0].position;
    const Token& post = tokens[1];
    if (!ParsePoint(post.text, camera.at)) {
      return ErrorAt(post.position, "a camera's post is a column,row on the board");
    }
    if (camera.at.column < 0 || camera.at.row < 0 || camera.at.column >= m_level.columns ||
        camera.at.row >= m_level.rows) {
      return ErrorAt(post.position, PointText(camera.at) + " is off the board, which is " +
                                        std::to_string(m_level.columns) + " nodes wide and " +
                                        std::to_string(m_level.rows) + " deep");
    }
    if (m_level.NodeAt(camera.at) != nullptr) {
      return ErrorAt(post.position,
                     "a camera's post stands beside the nodes, and " + PointText(camera.at) + " is a node");
    }
    for (size_t i = 2; i < tokens.size(); ++i) {
      GridPoint watched;
      if (Failure failure = NodeOf(tokens[i], watched)) return failure;
      camera.watched.push_back(watched);
    }
    m_level.cameras.push_back(std::move(camera));
    return std::nullopt;
  }

  Failure ReadDoor(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 4, "two nodes and a door group")) return failure;
    if (Failure failure = NoMore(tokens, tokens.size() > 4 && tokens[4].text == "open" ? 5 : 4))
      return failure;
    DoorEntry door;
    door.position = tokens[0].position;
    if (Failure failure = NodeOf(tokens[1], door.first)) return failure;
    if (Failure failure = NodeOf(tokens[2], door.second)) return failure;
    if (Failure failure = GroupOf(tokens[3], door.group)) return failure;
    door.open = tokens.size() > 4;
    if (Failure failure = CheckDoorLink(door.first, tokens[2], door.second, door.position)) return failure;
    m_level.doors.push_back(door);
    return std::nullopt;
  }

  // "lock NODE NODE": the lock's node and the neighbour across its door. The agent picks the lock
  // standing at the door it opens.
  Failure ReadLock(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 3, "its node and the neighbour across its door")) return failure;
    if (Failure failure = NoMore(tokens, 3)) return failure;
    if (m_level.locks.size() == 2) return ErrorAt(tokens[0].position, "a level holds at most two locks");
    LockEntry lock;
    lock.position = tokens[0].position;
    if (Failure failure = NodeOf(tokens[1], lock.at)) return failure;
    if (Failure failure = NodeOf(tokens[2], lock.across)) return failure;
    if (Failure failure = CheckDoorLink(lock.at, tokens[2], lock.across, lock.position)) return failure;
    if (Failure failure = Occupy(lock.at, lock.position, "lock")) return failure;
    m_level.locks.push_back(lock);
    return std::nullopt;
  }

  static bool SameLink(GridPoint a, GridPoint b, GridPoint c, GridPoint d) {
    return (a == c && b == d) || (a == d && b == c);
  }

  // A door, key or lock, stands on the link between two neighbouring nodes, one door to a link.
  Failure CheckDoorLink(GridPoint first, const Token& secondToken, GridPoint second,
                        SourcePosition entry) const {
    const int distance = std::abs(first.column - second.column) + std::abs(first.row - second.row);
    if (distance != 1) {
      return ErrorAt(secondToken.position, "a door stands between two neighbouring nodes, and " +
                                               PointText(first) + " and " + PointText(second) +
                                               " are not neighbours");
    }
    if (Blocked(first, second)) {
      return ErrorAt(entry, "an obstacle stands where the door should be: the two nodes are not linked");
    }
    for (const DoorEntry& other : m_level.doors) {
      if (SameLink(other.first, other.second, first, second)) {
        return ErrorAt(entry, "a second door on the same link, after the one at line " +
                                  std::to_string(other.position.line));
      }
    }
    for (const LockEntry& other : m_level.locks) {
      if (SameLink(other.at, other.across, first, second)) {
        return ErrorAt(entry, "a second door on the same link, after the lock at line " +
                                  std::to_string(other.position.line));
      }
    }
    return std::nullopt;
  }

  // "sniper POST FACING": the marksman's post is a grid point with no node, on the board or just
  // beyond its edge; its line of fire runs from the node beside the post over every node straight
  // ahead, up to the board's edge, a gap with no node or a crate.
  Failure ReadSniper(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 3, "its post and the way it faces")) return failure;
    if (Failure failure = NoMore(tokens, 3)) return failure;
    SniperEntry sniper;
    sniper.position = tokens[0].position;
    const Token& post = tokens[1];
    if (!ParsePoint(post.text, sniper.at)) return ErrorAt(post.position, "a sniper's post is a column,row");
    if (sniper.at.column < -1 || sniper.at.row < -1 || sniper.at.column > m_level.columns ||
        sniper.at.row > m_level.rows) {
      return ErrorAt(post.position, "a sniper's post stands on the board or just beyond its edge, and " +
                                        PointText(sniper.at) + " is further out");
    }
    if (m_level.NodeAt(sniper.at) != nullptr) {
      return ErrorAt(post.position,
                     "a sniper's post stands beside the nodes, and " + PointText(sniper.at) + " is a node");
    }
    if (Failure failure = FacingOf(tokens[2], sniper.facing)) return failure;
    const GridPoint step = kClockwiseSteps[ClockwiseIndex(sniper.facing)];
    GridPoint at{sniper.at.column + step.column, sniper.at.row + step.row};
    for (; m_level.NodeAt(at) != nullptr; at = {at.column + step.column, at.row + step.row}) {
      if (!sniper.line.empty() && Blocked(sniper.line.back(), at)) break;
      sniper.line.push_back(at);
    }
    if (sniper.line.empty()) {
      return ErrorAt(tokens[2].position,
                     "a sniper's line starts at the node beside its post, and no node stands at " +
                         PointText({sniper.at.column + step.column, sniper.at.row + step.row}));
    }
    m_level.snipers.push_back(std::move(sniper));
    return std::nullopt;
  }

  // "targets NODE [NODE ...]": the sniper panel's buttons, one target node each; the rifles share it.
  Failure ReadTargets(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 2, "the nodes the rifle shoots at")) return failure;
    if (!m_level.targets.empty())
      return ErrorAt(tokens[0].position, "a second targets entry, after the one at line " +
                                             std::to_string(m_targetsPosition.line));
    if (tokens.size() > 4) return ErrorAt(tokens[4].position, "the sniper panel has three buttons at most");
    m_targetsPosition = tokens[0].position;
    for (size_t i = 1; i < tokens.size(); ++i) {
      GridPoint target;
      if (Failure failure = NodeOf(tokens[i], target)) return failure;
      m_level.targets.push_back(target);
    }
    return std::nullopt;
  }

  Failure ReadTask(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 3, "a task number and a kind")) return failure;
    TaskEntry task;
    if (!ParseInt(tokens[1].text, task.task) || task.task < 1 || task.task > 2) {
      return ErrorAt(tokens[1].position,
                     "the optional tasks are 1 and 2; finishing the level is always task 3");
    }
    task.kind = tokens[2].text;
    static const std::map<std::string, std::pair<int, bool>> kKinds = {
        // kind -> the task it belongs to, and whether it takes a goal number
        {"cases", {0, true}},
        {"kills", {1, true}},
        {"camera", {1, false}},
        {"lock", {2, false}},
        {"moves", {2, true}}};
    const auto kind = kKinds.find(task.kind);
    if (kind == kKinds.end() || (kind->second.first != 0 && kind->second.first != task.task)) {
      return ErrorAt(tokens[2].position,
                     task.task == 1 ? "task 1 is cases, kills or camera" : "task 2 is cases, lock or moves");
    }
    const size_t count = kind->second.second ? 4 : 3;
    if (Failure failure = NeedCount(tokens, count, "its goal")) return failure;
    if (Failure failure = NoMore(tokens, count)) return failure;
    if (kind->second.second && (!ParseInt(tokens[3].text, task.goal) || task.goal < 0)) {
      return ErrorAt(tokens[3].position, Quoted(tokens[3].text) + " is no goal: use a whole number");
    }
    m_level.tasks.push_back(task);
    return std::nullopt;
  }

  // "hint NODE [NODE ...]": the nodes the hint marker shows, one after each move of the agent.
  Failure ReadHint(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 2, "the nodes of the hint's path")) return failure;
    if (!m_level.hint.empty())
      return ErrorAt(tokens[0].position,
                     "a second hint entry, after the one at line " + std::to_string(m_hintPosition.line));
    m_hintPosition = tokens[0].position;
    for (size_t i = 1; i < tokens.size(); ++i) {
      GridPoint node;
      if (Failure failure = NodeOf(tokens[i], node)) return failure;
      m_level.hint.push_back(node);
    }
    return std::nullopt;
  }

  Failure ReadView(const std::vector<Token>& tokens) {
    for (size_t i = 1; i < tokens.size(); ++i) {
      const Token& token = tokens[i];
      const size_t equals = token.text.find('=');
      const std::string name = token.text.substr(0, equals);
      float value = 0;
      if (equals == std::string::npos || (name != "tilt" && name != "zoom") ||
          !ParseFloat(token.text.substr(equals + 1), value)) {
        return ErrorAt(token.position, "the view is set by tilt=DEGREES and zoom=FACTOR");
      }
      if (name == "tilt" && (value < 20 || value > 90))
        return ErrorAt(token.position, "the tilt is from 20 to 90 degrees");
      if (name == "zoom" && (value < 0.5f || value > 2))
        return ErrorAt(token.position, "the zoom is from 0.5 to 2");
      (name == "tilt" ? m_level.viewTilt : m_level.viewZoom) = value;
    }
    return std::nullopt;
  }

  // What only the whole file can tell: a goal and an agent, keys matching doors, every node
  // reachable.
  Failure CheckWhole() {
    const SourcePosition end{
        m_lines.back().text.empty() && m_lines.size() > 1 ? m_lines.back().number : m_lines.back().number + 1,
        1};
    if (!m_hasBoard) return ErrorAt({1, 1}, "the level has no board");
    if (!m_level.agent) return ErrorAt(end, "the level has no agent: add 'agent NODE FACING'");
    if (!m_level.goal) return ErrorAt(end, "the level has no goal: add 'goal NODE'");
    if (m_level.goal == m_level.agent) return ErrorAt(m_goalPosition, "the goal is on the agent's node");
    for (const EnemyEntry& enemy : m_level.enemies) {
      if (enemy.at == *m_level.goal) return ErrorAt(enemy.position, "the enemy stands on the goal");
    }
    for (const DoorEntry& door : m_level.doors) {
      if (!HasKey(door.group)) {
        return ErrorAt(door.position, "door group " + std::to_string(door.group) + " has no key");
      }
    }
    if (!m_level.locks.empty() && m_level.lockpicks.empty()) {
      return ErrorAt(m_level.locks.front().position,
                     "nothing picks the lock: add a 'lockpick NODE' where the agent takes lockpicks");
    }
    if (!m_level.rifles.empty() && m_level.targets.empty()) {
      return ErrorAt(end, "the rifle has nothing to shoot at: add 'targets NODE ...'");
    }
    if (m_level.rifles.empty() && !m_level.targets.empty()) {
      return ErrorAt(m_targetsPosition, "targets with no rifle to shoot them: add 'rifle NODE'");
    }
    for (const KeyEntry& key : m_level.keys) {
      const bool opens = std::any_of(m_level.doors.begin(), m_level.doors.end(),
                                     [&](const DoorEntry& door) { return door.group == key.group; });
      if (!opens)
        return ErrorAt(key.position, "the key of door group " + std::to_string(key.group) + " opens no door");
    }
    return CheckReachable();
  }

  bool HasKey(int group) const {
    return std::any_of(m_level.keys.begin(), m_level.keys.end(),
                       [&](const KeyEntry& key) { return key.group == group; });
  }

  bool Blocked(GridPoint a, GridPoint b) const {
    return std::any_of(m_level.obstacles.begin(), m_level.obstacles.end(), [&](const GridObstacle& obstacle) {
      return (obstacle.first == a && obstacle.second == b) || (obstacle.first == b && obstacle.second == a);
    });
  }

  // The reveal spreads from the agent's node along links; a node it never reaches serves nothing.
  Failure CheckReachable() const {
    std::set<std::pair<int, int>> reached{{m_level.agent->column, m_level.agent->row}};
    std::deque<GridPoint> open{*m_level.agent};
    while (!open.empty()) {
      const GridPoint at = open.front();
      open.pop_front();
      for (const GridPoint step : {GridPoint{1, 0}, GridPoint{-1, 0}, GridPoint{0, 1}, GridPoint{0, -1}}) {
        const GridPoint next{at.column + step.column, at.row + step.row};
        if (m_level.NodeAt(next) == nullptr || Blocked(at, next)) continue;
        if (reached.insert({next.column, next.row}).second) open.push_back(next);
      }
    }
    for (const GridNode& node : m_level.nodes) {
      if (!reached.count({node.at.column, node.at.row})) {
        return ErrorAt(node.position, "no link leads from the agent to this node");
      }
    }
    return std::nullopt;
  }

  struct Gap {
    char c = ' ';
    GridPoint first;
    GridPoint second;
    SourcePosition position;
  };

  std::vector<Line> m_lines;
  LevelSource m_level;
  bool m_hasBoard = false;
  std::vector<Gap> m_gaps;
  std::map<std::pair<int, int>, std::string> m_pieces;
  SourcePosition m_agentPosition;
  SourcePosition m_goalPosition;
  SourcePosition m_targetsPosition;
  SourcePosition m_hintPosition;
};

}  // namespace

std::variant<LevelSource, LevelError> LevelParser::Parse(std::string_view text, const std::string& key) {
  Reader reader(text, key);
  if (Failure failure = reader.Read()) return *failure;
  return reader.TakeLevel();
}

}  // namespace levelc
