// The store's semantics, run alike against the memory backend and the SQLite file backend.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/prefs/WebPreferenceStore.h"
#include "tests/engine/prefs/FakeBrowserStorage.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::WarningLog;

// The backend classes share no base. The typed fixture needs each to be default constructible and
// to have a Make that takes the warning sink and returns a store.
class MemoryBackend {
public:
  std::unique_ptr<PreferenceStore> Make(PreferenceWarn warn) {
    return std::make_unique<MemoryPreferenceStore>(MemoryPreferenceStoreDesc{std::move(warn)});
  }
};

// Makes file stores in a private folder, so tests share no values through the disk.
class SqliteBackend {
public:
  // Open can hand back a memory store when the file is unusable, which is why it returns the base
  // type and the fixture checks what it got.
  std::unique_ptr<PreferenceStore> Make(PreferenceWarn warn) {
    return SqlitePreferenceStore::Open({m_folder.Path() / "prefs.sqlite", std::move(warn)});
  }

private:
  // Holds the database file, so it has to outlive the store made from it.
  TempFolder m_folder;
};

// The web store over a stand-in for the browser's storage.
class WebBackend {
public:
  std::unique_ptr<PreferenceStore> Make(PreferenceWarn warn) {
    return WebPreferenceStore::Open({std::make_unique<testing::FakeBrowserStorage>(m_site), std::move(warn)});
  }

private:
  // The fake storage keeps a reference to this site, so the site has to outlive the store.
  testing::FakeSite m_site;
};

// Runs each test below once per backend, on a fresh and empty store. Since the base class depends
// on the template parameter, the tests reach its members through this->.
template <typename Backend>
class PreferenceStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    owned = backend.Make(warnings.Sink());
    // The streamed part is evaluated on failure alone, when there is a line, so front() is not
    // called on an empty list.
    ASSERT_TRUE(warnings.Lines().empty()) << warnings.Lines().front();
    // Without this check a fallback would let the whole suite pass against memory while claiming
    // to test the file.
    if constexpr (std::is_same_v<Backend, SqliteBackend>) {
      ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(owned.get()), nullptr) << "the file store fell back to memory";
    }
    if constexpr (std::is_same_v<Backend, WebBackend>) {
      ASSERT_NE(dynamic_cast<WebPreferenceStore*>(owned.get()), nullptr) << "the web store fell back to memory";
    }
  }

  // Reads key back as the type value holds.
  PreferenceValue ReadAs(std::string_view key, const PreferenceValue& value) const {
    // The defaults -7 and "default" match no value the tests write, so a read that missed its key
    // cannot look right.
    if (std::holds_alternative<int>(value)) {
      return owned->GetInt(key, -7);
    }
    if (std::holds_alternative<float>(value)) {
      return owned->GetFloat(key, -7.0f);
    }
    return owned->GetString(key, "default");
  }

  // get_if gives null for another type, so the branches try int, then float. What is left is taken
  // as a string; a further alternative in PreferenceValue would make std::get throw here.
  void Write(std::string_view key, const PreferenceValue& value) {
    if (const int* integer = std::get_if<int>(&value)) {
      owned->SetInt(key, *integer);
    } else if (const float* real = std::get_if<float>(&value)) {
      owned->SetFloat(key, *real);
    } else {
      owned->SetString(key, std::get<std::string>(value));
    }
  }

  // Members are destroyed in reverse order: the store goes first, while the folder or site it uses
  // and the log its sink writes to still exist. Keep owned last.
  Backend backend;
  WarningLog warnings;
  std::unique_ptr<PreferenceStore> owned;
};

class BackendNames {
public:
  // GoogleTest calls this with the type's index, which is not needed, and puts the result into the
  // test names.
  template <typename T>
  static std::string GetName(int) {
    if (std::is_same_v<T, MemoryBackend>) return "Memory";
    return std::is_same_v<T, SqliteBackend> ? "Sqlite" : "Web";
  }
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend, WebBackend>;
TYPED_TEST_SUITE(PreferenceStoreTest, Backends, BackendNames);

TYPED_TEST(PreferenceStoreTest, AbsentKeysReadAsZeroOrTheCallersDefault) {
  PreferenceStore& store = *this->owned;
  EXPECT_FALSE(store.HasKey("TotalMoves"));
  EXPECT_EQ(store.GetInt("TotalMoves"), 0);
  EXPECT_EQ(store.GetFloat("mySoundMusic"), 0.0f);
  EXPECT_EQ(store.GetString("CONTROLS"), "");
  EXPECT_EQ(store.GetInt("resolution", 4), 4);
  EXPECT_EQ(store.GetFloat("ScaleCamera", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("CONTROLS", "DPAD"), "DPAD");
  // An absent key is an ordinary case and gives no warning, unlike a value of the wrong type.
  EXPECT_TRUE(this->warnings.Lines().empty());
}

TYPED_TEST(PreferenceStoreTest, ValuesReadBackExactlyAndKeysAreCaseSensitive) {
  struct Case {
    std::string key;
    PreferenceValue value;
  };
  // The awkward rows each guard something. The text with a NUL is built with its length, 3,
  // because a plain literal would end at "a"; the fake browser storage cuts texts at a NUL, so the
  // web store must encode it. Quotes would break SQL pasted together from text. The empty key is a
  // valid key, and Key, key and KEY are three keys.
  const std::vector<Case> cases = {
      {"zero", 0},
      {"lowest", std::numeric_limits<int>::min()},
      {"highest", std::numeric_limits<int>::max()},
      {"mySoundMusic", 0.15f},
      {"negative", -45.5f},
      {"tiny", 1e-30f},
      {"largest float", std::numeric_limits<float>::max()},
      {"lowest float", std::numeric_limits<float>::lowest()},
      {"empty text", std::string()},
      {"language", std::string("01")},
      {"russian", std::string("Привет, агент")},
      {"embedded nul", std::string("a\0b", 3)},
      {"'; DROP TABLE prefs; --", std::string("\" OR 1=1 --")},
      {"", 12},
      {"Key", 1},
      {"key", 2},
      {"KEY", std::string("upper")},
  };
  for (const Case& c : cases) {
    this->Write(c.key, c.value);
  }
  // The first pass reads what was just written, the second reads again after Save, which must
  // change nothing.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Case& c : cases) {
      SCOPED_TRACE("key \"" + c.key + "\", pass " + std::to_string(pass));
      EXPECT_TRUE(this->owned->HasKey(c.key));
      // Compares variants, so both the type and the exact value must match; floats get no
      // tolerance.
      EXPECT_EQ(this->ReadAs(c.key, c.value), c.value);
    }
    this->owned->Save();
  }
  EXPECT_TRUE(this->warnings.Lines().empty());
}

