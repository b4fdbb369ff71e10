// A piece of music as text: a tempo, note patterns each played by one instrument, and tracks that
// string patterns together, all tracks sounding at once. Read into a flat list of notes, which the
// sequencer renders and the music tool compares.
//
//   tempo 92                      quarter notes per minute; every token is a sixteenth
//   length 60                     the arrangement repeats whole until it lasts this many seconds
//   pattern verse lead  e4 - g4 . a4 - - . b4+d5 - . .
//   pattern verse lead  c5 - b4 .          (a second line of the same name goes on where it ended)
//   track melody: verse verse bridge verse
//
// A note name (c4, f#3, bb2; octave 4 holds middle c) starts a note, "+" joins notes of a chord,
// "-" holds what sounds for one more step, "." rests and "x" strikes the instrument's own pitch
// (for drums). A "#" that begins a word starts a comment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScoreNote {
  int step = 0;    // sixteenths from the start of the piece
  int length = 1;  // sixteenths
  int pitch = 0;   // MIDI note number; 0 strikes the instrument's own pitch
  std::string instrument;
};

struct MusicScore {
  double tempo = 0;              // quarter notes per minute
  int steps = 0;                 // the length of the whole piece in sixteenths, repeats included
  std::vector<ScoreNote> notes;  // in order of their steps

  // Seconds per sixteenth.
  double StepSeconds() const { return tempo > 0 ? 15.0 / tempo : 0; }
  double Seconds() const { return steps * StepSeconds(); }

  // The score the text describes, or none with "line N: what is wrong" in error.
  static std::optional<MusicScore> Parse(std::string_view text, std::string& error);
  // The MIDI number of a note name such as "c4", "f#3" or "bb2", or none.
  static std::optional<int> PitchOf(std::string_view name);
};

}  // namespace engine
