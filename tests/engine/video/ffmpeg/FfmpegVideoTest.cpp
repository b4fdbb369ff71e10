// The desktop decoder on a cut-scene video the build made: its length, pictures that move as the
// clock does, the same picture again after a restart, and files it cannot play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/video/ffmpeg/FfmpegVideoBackend.h"
#include "tests/support/TempFolder.h"

namespace {

// Drives the decoder directly, with no world or player around it. Open gives a stream or a null
// pointer with a reason, Start puts the stream at its beginning, and Advance brings the caller's
// picture up to the given clock. The tests judge the result by the picture's pixels and by its
// version, which moves on only with a new picture.
const std::string kVideo = std::string(SIDESTEP_VIDEOS_FOLDER) + "/Cutscene_1.webm";

// Mean absolute difference per byte, over the bytes both pictures have but divided by the size of
// `a`, so `a` must not be empty. For 480 x 270 with four bytes a pixel, a result of 1.0 means a
// sum of 518400.
double MeanDifference(const engine::VideoPicture& a, const engine::VideoPicture& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
    sum += std::abs(static_cast<int>(a.pixels[i]) - static_cast<int>(b.pixels[i]));
  return sum / static_cast<double>(a.pixels.size());
}

TEST(FfmpegVideoTest, PicturesFollowTheClockAndARestartShowsTheSameAgain) {
  engine::FfmpegVideoBackend backend;
  std::string error;
  std::unique_ptr<engine::VideoStream> stream = backend.Open(kVideo, error);
  ASSERT_NE(stream, nullptr) << error;
  EXPECT_NEAR(stream->Length(), 25.5, 0.1) << "the last subtitle's end and a second";
  stream->Start();
  engine::VideoPicture early;
  stream->Advance(1.0, early);
  ASSERT_EQ(early.width, 480);
  ASSERT_EQ(early.height, 270);
  ASSERT_EQ(early.pixels.size(), 480u * 270u * 4u);
  // Starts as a copy of the early picture, version included, so an Advance that delivered nothing
  // would leave the two equal and fail the checks below.
  engine::VideoPicture later = early;
  stream->Advance(12.0, later);
  EXPECT_GT(later.version, early.version);
  EXPECT_GT(MeanDifference(early, later), 1.0) << "the camera and the pieces moved";
  const std::uint64_t settled = later.version;
  stream->Advance(12.0, later);
  EXPECT_EQ(later.version, settled) << "no new picture while the clock stands";

  stream->Start();
  engine::VideoPicture again;
  stream->Advance(1.0, again);
  EXPECT_LT(MeanDifference(early, again), 0.01) << "back at the start";
  // Far beyond the 25.5 s length, so the stream runs out of pictures.
  stream->Advance(100.0, again);
  EXPECT_TRUE(stream->HasEnded(100.0));
}

TEST(FfmpegVideoTest, AFileThatIsNotAVideoIsRefusedWithItsReason) {
  testsupport::TempFolder folder("ffmpeg");
  const std::string damaged = (folder.Path() / "damaged.webm").string();
  std::ofstream(damaged, std::ios::binary)
      << std::string("\x1A\x45\xDF\xA3\x9F", 5) << std::string(300, '\x42');
  const std::string cut = (folder.Path() / "cut.webm").string();
  {
    std::ifstream whole(kVideo, std::ios::binary);
    // The first 200 bytes of the real video: a genuine beginning with the rest missing.
    std::string bytes(200, '\0');
    whole.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(cut, std::ios::binary) << bytes;
  }
  engine::FfmpegVideoBackend backend;
  for (const std::string& path : {damaged, cut, (folder.Path() / "missing.webm").string()}) {
    // A fresh string for each path, so a reason left by one cannot satisfy the check for the next.
    std::string error;
    EXPECT_EQ(backend.Open(path, error), nullptr) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
}

}  // namespace
