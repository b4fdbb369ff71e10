// Whole files as strings of bytes: the one way the game reads and writes a file, through the C
// library, so no build of the game carries the iostreams and their locale machinery.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class WholeFile {
 public:
  // The errors, so a caller can tell a missing file from one it may not read.
  static constexpr std::string_view kNoSuchFile = "no such file";  // nothing there, or a folder
  static constexpr std::string_view kCannotRead = "the file cannot be read";
  static constexpr std::string_view kCannotWrite = "the file cannot be written";

  // Reads every byte of the file at path into bytes, nothing translated; false with error
  // kNoSuchFile or kCannotRead, bytes untouched.
  static bool Read(const std::string& path, std::string& bytes, std::string& error);
  // Makes the file at path hold exactly bytes, replacing what it held; false with error
  // kCannotWrite when it cannot be opened, written or closed.
  static bool Write(const std::string& path, std::string_view bytes, std::string& error);
};

}  // namespace engine
