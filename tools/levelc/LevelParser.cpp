// Reads a level source: the board block first, then one entry per line.
#include "tools/levelc/LevelParser.h"

#include "tools/levelc/AidsEntries.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "tools/levelc/DialogueEntryReader.h"
#include "tools/levelc/ViewpointEntries.h"

namespace levelc {
namespace {

// The enemies' movement types by the names the game registers them under.
constexpr std::array<std::string_view, 8> kMovementTypes = {"Stationary",    "Patrol",      "Spinner",
                                                            "LeftPatrol",    "RightPatrol", "NewSpinner",
                                                            "NewSpinner360", "Interceptor"};

// A word of an entry line, copied out of the source, with the line and the character column where
// it starts. Both count from 1, as the error messages print them.
struct Token {
  std::string text;
  SourcePosition position;
};

// One line of the source, a view into the text being read.
struct Line {
  int number = 0;
  // Valid only while the source text lives, since SplitLines copies nothing.
  std::string_view text;
};

// Every reader step returns this: none, or the error that ends the read.
using Failure = std::optional<LevelError>;

LevelError ErrorAt(SourcePosition position, std::string message) { return {position, std::move(message)}; }

// The byte-order mark some editors write at the start of a UTF-8 file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Lines end at "\n", "\r\n" or a lone "\r", so a file saved with any editor's line ends reads
// the same; a byte-order mark before the first line is no part of it.
std::vector<Line> SplitLines(std::string_view text) {
  // substr shortens its length to what is there, so a text shorter than the mark compares unequal
  // and stays whole.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  // The result has at least one line, even for an empty text, and a text that ends in a line end
  // yields one more, empty line. CheckWhole relies on both when it works out where the file ends.
  std::vector<Line> lines;
  int number = 1;
  size_t start = 0;
  while (true) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back({number++, text.substr(start, end - start)});
    if (end == text.size()) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// The length of the UTF-8 sequence that starts with this byte, or 0 for a byte no sequence
// starts with.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  // What is left are the continuation bytes 0x80 to 0xBF, the leads 0xC0 and 0xC1 that could only
  // start overlong forms, and the bytes above 0xF4, which would lead past U+10FFFF.
  return 0;
}

// The whole character starting at byte `index`: one UTF-8 sequence, or the lone byte when the
// bytes there are no valid sequence.
std::string_view CharacterAt(std::string_view text, size_t index) {
  // `index` must lie inside the text. The result holds at least one byte, so loops that step by
  // its size move forward even through broken input.
  const unsigned char lead = static_cast<unsigned char>(text[index]);
  const size_t length = SequenceLength(lead);
  // A sequence cut off by the end of the text counts as a lone byte too.
  if (length == 0 || index + length > text.size()) return text.substr(index, 1);
  // After these leads the second byte's range is narrower: outside it lie overlong forms,
  // surrogates and code points past U+10FFFF.
  const unsigned char second = static_cast<unsigned char>(text[index + 1]);
  // The bytes E0 80 80, for example, are an overlong form of U+0000: 0x80 lies below the limit of
  // 0xA0 set here, so E0 is returned alone and the next call starts at the byte after it.
  const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (length > 1 && (second < low || second > high)) return text.substr(index, 1);
  for (size_t i = 2; i < length; ++i) {
    // A continuation byte has 10 as its top two bits. One that does not makes the first byte a
    // lone one, and the others are looked at again on their own.
    if ((static_cast<unsigned char>(text[index + i]) & 0xC0) != 0x80) return text.substr(index, 1);
  }
  return text.substr(index, length);
}

// True for a character a terminal would act on instead of showing: C0 and C1 controls and DEL.
bool IsControl(std::string_view character) {
  const unsigned char lead = static_cast<unsigned char>(character[0]);
  // A single byte of 0x80 or more comes from CharacterAt when no valid sequence starts there, so
  // it counts as a control here and Quoted writes it as an escape. 0x7F is DEL.
  if (character.size() == 1) return lead < 0x20 || lead >= 0x7F;
  // The C1 controls U+0080 to U+009F are encoded as C2 80 to C2 9F; from C2 A0 on, the characters
  // are no longer controls.
  return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

// Columns count characters, as an editor shows them, not bytes.
int CharacterCount(std::string_view text) {
  int count = 0;
  for (size_t i = 0; i < text.size(); i += CharacterAt(text, i).size()) ++count;
  return count;
}

// Splits an entry line at spaces; a '#' starts a comment that runs to the end of the line.
std::vector<Token> Tokens(const Line& line) {
  std::vector<Token> tokens;
  const std::string_view text = line.text;
  size_t i = 0;
  int column = 1;  // of the byte `counted`
  size_t counted = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    // Only a '#' where a word would begin starts a comment. Inside a word it is an ordinary
    // character, so "a#b" stays one token.
    if (text[i] == '#') break;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    // Adds only the characters since the previous word's start, so the line is counted once
    // however many words it has. In "ä b" the second word starts at byte 3, but two characters lie
    // before it, so its column is 3.
    column += CharacterCount(text.substr(counted, start - counted));
    counted = start;
    tokens.push_back({std::string(text.substr(start, i - start)), {line.number, column}});
  }
  return tokens;
}

// Blanks at a line's end must not count towards the board's width, nor make a blank row look
// drawn.
std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The whole text must be one number within int's range: "3x", "+3" and an empty text are refused,
// a leading minus is accepted. `out` may be written even when the result is false, as with "3x",
// so it counts only after true.
bool ParseInt(std::string_view text, int& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// A finite number: "nan", "inf" and numbers too big for a float are none.
bool ParseFloat(const std::string& text, float& out) {
  char* end = nullptr;
  // strtof stops at the first character it cannot use, so the comparison of the ends below refuses
  // "45deg". A number too big comes back as infinity, which the finite test refuses.
  out = std::strtof(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

// "column,row", either of them possibly negative.
bool ParsePoint(std::string_view text, GridPoint& point) {
  // Splits at the first comma, so "1,2,3" fails because "2,3" is no whole number. Whether the
  // point lies on the board is left to the caller, since a sniper's post may stand one step
  // outside it.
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

// Quoted for a message: each character whole, and control characters and bytes that are no
// UTF-8 written as \xNN, byte by byte, so a message is one line of readable text.
std::string Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string quoted = "'";
  for (size_t i = 0; i < text.size();) {
    const std::string_view character = CharacterAt(text, i);
    if (!IsControl(character)) {
      quoted += character;
    } else {
      for (const char c : character) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // The upper and lower four bits each pick a digit: byte 0x1B gives '1' and 'B', written as
        // \x1B.
        quoted += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
      }
    }
    i += character.size();
  }
  return quoted + "'";
}

std::string PointText(GridPoint point) {
  return "(" + std::to_string(point.column) + "," + std::to_string(point.row) + ")";
}

// A plain `{}` would fill the array with 0, which is a valid node index. The label table needs -1
// to mean a letter not on the board.
std::array<int, 256> FilledWith(int value) {
  std::array<int, 256> values{};
  values.fill(value);
  return values;
}

// Builds one level from one text. Read goes through the lines in order, with the board before the
// entries that name its nodes, and CheckWhole then tests what depends on entries that may come in
// any order. The first Failure ends the read. Use it once: construct, Read, then TakeLevel.
class Reader {
 public:
  // The lines are views, so `text` must outlive the reader. The key comes from the caller, and a
  // `level` entry is merely compared with it.
  Reader(std::string_view text, std::string key) : m_lines(SplitLines(text)) { m_level.key = std::move(key); }

  Failure Read() {
    for (size_t i = 0; i < m_lines.size(); ++i) {
      const std::vector<Token> tokens = Tokens(m_lines[i]);
      if (tokens.empty()) continue;
      // With further words after it, 'board' is no start of a block. It then falls through to one
      // of the errors below: the board is missing, or the entry is unknown.
      if (tokens[0].text == "board" && tokens.size() == 1) {
        if (m_hasBoard) return ErrorAt(tokens[0].position, "the level has a second board");
        // ReadBoard moves `i` on to the block's 'end' line, so the loop continues with the line
        // after it and no row of the plan is read as an entry.
        if (Failure failure = ReadBoard(i)) return failure;
        continue;
      }
      // Entries refer to nodes, so the board has to be there first. The level key refers to none
      // and may stand above it.
      if (!m_hasBoard && tokens[0].text != "level") {
        return ErrorAt(tokens[0].position, "the board comes first: start with a line 'board'");
      }
      if (Failure failure = ReadEntry(tokens)) return failure;
    }
    return CheckWhole();
  }

  // Moves the level out and leaves the reader's own copy spent, so it is called once, after Read
  // has returned no error.
  LevelSource TakeLevel() { return std::move(m_level); }

 private:
  // The board block: the rows of the plan up to a line 'end'. Node rows and gap rows alternate;
  // in a node row nodes stand in every other column with their horizontal gaps between them.
  Failure ReadBoard(size_t& index) {
    const SourcePosition start{m_lines[index].number, 1};
    std::vector<Line> rows;
    // The rows are taken as raw lines, not as tokens, because leading spaces carry the layout and
    // '#' is an obstacle here instead of a comment.
    for (++index; index < m_lines.size(); ++index) {
      const std::string_view trimmed = TrimRight(m_lines[index].text);
      const size_t first = trimmed.find_first_not_of(' ');
      // 'end' may be indented with spaces. The test for npos has to come first: substr throws when
      // its start lies past the end, which it would for a blank line.
      if (first != std::string_view::npos && trimmed.substr(first) == "end") break;
      rows.push_back({m_lines[index].number, trimmed});
    }
    if (index == m_lines.size()) return ErrorAt(start, "the board has no line 'end'");
    while (!rows.empty() && rows.back().text.empty()) rows.pop_back();
    // Blank lines above and below the plan are dropped, but those inside stay: an empty line
    // between two node rows is a gap row with nothing drawn in it.
    const auto firstRow =
        std::find_if(rows.begin(), rows.end(), [](const Line& row) { return !row.text.empty(); });
    rows.erase(rows.begin(), firstRow);
    if (rows.empty()) return ErrorAt(start, "the board has no rows");
    // n node rows with a gap row between each two make 2n - 1 lines, so 3 node rows are 5 lines
    // and an even count cannot be right.
    if (rows.size() % 2 == 0) {
      return ErrorAt({rows.back().number, 1}, "the board must end with a row of nodes, not a row of gaps");
    }
    m_hasBoard = true;
    // The smallest indentation of the rows that hold something. Plan columns count from here, so
    // the whole drawing may be shifted to the right. npos serves as the starting maximum, and at
    // least one row is not empty by now.
    size_t indent = std::string::npos;
    for (const Line& row : rows) {
      if (!row.text.empty()) indent = std::min(indent, row.text.find_first_not_of(' '));
    }
    // Comes before the casts to int and before SetSize, so that both see sizes within the limit.
    if (Failure failure = CheckSize(rows, indent)) return failure;
    int columns = 0;
    for (const Line& row : rows) {
      // Node n stands 2n characters past the indent, so w characters hold (w + 1) / 2 nodes:
      // "o-o-o" has 5 characters and 3 nodes. The min keeps an empty row, shorter than the indent,
      // from wrapping below zero; it counts as 0 nodes.
      const int width = static_cast<int>(row.text.size() - std::min(indent, row.text.size()) + 1) / 2;
      columns = std::max(columns, width);
    }
    // Must come before ReadRow, which turns plan lines into grid rows with m_level.rows. Five plan
    // lines give (5 + 1) / 2 = 3 rows.
    m_level.SetSize(columns, static_cast<int>(rows.size() + 1) / 2);
    m_gapsDrawn.assign(static_cast<size_t>(m_level.columns) * static_cast<size_t>(m_level.rows), 0);
    for (size_t r = 0; r < rows.size(); ++r) {
      if (Failure failure = ReadRow(rows[r], static_cast<int>(r), indent)) return failure;
    }
    // The gaps wait until every row is read, because a vertical gap is met before the node below
    // it.
    return CheckGaps();
  }

  // A board of more than kMaxBoardSide nodes either way is refused before it is read: its rows
  // are kMaxBoardSide node rows with a gap row between each two.
  static Failure CheckSize(const std::vector<Line>& rows, size_t indent) {
    // Nodes and gaps alternate across a row just as they do down the plan, so one limit serves
    // both ways. A side of 3 would allow 5 lines and 5 characters.
    constexpr size_t kMaxPlanLines = 2 * kMaxBoardSide - 1;
    const std::string limit = std::to_string(kMaxBoardSide);
    // With more rows than the limit, index kMaxPlanLines exists and is the first row too many,
    // which is the one the error points at.
    if (rows.size() > kMaxPlanLines) {
      return ErrorAt(
          {rows[kMaxPlanLines].number, 1},
          "the board is more than " + limit + " nodes deep: a board has at most " + limit + " rows of nodes");
    }
    for (const Line& row : rows) {
      if (row.text.size() > indent + kMaxPlanLines) {
        return ErrorAt({row.number, static_cast<int>(indent + kMaxPlanLines) + 1},
                       "the board is more than " + limit + " nodes wide: a board has at most " + limit +
                           " nodes in a row");
      }
    }
    return std::nullopt;
  }

  Failure ReadRow(const Line& row, int rowIndex, size_t indent) {
    for (size_t i = indent; i < row.text.size(); ++i) {
      const char c = row.text[i];
      const int x = static_cast<int>(i - indent);
      // Bytes and characters agree up to this point: what lies before the indent is spaces, and
      // any character longer than one byte ends the read where it starts.
      const SourcePosition at{row.number, static_cast<int>(i) + 1};
      // A tab's width depends on the editor, so the plan's columns would too.
      if (c == '\t') return ErrorAt(at, "a tab on the board: lay the plan out with spaces");
      const GridPoint point{x / 2, m_level.rows - 1 - rowIndex / 2};
      // Taken whole, so that a message quotes the character and not its first byte.
      const std::string_view character = CharacterAt(row.text, i);
      // The two parities decide what may stand here: both odd is the blank middle of four nodes,
      // both even is a node, and one of each is a gap.
      if (rowIndex % 2 == 1 && x % 2 == 1) {
        if (c != ' ') {
          return ErrorAt(at, "unknown character " + Quoted(character) +
                                 " between four nodes: diagonal nodes are never linked, leave it blank");
        }
      } else if (rowIndex % 2 == 0 && x % 2 == 0) {
        if (Failure failure = ReadNode(character, point, at)) return failure;
      } else {
        const bool horizontal = rowIndex % 2 == 0;
        if (Failure failure = ReadGap(character, horizontal, point, at)) return failure;
      }
    }
    return std::nullopt;
  }

  Failure ReadNode(std::string_view character, GridPoint point, SourcePosition at) {
    const char c = character[0];
    if (c == '.' || c == ' ') return std::nullopt;
    // The cast is needed because isalpha is undefined for negative values, which a plain char
    // above 0x7F may have.
    if (character.size() > 1 || !std::isalpha(static_cast<unsigned char>(c))) {
      return ErrorAt(at, "unknown character " + Quoted(character) +
                             " on the board: a node is 'o' or a letter, and '.' is no node");
    }
    // 'o' is the node without a name and may appear any number of times. Every other letter names
    // one node, and upper and lower case are different labels.
    if (c != 'o') {
      const GridNode* labelled = LabelledNode(c);
      if (labelled != nullptr) {
        return ErrorAt(at, "the label " + Quoted(character) + " is used twice on the board (first at line " +
                               std::to_string(labelled->position.line) + ", column " +
                               std::to_string(labelled->position.column) + ")");
      }
      // The number of nodes before the new one is added is the new one's index, so this line must
      // stay ahead of AddNode.
      m_labelled[static_cast<unsigned char>(c)] = static_cast<int>(m_level.nodes.size());
    }
    m_level.AddNode({point, c, at});
    return std::nullopt;
  }

  // The node with this letter on the board, or none.
  const GridNode* LabelledNode(char label) const {
    const int index = m_labelled[static_cast<unsigned char>(label)];
    return index < 0 ? nullptr : &m_level.nodes[static_cast<size_t>(index)];
  }

  // Records what was drawn and refuses unknown characters. Whether the drawing fits the nodes on
  // both sides is for CheckGaps to say, once all of them are known.
  Failure ReadGap(std::string_view character, bool horizontal, GridPoint point, SourcePosition at) {
    const char c = character[0];
    const char link = horizontal ? '-' : '|';
    if (character.size() > 1 || (c != ' ' && c != link && c != '#')) {
      return ErrorAt(at, std::string("unknown character ") + Quoted(character) + " between two nodes: use " +
                             (horizontal ? "'-'" : "'|'") + " for a link, '#' for an obstacle, or a space");
    }
    // A horizontal gap's point is the node to its left; a vertical gap's the node above it.
    const GridPoint first = point;
    // Rows count upwards, so the node below has a row number one less.
    const GridPoint second =
        horizontal ? GridPoint{point.column + 1, point.row} : GridPoint{point.column, point.row - 1};
    m_gaps.push_back({c, first, second, at});
    // Set for a blank as well: the flag says that the plan had a character here, not that it drew
    // a link. CheckGaps reports a wrong blank at its own place and uses the flag to find gaps that
    // were never read.
    m_gapsDrawn[GridIndex(first)] |= horizontal ? kGapRight : kGapBelow;
    return std::nullopt;
  }

  // Every pair of neighbouring nodes is linked by the board unless an obstacle stands between
  // them, so the plan must draw exactly those links.
  Failure CheckGaps() {
    for (const Gap& gap : m_gaps) {
      const bool bothNodes = m_level.NodeAt(gap.first) != nullptr && m_level.NodeAt(gap.second) != nullptr;
      if (gap.c == '#') {
        if (!bothNodes) return ErrorAt(gap.position, "an obstacle '#' must stand between two nodes");
        // Obstacles are the one kind of gap the level stores. A drawn link leaves nothing behind,
        // since neighbours count as linked unless they are blocked.
        m_level.AddObstacle({gap.first, gap.second});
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
      // Looking only right and down visits each pair of neighbours once. It catches gaps that
      // ReadRow never saw, as in a gap row whose trailing blanks were trimmed away; these have no
      // position of their own, so the node's is reported.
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

  // Whether the plan drew the gap from a node to its right-hand neighbour or to the one below it.
  bool HasGap(GridPoint first, GridPoint second) const {
    // `second` must be the right-hand neighbour or the one below: whatever lies in another row is
    // taken as below.
    return (m_gapsDrawn[GridIndex(first)] & (second.row == first.row ? kGapRight : kGapBelow)) != 0;
  }

  size_t GridIndex(GridPoint point) const {
    // Counts row by row from the bottom left: on a board 4 wide, (1,2) is 2 * 4 + 1 = 9. The point
    // must be on the board.
    return static_cast<size_t>(point.row) * static_cast<size_t>(m_level.columns) +
           static_cast<size_t>(point.column);
  }

  // Picks the reader by the entry's first word. The entries that are just a keyword and a node
  // share ReadSingleNode and differ in the lambda, which checks the limit and stores the node.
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
        // The goal does not go through Occupy. CheckWhole compares it with the agent and the
        // enemies once all of them are read.
        m_level.goal = point;
        m_goalPosition = entry.position;
        return std::nullopt;
      });
    if (keyword == "enemy") return ReadEnemy(tokens);
    if (keyword == "briefcase")
      return ReadSingleNode(tokens, [this](GridPoint point, const Token& entry) -> Failure {
        if (m_level.briefcases.size() == 3)
          return ErrorAt(entry.position, "a level holds at most three briefcases");
        // Stored before Occupy can refuse the node. That leaves no trace outside, because a
        // failure ends the read and Parse then returns the error alone.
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
    if (keyword == "title") return ReadTitle(tokens);
    if (keyword == "tutorial") return ReadTutorial(tokens);
    if (keyword == "view") return ReadView(tokens);
    if (keyword == "viewpoint" || keyword == "topview") return ReadViewpoint(tokens);
    if (keyword == "terminal") return ReadTerminal(tokens);
    if (keyword == "area") return ReadArea(tokens);
    if (keyword == "dialogue") return ReadDialogue(tokens);
    return ErrorAt(tokens[0].position,
                   "unknown entry " + Quoted(keyword) +
                       ": an entry is agent, goal, enemy, briefcase, key, door, lock, lockpick, timer, "
                       "camera, sniper, rifle, targets, terminal, area, task, hint, title, tutorial, view, viewpoint, "
                       "topview, dialogue or level");
  }

  Failure ReadViewpoint(const std::vector<Token>& tokens) {
    std::vector<EntryWord> words;
    for (const Token& token : tokens) words.push_back({token.text, token.position});
    // The viewpoint reader gets NodeOf through this callback, so a frame's corners are named by
    // letter or by column,row with the same messages as in any other entry.
    return ReadViewpointEntry(words, m_level, [this](const EntryWord& word, GridPoint& point) {
      return NodeOf(Token{word.text, word.position}, point);
    });
  }

  static SourcePosition EndOf(const std::vector<Token>& tokens) {
    const Token& last = tokens.back();
    // Points to where the missing word would start, one space after the last. For a lone "agent"
    // at column 1 that is 1 + 5 + 1 = 7.
    return {last.position.line, last.position.column + CharacterCount(last.text) + 1};
  }

  Failure NeedCount(const std::vector<Token>& tokens, size_t count, const std::string& what) const {
    // `count` includes the keyword itself, here and in NoMore: an entry with one argument passes
    // 2.
    if (tokens.size() < count) return ErrorAt(EndOf(tokens), Quoted(tokens[0].text) + " needs " + what);
    return std::nullopt;
  }

  static Failure NoMore(const std::vector<Token>& tokens, size_t count) {
    if (tokens.size() > count)
      return ErrorAt(tokens[count].position, "unexpected " + Quoted(tokens[count].text));
    return std::nullopt;
  }

  // The nodes an entry names after its keyword, in order, appended to `nodes`.
  Failure NodesOf(const std::vector<Token>& tokens, std::vector<GridPoint>& nodes) const {
    // Starts after the keyword. Repeated nodes are kept, in the order they are written.
    for (size_t i = 1; i < tokens.size(); ++i) {
      GridPoint node;
      if (Failure failure = NodeOf(tokens[i], node)) return failure;
      nodes.push_back(node);
    }
    return std::nullopt;
  }

  // A node is named by its letter on the board or by "column,row" counted from the bottom left.
  Failure NodeOf(const Token& token, GridPoint& point) const {
    const std::string& text = token.text;
    // A lone 'o' is no label, so it drops through to the coordinates and is refused there as
    // naming no node.
    if (text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0])) && text[0] != 'o') {
      const GridNode* labelled = LabelledNode(text[0]);
      if (labelled == nullptr)
        return ErrorAt(token.position, "no node is labelled " + Quoted(text) + " on the board");
      point = labelled->at;
      return std::nullopt;
    }
    const size_t comma = text.find(',');
    // `point` may be half written when this fails, so it holds a node only when the method returns
    // no failure.
    if (comma == std::string::npos || !ParseInt(std::string_view(text).substr(0, comma), point.column) ||
        !ParseInt(std::string_view(text).substr(comma + 1), point.row)) {
      return ErrorAt(token.position, Quoted(text) + " names no node: use a node's letter or its column,row");
    }
    // Tested ahead of NodeAt, so that the message can tell a point outside the grid from a grid
    // point where no node was drawn.
    if (!m_level.IsOnBoard(point)) {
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
    // One map covers all kinds of pieces, so a key on a lock's node is caught whichever entry
    // comes first. emplace leaves an existing piece as it is, and `it` then names that earlier one
    // for the message.
    auto [it, added] = m_pieces.emplace(std::make_pair(point.column, point.row), what);
    if (!added) return ErrorAt(position, "the " + what + " stands on the node of the " + it->second);
    return std::nullopt;
  }

  Failure ReadLevelKey(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 2, "the level key")) return failure;
    if (Failure failure = NoMore(tokens, 2)) return failure;
    // The entry sets nothing: the key is already known from the file's name, and this catches a
    // source that was copied or renamed without its key.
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
    // Set once all the words are read; a filled agent is what the test at the top takes as the
    // sign of an earlier entry.
    m_level.agent = point;
    m_agentPosition = tokens[0].position;
    return Occupy(point, tokens[0].position, "agent");
  }

  // Reads "KEYWORD NODE" with exactly these two words, resolves the node and hands it to `take`
  // together with the keyword's token, which carries the position for messages. The failure `take`
  // returns becomes the result.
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
    // The spelling must match exactly, capitals included: "patrol" is refused, and the message
    // lists the names that are accepted.
    if (std::find(kMovementTypes.begin(), kMovementTypes.end(), tokens[2].text) == kMovementTypes.end()) {
      std::string names;
      for (std::string_view name : kMovementTypes) names += (names.empty() ? "" : ", ") + std::string(name);
      return ErrorAt(tokens[2].position, Quoted(tokens[2].text) + " is no enemy type: use one of " + names);
    }
    // Must be set before the fields are read, as ReadEnemyField allows some of them for certain
    // types alone.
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
    // Skips the name and the '=': for "skip=A;B" at column 20 the value starts at 20 + 4 + 1 = 25.
    // Errors about a value point there and not at the whole word.
    const SourcePosition valueAt{token.position.line, token.position.column + CharacterCount(name) + 1};
    if (name == "sees") return ReadSees(value, valueAt, enemy);
    const bool newSpinner = enemy.movementType == "NewSpinner" || enemy.movementType == "NewSpinner360";
    const bool loopWalker = enemy.movementType == "LeftPatrol" || enemy.movementType == "RightPatrol";
    const bool spinnerField = name == "front" || name == "left" || name == "right" || name == "back" ||
                              name == "headings" || name == "turns";
    // The type is checked before the value is read, so a field on the wrong kind of enemy is
    // reported as that, even if its value is wrong too.
    if (spinnerField && !newSpinner) {
      return ErrorAt(token.position, Quoted(name) + " is a field of NewSpinner and NewSpinner360 only");
    }
    if (name == "skip" && !loopWalker) {
      return ErrorAt(token.position, "'skip' is a field of LeftPatrol and RightPatrol only");
    }
    if (name == "front" || name == "left" || name == "right" || name == "back") {
      // The chain of conditions below picks one of the four members and assigns to it, so a field
      // given twice keeps its last node.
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
      // The nodes are parted by ';' because ',' already joins a column and a row. For "A;B" the
      // parts start at 0 and 2, and start = 4 ends the loop. The '<=' lets a trailing ';' produce
      // an empty part, which NodeOf refuses.
      while (start <= value.size()) {
        size_t end = value.find(';', start);
        if (end == std::string::npos) end = value.size();
        GridPoint point;
        // Counts the characters before this part, so an error in the second node of a list points
        // at that node.
        const SourcePosition at{valueAt.line, valueAt.column + CharacterCount(value.substr(0, start))};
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
    // Works like the list of skipped nodes, but parted by commas. An empty value or a trailing
    // comma gives an empty side and is refused; a side named twice sets its flag again and changes
    // nothing.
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
        return ErrorAt({at.line, at.column + CharacterCount(value.substr(0, start))},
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
    // One key serves a whole door group, so a second key for it is refused. Several doors may
    // share the group.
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
    if (!m_level.IsOnBoard(camera.at)) {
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
    // No call to Occupy here: the post is a grid point without a node, while Occupy keeps track of
    // pieces that stand on nodes.
    m_level.cameras.push_back(std::move(camera));
    return std::nullopt;
  }

  Failure ReadDoor(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 4, "two nodes and a door group")) return failure;
    // A fifth word is allowed when it is "open"; with any other word there the limit stays 4 and
    // NoMore reports it. More than four words therefore mean an open door further down.
    if (Failure failure = NoMore(tokens, tokens.size() > 4 && tokens[4].text == "open" ? 5 : 4))
      return failure;
    DoorEntry door;
    door.position = tokens[0].position;
    if (Failure failure = NodeOf(tokens[1], door.first)) return failure;
    if (Failure failure = NodeOf(tokens[2], door.second)) return failure;
    if (Failure failure = GroupOf(tokens[3], door.group)) return failure;
    door.open = tokens.size() > 4;
    // Has to run before the link is entered in m_doorLinks, or the door would find itself as the
    // earlier one on its link.
    if (Failure failure = CheckDoorLink(door.first, tokens[2], door.second, door.position)) return failure;
    m_doorLinks.emplace(LinkOf(door.first, door.second), DoorPlace{door.position.line, false});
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
    // Only the lock's own node is taken. The node across the door stays free for another piece.
    if (Failure failure = Occupy(lock.at, lock.position, "lock")) return failure;
    m_doorLinks.emplace(LinkOf(lock.at, lock.across), DoorPlace{lock.position.line, true});
    m_level.locks.push_back(lock);
    return std::nullopt;
  }

  // A door, key or lock, stands on the link between two neighbouring nodes, one door to a link.
  Failure CheckDoorLink(GridPoint first, const Token& secondToken, GridPoint second,
                        SourcePosition entry) const {
    // Steps along the grid from one node to the other. Side neighbours give 1, the diagonal pair
    // (1,1) and (2,2) gives 2, and the same node twice gives 0, so the last two are refused.
    const int distance = std::abs(first.column - second.column) + std::abs(first.row - second.row);
    if (distance != 1) {
      return ErrorAt(secondToken.position, "a door stands between two neighbouring nodes, and " +
                                               PointText(first) + " and " + PointText(second) +
                                               " are not neighbours");
    }
    if (Blocked(first, second)) {
      return ErrorAt(entry, "an obstacle stands where the door should be: the two nodes are not linked");
    }
    const auto other = m_doorLinks.find(LinkOf(first, second));
    if (other != m_doorLinks.end()) {
      return ErrorAt(entry, "a second door on the same link, after " +
                                std::string(other->second.isLock ? "the lock" : "the one") + " at line " +
                                std::to_string(other->second.line));
    }
    return std::nullopt;
  }

  // A link named the same whichever of its two nodes comes first.
  static std::pair<std::pair<int, int>, std::pair<int, int>> LinkOf(GridPoint a, GridPoint b) {
    std::pair<int, int> first{a.column, a.row};
    std::pair<int, int> second{b.column, b.row};
    // Puts the smaller pair first: a door written (2,1) (1,1) and one written (1,1) (2,1) both get
    // the key ((1,1),(2,1)), which is how a second door on the link is found.
    if (second < first) std::swap(first, second);
    return {first, second};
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
    // Allows one step outside the grid on each side. On a board 5 wide the columns run from -1 to
    // 5.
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
      // The first node is taken without this test, since the post is no node and obstacles stand
      // between two nodes. Stepping right from (-1,2) with an obstacle between columns 1 and 2,
      // the line is (0,2) and (1,2).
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
    // Four words are the keyword and three nodes, so tokens[4] is the first one too many.
    if (tokens.size() > 4) return ErrorAt(tokens[4].position, "the sniper panel has three buttons at most");
    m_targetsPosition = tokens[0].position;
    return NodesOf(tokens, m_level.targets);
  }

  Failure ReadTask(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 3, "a task number and a kind")) return failure;
    TaskEntry task;
    if (!ParseInt(tokens[1].text, task.task) || task.task < 1 || task.task > 2) {
      return ErrorAt(tokens[1].position,
                     "the optional tasks are 1 and 2; finishing the level is always task 3");
    }
    task.kind = tokens[2].text;
    // A task number of 0 marks a kind that either task may use.
    static const std::map<std::string, std::pair<int, bool>> kKinds = {
        // kind -> the task it belongs to, and whether it takes a goal number
        {"cases", {0, true}},
        {"kills", {1, true}},
        {"camera", {1, false}},
        {"lock", {2, false}},
        {"moves", {2, true}}};
    const auto kind = kKinds.find(task.kind);
    // The search result is tested before it is used, because looking into end() is undefined. The
    // second half refuses a known kind under the wrong task number, such as "task 1 moves 5".
    if (kind == kKinds.end() || (kind->second.first != 0 && kind->second.first != task.task)) {
      return ErrorAt(tokens[2].position,
                     task.task == 1 ? "task 1 is cases, kills or camera" : "task 2 is cases, lock or moves");
    }
    task.position = tokens[0].position;
    // A move budget may be written as the margin over the shortest win: "task 2 moves margin 2".
    const bool margin = task.kind == "moves" && tokens.size() > 3 && tokens[3].text == "margin";
    // Words in all, keyword included: "task 1 camera" has 3, "task 1 kills 2" has 4 and "task 2
    // moves margin 2" has 5. When a number is due it is the last word.
    const size_t count = (kind->second.second ? 4 : 3) + (margin ? 1 : 0);
    if (Failure failure = NeedCount(tokens, count, margin ? "the margin over the shortest win" : "its goal"))
      return failure;
    if (Failure failure = NoMore(tokens, count)) return failure;
    const Token& goal = tokens[count - 1];
    int number = 0;
    // For a kind without a number this test is skipped, and its goal is stored as 0.
    if (kind->second.second && (!ParseInt(goal.text, number) || number < 0)) {
      return ErrorAt(goal.position, Quoted(goal.text) + (margin ? " is no margin" : " is no goal") +
                                        ": use a whole number");
    }
    // A margin is kept apart from the goal because the budget is not known yet: LevelAids::Fill
    // works it out from the shortest win, and without aids the compiler refuses the level.
    if (margin)
      task.margin = number;
    else
      task.goal = number;
    m_level.tasks.push_back(task);
    return std::nullopt;
  }

