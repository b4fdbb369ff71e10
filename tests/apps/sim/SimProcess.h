// Runs the sidestep-sim binary of the build as a person does, and reads what it prints.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Value.h"

namespace simtest {

struct SimRun {
  std::string out;
  int exitCode = -1;
};

inline std::string SimBinary() { return std::string(std::getenv("SIDESTEP_BINARY_DIR")) + "/apps/sim/sidestep-sim"; }

inline std::string SourcePath(const std::string& relative) {
  return std::string(std::getenv("SIDESTEP_SOURCE_DIR")) + "/" + relative;
}

// Runs the shell command (standard error joined to standard output).
inline SimRun RunCommand(const std::string& command) {
  SimRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  size_t read = 0;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), read);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Runs the binary with the arguments (standard error joined to standard output).
inline SimRun RunSim(const std::string& arguments) { return RunCommand(SimBinary() + " " + arguments + " 2>&1"); }

// The same, stopped after `seconds` of real time (exit code 124), so a run that would never end
// fails its test instead of holding up the suite.
inline SimRun RunSimWithin(int seconds, const std::string& arguments) {
  return RunCommand("timeout -k 5 " + std::to_string(seconds) + " " + SimBinary() + " " + arguments + " 2>&1");
}

// The final JSON document is everything from the first line that opens it.
inline engine::Value FinalState(const std::string& out) {
  const size_t start = out.find("\n{");
  return engine::Value::parse(start == std::string::npos ? out : out.substr(start), nullptr, false);
}

}  // namespace simtest
