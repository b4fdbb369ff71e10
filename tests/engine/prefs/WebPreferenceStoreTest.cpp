// The web store against a stand-in browser storage: what survives a reload, refusals, bad entries.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/WebPreferenceStore.h"
#include "tests/engine/prefs/FakeBrowserStorage.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using testing::FakeBrowserStorage;
using testing::FakeSite;
using testing::WarningLog;

// A FakeSite stands for what the browser keeps, and each call of OpenOn puts a new store on top of
// the same site, so opening a second one plays the part of a page reload. Entries lie in the site
// under "sidestep/" plus the key, with the value's type as a tag in front, such as "i:5". The
// tests reach into the site directly to plant entries, switch on refusals and inspect what was
// stored, while a WarningLog collects the messages. The last test needs no store: it feeds joined
// text to the splitting and decoding functions.
std::unique_ptr<PreferenceStore> OpenOn(FakeSite& site, WarningLog& warnings) {
  return WebPreferenceStore::Open({std::make_unique<FakeBrowserStorage>(site), warnings.Sink()});
}

// Picks the setter by the type the value holds, so one table can mix ints, floats and strings.
// What is neither int nor float is taken as a string.
void Write(PreferenceStore& store, std::string_view key, const PreferenceValue& value) {
  if (const int* integer = std::get_if<int>(&value)) {
    store.SetInt(key, *integer);
  } else if (const float* real = std::get_if<float>(&value)) {
    store.SetFloat(key, *real);
  } else {
    store.SetString(key, std::get<std::string>(value));
  }
}

// Only the type of like matters, not its value. The fallbacks -7, -7.0f and "default" occur
// nowhere in the table of cases, so a missing key cannot pass for a stored value.
PreferenceValue ReadAs(const PreferenceStore& store, std::string_view key, const PreferenceValue& like) {
  if (std::holds_alternative<int>(like)) return store.GetInt(key, -7);
  if (std::holds_alternative<float>(like)) return store.GetFloat(key, -7.0f);
  return store.GetString(key, "default");
}

// Open returns the interface whichever store it chose; the cast tells the web store from the
// fallback in memory.
bool IsWebStore(const PreferenceStore& store) {
  return dynamic_cast<const WebPreferenceStore*>(&store) != nullptr;
}

TEST(WebPreferenceStore, EveryWriteIsInTheStorageWhenTheCallReturnsAndReadsBackAfterAReload) {
  FakeSite site;
  site.entries["other-site-key"] = "kept";
  WarningLog warnings;
  struct Case {
    std::string key;
    PreferenceValue value;
  };
  // Besides the extremes of int, the table holds text that could be mistaken for the storage
  // format: "01" must stay a string, "%41" must not come back as "A", and a leading "s:" belongs
  // to the value. The explicit length 6 keeps the NUL inside "a\0b%0A". The empty string is a
  // valid key.
  const std::vector<Case> cases = {
      {"TotalMoves", std::numeric_limits<int>::min()},
      {"highest", std::numeric_limits<int>::max()},
      {"mySoundMusic", 0.15f},
      {"tiny", 1e-30f},
      {"negative", -45.5f},
      {"language", std::string("01")},
      {"russian", std::string("Привет, агент")},
      {"line\nbreak", std::string("a\nb")},
      {"embedded nul", std::string("a\0b%0A", 6)},
      {"100%", std::string("%41")},
      {"", std::string("s:not a type tag")},
  };
  {
    std::unique_ptr<PreferenceStore> first = OpenOn(site, warnings);
    ASSERT_TRUE(IsWebStore(*first));
    for (const Case& c : cases) Write(*first, c.key, c.value);
    first->SetInt("overwritten", 1);
    first->SetString("overwritten", "now text");
    // Before any Save() or closing: a tab closed now has lost nothing.
    EXPECT_EQ(site.entries.size(), cases.size() + 2);
  }
  std::unique_ptr<PreferenceStore> reloaded = OpenOn(site, warnings);
  ASSERT_TRUE(IsWebStore(*reloaded));
  for (const Case& c : cases) {
    SCOPED_TRACE("key \"" + c.key + "\"");
    ASSERT_TRUE(reloaded->HasKey(c.key));
    // Compares type and value exactly, so floats such as 0.15f and 1e-30f must survive the trip
    // through text without rounding.
    EXPECT_EQ(ReadAs(*reloaded, c.key, c.value), c.value);
  }
  EXPECT_EQ(reloaded->GetString("overwritten"), "now text");
  EXPECT_FALSE(reloaded->HasKey("other-site-key"));
  EXPECT_EQ(site.entries.at("other-site-key"), "kept");
  // One request for each of the two stores opened on this site.
  EXPECT_EQ(site.persistenceRequests, 2);
  EXPECT_TRUE(warnings.Lines().empty()) << warnings.Lines().front();
}