  // "title KEY": the translation key of the title the HUD shows beside the level's number.
  Failure ReadTitle(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 2, "the translation key of the title")) return failure;
    if (Failure failure = NoMore(tokens, 2)) return failure;
    // An empty title means that none was read so far; a word from Tokens has at least one
    // character.
    if (!m_level.title.empty()) return ErrorAt(tokens[0].position, "a second title");
    m_level.title = tokens[1].text;
    return std::nullopt;
  }

  // "tutorial": the level opens with the how-to-play panel over the board.
  Failure ReadTutorial(const std::vector<Token>& tokens) {
    if (Failure failure = NoMore(tokens, 1)) return failure;
    if (m_level.tutorial) return ErrorAt(tokens[0].position, "a second tutorial");
    m_level.tutorial = true;
    return std::nullopt;
  }

  // "hint NODE [NODE ...]": the nodes the hint marker shows, one after each move of the agent.
  Failure ReadHint(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 2, "the nodes of the hint's path")) return failure;
    if (!m_level.hint.empty())
      return ErrorAt(tokens[0].position,
                     "a second hint entry, after the one at line " + std::to_string(m_hintPosition.line));
    m_hintPosition = tokens[0].position;
    // Only the names are resolved here. Without this entry the list stays empty, and
    // LevelAids::Fill can supply the path.
    return NodesOf(tokens, m_level.hint);
  }

  Failure ReadDialogue(const std::vector<Token>& tokens) {
    std::vector<DialogueWord> words;
    for (const Token& token : tokens) words.push_back({token.text, token.position});
    if (m_level.dialogue) {
      return ErrorAt(tokens[0].position, "a second dialogue: a level has one, at line " +
                                             std::to_string(m_level.dialogue->position.line));
    }
    // The dialogue reader returns the entry or an error, unlike the readers here, which return
    // just the error. EndOf gives it the place to report when words are missing.
    std::variant<DialogueEntry, LevelError> read = ReadDialogueEntry(words, EndOf(tokens));
    if (auto* error = std::get_if<LevelError>(&read)) return *error;
    m_level.dialogue = std::get<DialogueEntry>(std::move(read));
    return std::nullopt;
  }

  Failure ReadView(const std::vector<Token>& tokens) {
    // Each setting stands by itself: one left out keeps the value it had, and one given again
    // replaces the earlier value. A bare "view" changes nothing.
    for (size_t i = 1; i < tokens.size(); ++i) {
      const Token& token = tokens[i];
      const size_t equals = token.text.find('=');
      // When there is no '=', equals is npos and the name becomes the whole word; the next line
      // then refuses it.
      const std::string name = token.text.substr(0, equals);
      if (equals == std::string::npos || (name != "tilt" && name != "zoom")) {
        return ErrorAt(token.position, "the view is set by tilt=DEGREES and zoom=FACTOR");
      }
      const std::string text = token.text.substr(equals + 1);
      const SourcePosition valueAt{token.position.line, token.position.column + CharacterCount(name) + 1};
      float value = 0;
      // A value that is no finite number would pass every range check below and leave the
      // camera nowhere.
      if (!ParseFloat(text, value)) {
        return ErrorAt(valueAt, Quoted(text) + " is no number: the " + name + " is a finite number" +
                                    (name == "tilt" ? " of degrees" : ""));
      }
      // Both ends of the range are allowed, here and for the zoom.
      if (name == "tilt" && (value < 20 || value > 90))
        return ErrorAt(valueAt, "the tilt is from 20 to 90 degrees");
      if (name == "zoom" && (value < 0.5f || value > 2)) return ErrorAt(valueAt, "the zoom is from 0.5 to 2");
      (name == "tilt" ? m_level.viewTilt : m_level.viewZoom) = value;
    }
    return std::nullopt;
  }

  static std::vector<EntryWord> WordsFrom(const std::vector<Token>& tokens, size_t first) {
    std::vector<EntryWord> words;
    // `first` skips the words the caller reads itself: 2 for a terminal, 4 for an area.
    for (size_t i = first; i < tokens.size(); ++i) words.push_back({tokens[i].text, tokens[i].position});
    return words;
  }

  // "terminal NODE [time=SECONDS] [targets=N] [keys=N]": the level's one terminal.
  Failure ReadTerminal(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 2, "its node")) return failure;
    if (m_level.terminal) {
      return ErrorAt(tokens[0].position, "a second terminal: the level has one at most, at line " +
                                             std::to_string(m_level.terminal->position.line));
    }
    TerminalEntry terminal;
    terminal.position = tokens[0].position;
    if (Failure failure = NodeOf(tokens[1], terminal.at)) return failure;
    if (Failure failure = AidsEntries::ReadTerminalSettings(WordsFrom(tokens, 2), terminal)) return failure;
    if (Failure failure = Occupy(terminal.at, terminal.position, "terminal")) return failure;
    m_level.terminal = terminal;
    return std::nullopt;
  }

  // "area VIEW CORNER CORNER [invert]": a box over the grid, corner to opposite corner, whose
  // nodes belong to the area of viewpoint VIEW.
  Failure ReadArea(const std::vector<Token>& tokens) {
    if (Failure failure = NeedCount(tokens, 4, "its viewpoint and two opposite corners")) return failure;
    AreaEntry area;
    area.position = tokens[0].position;
    // The viewpoint number and the corners are stored first because the two checks further down
    // look at them.
    if (Failure failure = AidsEntries::ReadAreaView({tokens[1].text, tokens[1].position}, area)) return failure;
    if (Failure failure = CornerOf(tokens[2], area.from)) return failure;
    if (Failure failure = CornerOf(tokens[3], area.to)) return failure;
    // Compared with the areas read so far, so this must run before the new one joins
    // m_level.areas.
    if (Failure failure = AidsEntries::ReadAreaFlags(WordsFrom(tokens, 4), area, m_level.areas)) return failure;
    if (Failure failure = AidsEntries::CheckAreaHoldsNodes(m_level, area)) return failure;
    m_level.areas.push_back(area);
    return std::nullopt;
  }

  // A box's corner: a node's letter, or any grid point of the board as column,row.
  Failure CornerOf(const Token& token, GridPoint& point) const {
    // One character can only be a label, as the shortest coordinates, like "0,0", have three.
    // Longer text takes its own path instead of NodeOf, since a corner may lie on a grid point
    // without a node.
    if (token.text.size() == 1) return NodeOf(token, point);
    if (!ParsePoint(token.text, point))
      return ErrorAt(token.position, Quoted(token.text) + " names no corner: use a node's letter or a column,row");
    if (!m_level.IsOnBoard(point)) {
      return ErrorAt(token.position, PointText(point) + " is off the board, which is " +
                                         std::to_string(m_level.columns) + " nodes wide and " +
                                         std::to_string(m_level.rows) + " deep");
    }
    return std::nullopt;
  }

  // What only the whole file can tell: a goal and an agent, keys matching doors, every node
  // reachable.
  Failure CheckWhole() {
    // Errors about something missing point just past the last line of text. Twelve lines with a
    // final line end give 13 lines, the last one empty, so 13 is used; without the final line end
    // there are 12, and 12 + 1 gives the same.
    const SourcePosition end{
        m_lines.back().text.empty() && m_lines.size() > 1 ? m_lines.back().number : m_lines.back().number + 1,
        1};
    // The board, the agent and the goal are tested first because the checks below read the goal,
    // and CheckReachable starts from the agent, without asking again.
    if (!m_hasBoard) return ErrorAt({1, 1}, "the level has no board");
    if (!m_level.agent) return ErrorAt(end, "the level has no agent: add 'agent NODE FACING'");
    if (!m_level.goal) return ErrorAt(end, "the level has no goal: add 'goal NODE'");
    if (m_level.goal == m_level.agent) return ErrorAt(m_goalPosition, "the goal is on the agent's node");
    for (const EnemyEntry& enemy : m_level.enemies) {
      if (enemy.at == *m_level.goal) return ErrorAt(enemy.position, "the enemy stands on the goal");
    }
    for (const DoorEntry& door : m_level.doors) {
      // Tested here and not in ReadDoor, because the key may be written after the door. The loop
      // over the keys below covers the other direction, a key whose group has no door.
      if (!HasKey(door.group)) {
        return ErrorAt(door.position, "door group " + std::to_string(door.group) + " has no key");
      }
    }
    // One lockpick is enough, however many locks there are; the error points at the first lock.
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
    if (Failure failure = AidsEntries::CheckTerminal(m_level)) return failure;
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

  bool Blocked(GridPoint a, GridPoint b) const { return m_level.IsBlocked(a, b); }

  // The reveal spreads from the agent's node along links; a node it never reaches serves nothing.
  Failure CheckReachable() const {
    // A breadth-first search over the links, with one flag per entry of m_level.nodes. Doors do
    // not stop it, open or closed; obstacles and missing nodes do.
    std::vector<bool> reached(m_level.nodes.size(), false);
    // ReadAgent took this point from NodeOf, which accepts only places where a node stands, so the
    // index is not negative.
    reached[static_cast<size_t>(m_level.NodeIndexAt(*m_level.agent))] = true;
    std::deque<GridPoint> open{*m_level.agent};
    while (!open.empty()) {
      const GridPoint at = open.front();
      open.pop_front();
      for (const GridPoint step : {GridPoint{1, 0}, GridPoint{-1, 0}, GridPoint{0, 1}, GridPoint{0, -1}}) {
        const GridPoint next{at.column + step.column, at.row + step.row};
        const int index = m_level.NodeIndexAt(next);
        // The index is tested first, as a negative one must not be used to look into `reached`.
        if (index < 0 || Blocked(at, next) || reached[static_cast<size_t>(index)]) continue;
        // Marked when it joins the queue and not when it leaves, so each node is queued at most
        // once and the loop comes to an end.
        reached[static_cast<size_t>(index)] = true;
        open.push_back(next);
      }
    }
    for (size_t i = 0; i < m_level.nodes.size(); ++i) {
      // The first such node in reading order is reported, at its place on the plan.
      if (!reached[i]) return ErrorAt(m_level.nodes[i].position, "no link leads from the agent to this node");
    }
    return std::nullopt;
  }

  // One drawn gap with the grid points on its two sides, kept from ReadGap until CheckGaps can
  // look both of them up.
  struct Gap {
    char c = ' ';
    GridPoint first;
    GridPoint second;
    SourcePosition position;
  };

  // Which gaps the plan drew, per grid point: toward the right-hand neighbour, toward the one below.
  static constexpr unsigned char kGapRight = 1;
  // A bit of its own, so one byte holds both gaps of a grid point: 3 means that the plan had both.
  static constexpr unsigned char kGapBelow = 2;

  // Where a door or a lock's door was written.
  struct DoorPlace {
    int line = 0;
    bool isLock = false;
  };

  std::vector<Line> m_lines;
  LevelSource m_level;
  bool m_hasBoard = false;
  std::vector<Gap> m_gaps;
  // Indexed by GridIndex, with the bits kGapRight and kGapBelow.
  std::vector<unsigned char> m_gapsDrawn;
  std::array<int, 256> m_labelled = FilledWith(-1);  // index into the nodes, by label character
  // Keyed by LinkOf, so a door is found from either of its nodes.
  std::map<std::pair<std::pair<int, int>, std::pair<int, int>>, DoorPlace> m_doorLinks;
  // The kind of piece on each taken node, by column and row. The goal is not in it.
  std::map<std::pair<int, int>, std::string> m_pieces;
  // This and the three positions below serve the error messages. Each has a meaning only after its
  // entry was read.
  SourcePosition m_agentPosition;
  SourcePosition m_goalPosition;
  SourcePosition m_targetsPosition;
  SourcePosition m_hintPosition;
};

}  // namespace

// The reader and its views into `text` last only for this call. On a failure the half-built level
// is dropped and the first error alone is returned.
std::variant<LevelSource, LevelError> LevelParser::Parse(std::string_view text, const std::string& key) {
  Reader reader(text, key);
  if (Failure failure = reader.Read()) return *failure;
  return reader.TakeLevel();
}

}  // namespace levelc
