// The game's writable data folder for small text files that live beside the preference store: a
// folder on the desktop and in the headless runner, the browser's storage on the web, memory in
// tests. One for the process, chosen by the host like the store.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFiles {
 public:
  virtual ~DataFiles() = default;

  // Whether a file of that name is kept.
  virtual bool Exists(std::string_view name) const = 0;
  // The whole text of the file, or none when it is absent or cannot be read.
  virtual std::optional<std::string> Read(std::string_view name) const = 0;
  // Replaces the file with text; false (after one log line) when it could not be written.
  virtual bool Write(std::string_view name, std::string_view text) = 0;
  // Where the files are kept, as a log line names it.
  virtual std::string Describe(std::string_view name) const = 0;

  // The process's data files; files in memory until the host chooses.
  static DataFiles& Current();
  // Makes the files the process's; the previous ones are dropped.
  static void Use(std::unique_ptr<DataFiles> files);

 protected:
  DataFiles() = default;
};

}  // namespace engine