TEST(WebPreferenceStore, DeletionsReachTheStorageAndLeaveTheSitesOtherKeys) {
  FakeSite site;
  site.entries["other-site-key"] = "kept";
  WarningLog warnings;
  std::unique_ptr<PreferenceStore> store = OpenOn(site, warnings);
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->SetInt("c", 3);
  store->DeleteKey("a");
  store->DeleteKey("never written");
  // Asks a newly opened store, which has to read the site, and not the one that made the deletion
  // and could answer from memory.
  EXPECT_FALSE(OpenOn(site, warnings)->HasKey("a"));
  EXPECT_EQ(OpenOn(site, warnings)->GetInt("b"), 2);
  // Planted behind the open store's back, so DeleteAll can remove it only by going through the
  // storage and not just through the keys it knows. It comes after the last OpenOn, since loading
  // an entry with an unknown tag would log a warning and fail the final check.
  site.entries["sidestep/unreadable"] = "q:1";
  store->DeleteAll();
  EXPECT_EQ(site.entries, (std::map<std::string, std::string>{{"other-site-key", "kept"}}));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_TRUE(warnings.Lines().empty()) << warnings.Lines().front();
}

TEST(WebPreferenceStore, AStorageThatCannotBeUsedGivesAMemoryStoreWithOneWarning) {
  for (const bool refuseWrites : {true, false}) {
    SCOPED_TRACE(refuseWrites ? "writes refused" : "reads refused");
    FakeSite site;
    // Exactly one of the two flags is set in each round, so either refusal alone must be enough
    // for the fallback. The warning is expected before the first Set call, so Open itself has to
    // find out.
    site.refuseWrites = refuseWrites;
    site.refuseReads = !refuseWrites;
    WarningLog warnings;
    std::unique_ptr<PreferenceStore> store = OpenOn(site, warnings);
    EXPECT_FALSE(IsWebStore(*store));
    ASSERT_EQ(warnings.Lines().size(), 1u);
    EXPECT_EQ(warnings.Lines()[0],
              "Preferences: the browser's storage cannot be used; this session's preferences are kept in "
              "memory only");
    store->SetInt("LevelReached", 4);
    EXPECT_EQ(store->GetInt("LevelReached"), 4);
    EXPECT_EQ(warnings.Lines().size(), 1u);
  }
  WarningLog warnings;
  // A null storage must take the same way out as one that refuses.
  EXPECT_FALSE(IsWebStore(*WebPreferenceStore::Open({nullptr, warnings.Sink()})));
  EXPECT_EQ(warnings.Lines().size(), 1u);
}

