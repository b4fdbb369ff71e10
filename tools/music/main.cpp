// sidestep-music: makes the chapter tracks from their scores and says how long each is and how
// alike each two are.
//   sidestep-music OUT_FOLDER SCORE...
// Each SCORE (data/music/<name>.score) becomes OUT_FOLDER/<name>.wav. Exit status: 0 fine, 1 a
// score could not be read, played or written, 2 bad arguments.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/MusicScore.h"
#include "engine/audio/MusicSequencer.h"
#include "tools/music/ScoreComparison.h"
#include "tools/music/WavWriter.h"

namespace {

// The figures compare the first minute, the least any track lasts.
constexpr double kComparedSeconds = 60;

// False only when the file cannot be opened. An empty file gives an empty text and true, so it is
// left to the score parser to judge.
bool ReadText(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// A failed open needs no test of its own: the stream is then already failed, write does nothing,
// and the returned state reports it.
bool WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Both lists are read by one index, so names[i] must belong to scores[i]. j starts past i, so no
// score meets itself and no pair comes twice: three scores print three lines, one score just the
// heading.
void PrintFigures(const std::vector<std::string>& names, const std::vector<engine::MusicScore>& scores) {
  std::printf(
      "likeness over the first %.0f s (melody: same pitch at the same time; rhythm: a start at the same "
      "time)\n",
      kComparedSeconds);
  for (std::size_t i = 0; i < scores.size(); ++i) {
    for (std::size_t j = i + 1; j < scores.size(); ++j) {
      const music::Likeness likeness =
          music::ScoreComparison::Compare(scores[i], scores[j], kComparedSeconds);
      std::printf("  %s / %s: melody %.3f, rhythm %.3f\n", names[i].c_str(), names[j].c_str(),
                  likeness.melody, likeness.rhythm);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: sidestep-music OUT_FOLDER SCORE...\n", stderr);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code made;
  // The error_code form does not throw; a folder that could not be made shows up as a failed write
  // below.
  std::filesystem::create_directories(out, made);
  std::vector<std::string> names;
  std::vector<engine::MusicScore> scores;
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path source = argv[i];
    std::string text;
    std::string error;
    if (!ReadText(source, text)) {
      std::fprintf(stderr, "%s: cannot be read\n", source.string().c_str());
      return 1;
    }
    std::optional<engine::MusicScore> score = engine::MusicScore::Parse(text, error);
    if (!score) {
      std::fprintf(stderr, "%s: %s\n", source.string().c_str(), error.c_str());
      return 1;
    }
    // Parsing alone does not make a score playable, so this test comes before Render.
    if (const std::string problem = engine::MusicSequencer::Problem(*score); !problem.empty()) {
      std::fprintf(stderr, "%s: %s\n", source.string().c_str(), problem.c_str());
      return 1;
    }
    const std::string name = source.stem().string();
    const engine::AudioClip clip = engine::MusicSequencer::Render(*score, "music/" + name);
    if (!WriteBytes(out / (name + ".wav"), music::WavWriter::Encode(clip))) {
      std::fprintf(stderr, "%s: cannot write %s\n", source.string().c_str(),
                   (out / (name + ".wav")).string().c_str());
      return 1;
    }
    std::printf("%s: %.1f s, %zu notes, tempo %.0f\n", name.c_str(), clip.Length(), score->notes.size(),
                score->tempo);
    // Kept in step for PrintFigures. The score is moved from last, after Render and the printed
    // line have read it.
    names.push_back(name);
    scores.push_back(std::move(*score));
  }
  // Reached only when every score went through; an earlier failure returns without figures, and
  // tracks already written stay.
  PrintFigures(names, scores);
  return 0;
}