TYPED_TEST(PreferenceStoreTest, AValueOfAnotherTypeReadsAsAbsentWithOneWarningPerRead) {
  PreferenceStore& store = *this->owned;
  store.SetFloat("SUPERSPEED", 2.0f);
  EXPECT_TRUE(store.HasKey("SUPERSPEED"));
  EXPECT_EQ(store.GetInt("SUPERSPEED", 1), 1);
  EXPECT_EQ(store.GetString("SUPERSPEED", "x"), "x");
  EXPECT_EQ(store.GetFloat("SUPERSPEED"), 2.0f);
  // Two reads of the wrong type give two lines, in the order of the reads. HasKey and the read as
  // float add none.
  const std::vector<std::string> expected = {
      "Preferences: \"SUPERSPEED\" is stored as float, not int; reading the default instead",
      "Preferences: \"SUPERSPEED\" is stored as float, not string; reading the default instead",
  };
  EXPECT_EQ(this->warnings.Lines(), expected);
}

TYPED_TEST(PreferenceStoreTest, AFloatThatIsNotAFiniteNumberReadsAsTheDefaultWithOneWarningPerRead) {
  PreferenceStore& store = *this->owned;
  const std::vector<std::pair<std::string, float>> cases = {
      {"mySoundMusic", std::numeric_limits<float>::quiet_NaN()},
      {"mySoundEffects", std::numeric_limits<float>::infinity()},
      {"myCameraFov", -std::numeric_limits<float>::infinity()},
  };
  for (const auto& [key, value] : cases) {
    store.SetFloat(key, value);
  }
  // Saved first, so the reads below also cover values that have been through Save.
  this->owned->Save();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string& key = cases[i].first;
    SCOPED_TRACE(key);
    EXPECT_EQ(store.GetFloat(key, 0.25f), 0.25f);
    // Exactly one line more per read; at the first key this also shows that the writes and Save
    // gave none. It must be an ASSERT, as back() needs a line to exist.
    ASSERT_EQ(this->warnings.Lines().size(), i + 1);
    const std::string& line = this->warnings.Lines().back();
    // rfind with position 0 tests for a prefix. The start and the closing words are compared, and
    // the reason between them is left open.
    EXPECT_EQ(line.rfind("Preferences: \"" + key + "\" ", 0), 0u) << line;
    EXPECT_NE(line.find("; reading the default instead"), std::string::npos) << line;
  }
}

TYPED_TEST(PreferenceStoreTest, AWriteOfAnotherTypeReplacesTheValue) {
  PreferenceStore& store = *this->owned;
  store.SetInt("CONTROLS", 3);
  store.SetString("CONTROLS", "GESTURES");
  EXPECT_EQ(store.GetString("CONTROLS"), "GESTURES");
  store.SetFloat("CONTROLS", 1.25f);
  EXPECT_EQ(store.GetFloat("CONTROLS"), 1.25f);
  store.SetInt("CONTROLS", 9);
  EXPECT_EQ(store.GetInt("CONTROLS"), 9);
  // A key holds one value whatever its type: the earlier 1.25 is gone, and the int 9 is not
  // converted to a float.
  EXPECT_EQ(store.GetFloat("CONTROLS", -1.0f), -1.0f);
}

TYPED_TEST(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKey) {
  PreferenceStore& store = *this->owned;
  store.SetInt("prefsSaved", 1);
  store.SetInt("resolution", 2);
  store.DeleteKey("prefsSaved");
  // Deleting a key that does not exist does nothing and gives no warning.
  store.DeleteKey("never written");
  EXPECT_FALSE(store.HasKey("prefsSaved"));
  EXPECT_EQ(store.GetInt("prefsSaved", 5), 5);
  EXPECT_EQ(store.GetInt("resolution"), 2);
  EXPECT_TRUE(this->warnings.Lines().empty());
}

TYPED_TEST(PreferenceStoreTest, DeleteAllRemovesEveryKeyAndTheStoreGoesOn) {
  PreferenceStore& store = *this->owned;
  store.SetInt("1_0", 3);
  store.SetFloat("mySoundMusic", 0.5f);
  store.SetString("CurrentLanguage", "02");
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("1_0"));
  EXPECT_FALSE(store.HasKey("mySoundMusic"));
  EXPECT_FALSE(store.HasKey("CurrentLanguage"));
  // Writing a deleted key again shows that the store still accepts writes after being emptied.
  store.SetInt("1_0", 3);
  EXPECT_EQ(store.GetInt("1_0"), 3);
  EXPECT_TRUE(this->warnings.Lines().empty());
}

}  // namespace
}  // namespace engine