TEST(WebPreferenceStore, WritesRefusedDuringARunWarnOnceAndStayReadableInMemory) {
  FakeSite site;
  WarningLog warnings;
  std::unique_ptr<PreferenceStore> store = OpenOn(site, warnings);
  store->SetInt("kept", 1);
  // The refusal starts after opening, so the store in use is the web store and has to cope by
  // itself.
  site.refuseWrites = true;
  store->SetInt("LevelReached", 5);
  store->SetFloat("mySoundMusic", 0.5f);
  store->DeleteKey("kept");
  EXPECT_EQ(store->GetInt("LevelReached"), 5);
  EXPECT_EQ(store->GetFloat("mySoundMusic"), 0.5f);
  EXPECT_FALSE(store->HasKey("kept"));
  // Three changes were made after the refusal began, yet there is one warning, and it names the
  // first key concerned.
  ASSERT_EQ(warnings.Lines().size(), 1u);
  EXPECT_EQ(
      warnings.Lines()[0],
      "Preferences: the browser's storage refused to write \"LevelReached\"; changes from now on are kept in "
      "memory for this session");
}

TEST(WebPreferenceStore, EntriesThatCannotBeReadAreSkippedEachWithOneWarningAndLeftStored) {
  FakeSite site;
  // One readable entry among eleven bad ones: an unknown tag, trailing letters, missing digits, a
  // missing colon, broken escapes in a value and in a key, an int out of range, and floats that
  // are not finite or exceed the largest float, about 3.4e38, as 3.5e38 just does.
  site.entries = {
      {"sidestep/good", "i:5"},  {"sidestep/tag", "x:1"},           {"sidestep/int", "i:12abc"},
      {"sidestep/float", "f:"},  {"sidestep/short", "i"},           {"sidestep/escape", "s:%Z1"},
      {"sidestep/cut%4", "i:1"}, {"sidestep/big", "i:99999999999"}, {"sidestep/huge", "f:1e99"},
      {"sidestep/nan", "f:nan"}, {"sidestep/inf", "f:-inf"},        {"sidestep/past", "f:3.5e38"}};
  const auto before = site.entries;
  WarningLog warnings;
  std::unique_ptr<PreferenceStore> store = OpenOn(site, warnings);
  ASSERT_TRUE(IsWebStore(*store));
  EXPECT_EQ(store->GetInt("good"), 5);
  EXPECT_FALSE(store->HasKey("tag"));
  EXPECT_FALSE(store->HasKey("int"));
  EXPECT_EQ(warnings.Lines().size(), before.size() - 1);
  // The entries are visited in key order, so "big" is the first bad one although it was not listed
  // first.
  EXPECT_EQ(warnings.Lines()[0],
            "Preferences: the stored entry \"sidestep/big\" cannot be read; it is skipped");
  EXPECT_EQ(site.entries, before);
}

// The page joins every entry into one text, escaping a line feed that something else stored as %0A.
TEST(WebPreferenceStore, ThePagesJoinedTextSplitsIntoItsEntries) {
  using Entries = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    std::string joined;
    Entries entries;
  };
  // Keys and values alternate, one line feed between them. An empty value therefore shows as two
  // line feeds in a row, or as a trailing one at the end, and empty text means no entries, not one
  // empty entry.
  const std::vector<Case> cases = {
      {"", {}},
      {"sidestep/1_0\ni:3", {{"sidestep/1_0", "i:3"}}},
      {"sidestep/a\n\nsidestep/b\nf:0.15", {{"sidestep/a", ""}, {"sidestep/b", "f:0.15"}}},
      {"sidestep/last\n", {{"sidestep/last", ""}}},
      {"sidestep/line%0Afeed\ns:two%0Alines", {{"sidestep/line%0Afeed", "s:two%0Alines"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.joined);
    EXPECT_EQ(SplitStorageEntries(c.joined), c.entries);
  }
  // Splitting leaves %0A as it is. Decoding has to come afterwards, piece by piece: done first, it
  // would turn the escape into a line feed and cut the entry in the wrong place.
  const Entries split = SplitStorageEntries("sidestep/line%0Afeed\ns:two%0Alines");
  ASSERT_EQ(split.size(), 1u);
  EXPECT_EQ(DecodeStorageText(split[0].first), std::optional<std::string>("sidestep/line\nfeed"));
  EXPECT_EQ(DecodePreference(*DecodeStorageText(split[0].second)),
            PreferenceValue(std::string("two\nlines")));
}

}  // namespace
}  // namespace engine
