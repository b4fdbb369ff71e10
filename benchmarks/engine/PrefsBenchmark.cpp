// Cost of one write, one read and one save of the SQLite preference store on disk (goal: a write in 200 µs).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

// A store in a fresh folder under $SIDESTEP_TEST_TMP (or /tmp), never the player's own store.
class BenchmarkStore {
public:
  BenchmarkStore() {
    const char* root = std::getenv("SIDESTEP_TEST_TMP");
    const std::filesystem::path base = root != nullptr && root[0] != '\0' ? root : "/tmp";
    std::error_code error;
    std::filesystem::create_directories(base, error);
    std::string pattern = (base / "prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) {
      m_folder = pattern;
      m_store = engine::SqlitePreferenceStore::Open({m_folder / "prefs.sqlite", {}});
    }
  }
  ~BenchmarkStore() {
    m_store.reset();
    std::error_code error;
    std::filesystem::remove_all(m_folder, error);
  }
  BenchmarkStore(const BenchmarkStore&) = delete;
  BenchmarkStore& operator=(const BenchmarkStore&) = delete;

  // The store, or none (after the benchmark was told why) when no folder could be made.
  engine::PreferenceStore* Get(benchmark::State& state) {
    if (m_store == nullptr || dynamic_cast<engine::SqlitePreferenceStore*>(m_store.get()) == nullptr) {
      state.SkipWithError("no store file could be made in the temporary folder");
      return nullptr;
    }
    return m_store.get();
  }

private:
  std::filesystem::path m_folder;
  std::unique_ptr<engine::PreferenceStore> m_store;
};

// A lifetime total written as the game does it: one committed write per event.
void BM_SqliteSetInt(benchmark::State& state) {
  BenchmarkStore holder;
  engine::PreferenceStore* store = holder.Get(state);
  if (store == nullptr) {
    return;
  }
  int value = 0;
  for (auto _ : state) {
    store->SetInt("TotalMoves", ++value);
  }
}
BENCHMARK(BM_SqliteSetInt);

void BM_SqliteGetInt(benchmark::State& state) {
  BenchmarkStore holder;
  engine::PreferenceStore* store = holder.Get(state);
  if (store == nullptr) {
    return;
  }
  store->SetInt("TotalMoves", 120);
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetInt("TotalMoves"));
  }
}
BENCHMARK(BM_SqliteGetInt);

// A volume change: the write, then the save that follows it (two syncs to the disk).
void BM_SqliteSetFloatThenSave(benchmark::State& state) {
  BenchmarkStore holder;
  engine::PreferenceStore* store = holder.Get(state);
  if (store == nullptr) {
    return;
  }
  float volume = 0.0f;
  for (auto _ : state) {
    volume = volume > 1.0f ? 0.0f : volume + 0.01f;
    store->SetFloat("mySoundMusic", volume);
    store->Save();
  }
}
BENCHMARK(BM_SqliteSetFloatThenSave)->Unit(benchmark::kMicrosecond);

}  // namespace
