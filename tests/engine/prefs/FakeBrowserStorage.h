// A browser storage for the tests: entries in a map the test owns (so a second store can open
// the same "site", as a reload does), and a switch that makes every call refuse, as a full or
// disabled storage does. Texts end at a NUL, as they do on their way into JavaScript.
#pragma once

#include <map>
#include <string>

#include "engine/prefs/BrowserStorage.h"

namespace engine::testing {

struct FakeSite {
  std::map<std::string, std::string> entries;
  bool refuseWrites = false;
  bool refuseReads = false;
  int persistenceRequests = 0;
};

class FakeBrowserStorage final : public BrowserStorage {
 public:
  explicit FakeBrowserStorage(FakeSite& site) : m_site(site) {}

  std::optional<std::vector<std::pair<std::string, std::string>>> Entries(
      std::string_view prefix) const override {
    if (m_site.refuseReads) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& entry : m_site.entries) {
      if (entry.first.compare(0, prefix.size(), prefix) == 0) found.push_back(entry);
    }
    return found;
  }
  bool Set(std::string_view key, std::string_view value) override {
    if (m_site.refuseWrites) return false;
    m_site.entries[AsJavaScriptText(key)] = AsJavaScriptText(value);
    return true;
  }
  bool Remove(std::string_view key) override {
    if (m_site.refuseWrites) return false;
    m_site.entries.erase(AsJavaScriptText(key));
    return true;
  }
  void RequestPersistence() override { ++m_site.persistenceRequests; }

 private:
  static std::string AsJavaScriptText(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
  }

  FakeSite& m_site;  // not owned: the test's, outliving the store
};

}  // namespace engine::testing
