// Files fetched from the page's own site while the game runs, so that what the first frame does
// not need stays out of the first download.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

class WebFetch {
 public:
  using Done = std::function<void(std::optional<std::string> bytes)>;
  // Fetches the address, relative to the page; `done` runs later on the main thread with the
  // bytes, or with none after one log line when the fetch failed.
  static void Get(const std::string& url, Done done);
};

}  // namespace engine
