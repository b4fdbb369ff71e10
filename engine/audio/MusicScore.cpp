// Reads the text form of a piece of music.
#include "engine/audio/MusicScore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

// Turns score text into a flat list of notes ordered by step. Parse feeds the lines one by one to
// a ScoreReader, which only collects tempo, minimum length, patterns and tracks. Finish then lays
// every track from step 0, repeats the arrangement and sorts the notes. Since patterns are looked
// up only in Finish, a track may name one that is defined further down. The first failure ends the
// reading and leaves its reason in error.
constexpr double kMinTempo = 20;
constexpr double kMaxTempo = 300;
constexpr double kMaxSeconds = 600;

// Tokens stay plain text until Lay reads them, so a bad token is noticed only when a track uses
// the pattern, and is reported with that track's line.
struct Pattern {
  std::string instrument;
  std::vector<std::string> tokens;
};

// The line's words, split at spaces and tabs; no stream, which would bring a locale into the web
// build.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    std::size_t end = at;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    // Blanks at the end of the line leave end equal to at, and no empty word is added.
    if (end > at) words.emplace_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// The whole word as a number, or none.
std::optional<double> NumberOf(const std::string& word) {
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  // strtod stops at the first character it cannot use, so "92x" leaves end short of the word's
  // end. An empty word would pass that test and is refused on its own.
  if (word.empty() || end != word.c_str() + word.size()) return std::nullopt;
  return value;
}

// A "#" that begins a word begins a comment; inside a word it is a sharp.
std::string_view WithoutComment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
      return line.substr(0, i);
  }
  return line;
}

// Splits a chord token at its "+" signs.
std::vector<std::string> ChordParts(const std::string& token) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The bound includes token.size() so that a trailing "+" yields an empty last part: "c4+" gives
  // "c4" and "", which PitchOf then refuses.
  while (start <= token.size()) {
    const std::size_t plus = std::min(token.find('+', start), token.size());
    parts.push_back(token.substr(start, plus - start));
    start = plus + 1;
  }
  return parts;
}

// Takes every line in order through Line, then one call of Finish.
class ScoreReader {
 public:
  bool Line(int number, std::string_view line, std::string& error);
  bool Finish(MusicScore& score, std::string& error);

 private:
  bool Fail(std::string message, std::string& error) const {
    error = "line " + std::to_string(m_line) + ": " + std::move(message);
    return false;
  }
  bool ReadPattern(const std::vector<std::string>& words, std::string& error);
  bool ReadTrack(const std::vector<std::string>& words, std::string& error);
  // Lays the pattern's notes from step on; false with the reason for a token it cannot read.
  bool Lay(const Pattern& pattern, int step, std::vector<ScoreNote>& notes, std::string& error) const;

  // The line that Fail names; Finish sets it back to the line of the track it is laying.
  int m_line = 0;
  double m_tempo = 0;
  double m_minSeconds = 0;
  std::map<std::string, Pattern> m_patterns;
  std::vector<std::pair<int, std::vector<std::string>>> m_tracks;  // line and pattern names
};

bool ScoreReader::Line(int number, std::string_view line, std::string& error) {
  m_line = number;
  line = WithoutComment(line);
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return true;
  const std::string& word = words[0];
  if (word == "tempo" || word == "length") {
    const std::optional<double> given = words.size() == 2 ? NumberOf(words[1]) : std::nullopt;
    if (!given) return Fail(word + " takes one number", error);
    const double value = *given;
    // strtod also reads "nan" and "inf"; the negated range test refuses both. A later tempo or
    // length line replaces an earlier one.
    if (word == "tempo" && !(value >= kMinTempo && value <= kMaxTempo))
      return Fail("tempo must be 20 to 300", error);
    if (word == "length" && !(value >= 0 && value <= kMaxSeconds))
      return Fail("length must be 0 to 600 seconds", error);
    (word == "tempo" ? m_tempo : m_minSeconds) = value;
    return true;
  }
  if (word == "pattern") return ReadPattern(words, error);
  if (word == "track") return ReadTrack(words, error);
  return Fail("\"" + word + "\" is not tempo, length, pattern or track", error);
}

bool ScoreReader::ReadPattern(const std::vector<std::string>& words, std::string& error) {
  // Four words mean at least one token, and ReadTrack likewise demands at least one pattern, so
  // the arrangement's length in Finish is never 0.
  if (words.size() < 4) return Fail("a pattern needs a name, an instrument and steps", error);
  // The first line of a name creates the pattern, recognised below by its empty instrument; later
  // lines append their tokens and must name the same instrument.
  Pattern& pattern = m_patterns[words[1]];
  if (!pattern.instrument.empty() && pattern.instrument != words[2])
    return Fail("pattern " + words[1] + " is played by " + pattern.instrument + " already", error);
  pattern.instrument = words[2];
  pattern.tokens.insert(pattern.tokens.end(), words.begin() + 3, words.end());
  return true;
}

