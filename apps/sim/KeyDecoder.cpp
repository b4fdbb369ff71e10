// Decoding the terminal's key bytes.
#include "apps/sim/KeyDecoder.h"

#include <cctype>

namespace sim {
namespace {

constexpr char kEscape = '\x1b';
constexpr char kCtrlC = '\x03';

KeyCommand Direction(const char* text) { return {KeyCommand::Kind::Direction, text}; }

// The final letter of an arrow key's sequence: ESC [ A or, in application mode, ESC O A.
bool ArrowDirection(char letter, KeyCommand& command) {
  switch (letter) {
    case 'A': command = Direction("Up"); return true;
    case 'B': command = Direction("Down"); return true;
    case 'C': command = Direction("Right"); return true;
    case 'D': command = Direction("Left"); return true;
    default: return false;
  }
}

bool PlainKey(char key, KeyCommand& command) {
  switch (std::tolower(static_cast<unsigned char>(key))) {
    case 'w': command = Direction("Up"); return true;
    case 's': command = Direction("Down"); return true;
    case 'a': command = Direction("Left"); return true;
    case 'd': command = Direction("Right"); return true;
    case 'r': command = {KeyCommand::Kind::Restart, ""}; return true;
    case 'n': command = {KeyCommand::Kind::Next, ""}; return true;
    case 'p': command = {KeyCommand::Kind::Pause, ""}; return true;
    case 'q': command = {KeyCommand::Kind::Quit, ""}; return true;
    default: break;
  }
  // The keypad's keys in the order of a keyboard's number row: 1 to 9, then 0 and - for 10 and 11.
  if (key >= '1' && key <= '9') return command = {KeyCommand::Kind::Keypad, "", key - '0'}, true;
  if (key == '0') return command = {KeyCommand::Kind::Keypad, "", 10}, true;
  if (key == '-') return command = {KeyCommand::Kind::Keypad, "", 11}, true;
  return key == kCtrlC ? (command = {KeyCommand::Kind::Quit, ""}, true) : false;
}

// The length of the control sequence that starts at `start` (an ESC followed by '[' or 'O'), or 0
// when the bytes end before its final byte.
size_t SequenceLength(const std::string& bytes, size_t start) {
  for (size_t at = start + 2; at < bytes.size(); ++at) {
    const unsigned char byte = static_cast<unsigned char>(bytes[at]);
    if (byte >= 0x40 && byte <= 0x7e) return at - start + 1;
  }
  return 0;
}

}  // namespace

std::vector<KeyCommand> KeyDecoder::Decode(std::string_view read) {
  const std::string bytes = m_pending + std::string(read);
  m_pending.clear();
  std::vector<KeyCommand> commands;
  KeyCommand command;
  for (size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] != kEscape) {
      if (PlainKey(bytes[at], command)) commands.push_back(command);
      continue;
    }
    if (at + 1 == bytes.size()) {
      commands.push_back({KeyCommand::Kind::Quit, ""});
      break;
    }
    const char introducer = bytes[at + 1];
    if (introducer != '[' && introducer != 'O') {
      // Esc followed by another key in the same read: the Esc key, then that key.
      commands.push_back({KeyCommand::Kind::Quit, ""});
      continue;
    }
    const size_t length = SequenceLength(bytes, at);
    if (length == 0) {
      m_pending = bytes.substr(at);
      break;
    }
    if (ArrowDirection(bytes[at + length - 1], command) && length == 3) commands.push_back(command);
    at += length - 1;
  }
  return commands;
}

}  // namespace sim