bool ScoreReader::ReadTrack(const std::vector<std::string>& words, std::string& error) {
  // The colon must touch the name: "track melody : verse" is refused. The name itself is not
  // stored.
  if (words.size() < 3 || words[1].empty() || words[1].back() != ':')
    return Fail("a track is \"track NAME: PATTERN ...\"", error);
  m_tracks.emplace_back(m_line, std::vector<std::string>(words.begin() + 2, words.end()));
  return true;
}

bool ScoreReader::Lay(const Pattern& pattern, int step, std::vector<ScoreNote>& notes,
                      std::string& error) const {
  // Indices stay valid when notes grows, where pointers would not.
  std::vector<std::size_t> sounding;  // indices into notes of what the last note token started
  for (const std::string& token : pattern.tokens) {
    if (token == "-") {
      // A hold lengthens every note of a chord: "b4+d5 - ." gives two notes of length 2. After a
      // rest or at a pattern's start there is nothing to hold, so notes are not held across
      // patterns.
      for (std::size_t index : sounding) ++notes[index].length;
    } else if (token == ".") {
      sounding.clear();
    } else {
      sounding.clear();
      for (const std::string& part : ChordParts(token)) {
        // PitchOf gives 11 at the lowest, for "cb0", so 0 is free to mark a strike.
        std::optional<int> pitch = part == "x" ? std::optional<int>(0) : MusicScore::PitchOf(part);
        if (!pitch) return Fail("\"" + token + "\" is not a note, a chord, x, - or .", error);
        sounding.push_back(notes.size());
        notes.push_back({step, 1, *pitch, pattern.instrument});
      }
    }
    // Each token takes one step, whether it is a chord, a hold or a rest.
    ++step;
  }
  return true;
}

bool ScoreReader::Finish(MusicScore& score, std::string& error) {
  if (m_tempo <= 0) return Fail("the score has no tempo", error);
  if (m_tracks.empty()) return Fail("the score has no track", error);
  std::vector<ScoreNote> once;
  int length = 0;
  for (const auto& [line, names] : m_tracks) {
    m_line = line;
    int step = 0;
    for (const std::string& name : names) {
      auto found = m_patterns.find(name);
      if (found == m_patterns.end()) return Fail("no pattern \"" + name + "\"", error);
      if (!Lay(found->second, step, once, error)) return false;
      step += static_cast<int>(found->second.tokens.size());
    }
    // The longest track sets the length; shorter ones are silent until it ends.
    length = std::max(length, step);
  }
  score.tempo = m_tempo;
  // StepSeconds reads score.tempo, which must be set first.
  const double stepSeconds = score.StepSeconds();
  // At tempo 120 a step lasts 0.125 seconds, so 32 steps last 4; a minimum of 10 gives 2.5,
  // rounded up to 3 repeats and 96 steps. The small subtraction keeps a rounding error in an exact
  // quotient from adding a repeat.
  const int repeats = std::max(1, static_cast<int>(std::ceil(m_minSeconds / (length * stepSeconds) - 1e-9)));
  score.steps = length * repeats;
  for (int r = 0; r < repeats; ++r) {
    for (ScoreNote note : once) {
      note.step += r * length;
      score.notes.push_back(note);
    }
  }
  // The notes were laid track by track, so they need sorting; a stable sort keeps notes of the
  // same step in track order.
  std::stable_sort(score.notes.begin(), score.notes.end(),
                   [](const ScoreNote& a, const ScoreNote& b) { return a.step < b.step; });
  return true;
}

}  // namespace

std::optional<int> MusicScore::PitchOf(std::string_view name) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (name.size() < 2) return std::nullopt;
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  if (letter < 'a' || letter > 'g') return std::nullopt;
  int pitch = kSemitone[letter - 'a'];
  std::size_t at = 1;
  // The first character is already taken as the letter, so in "bb2" the second b is the flat: 11 -
  // 1 + 36 = 46.
  if (name[at] == '#' || name[at] == 'b') {
    pitch += name[at] == '#' ? 1 : -1;
    ++at;
  }
  // Exactly one digit must remain, so "c10" is refused. For "c#" the length test fails first and
  // nothing is read past the end.
  if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return std::nullopt;
  const int octave = name[at] - '0';
  // "a4" gives (4 + 1) * 12 + 9 = 69.
  return (octave + 1) * 12 + pitch;
}

std::optional<MusicScore> MusicScore::Parse(std::string_view text, std::string& error) {
  ScoreReader reader;
  int number = 0;
  std::size_t start = 0;
  // Text that ends in a newline gives one more, empty line, which Line accepts.
  while (start <= text.size()) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    ++number;
    if (!reader.Line(number, text.substr(start, end - start), error)) return std::nullopt;
    start = end + 1;
  }
  MusicScore score;
  if (!reader.Finish(score, error)) return std::nullopt;
  return score;
}

}  // namespace engine
