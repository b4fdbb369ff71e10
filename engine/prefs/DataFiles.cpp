// The process's data files, chosen by the host.
#include "engine/prefs/DataFiles.h"

#include "engine/prefs/MemoryDataFiles.h"

namespace engine {
namespace {

std::unique_ptr<DataFiles>& Installed() {
  static std::unique_ptr<DataFiles> files;
  return files;
}

}  // namespace

DataFiles& DataFiles::Current() {
  if (!Installed()) Installed() = std::make_unique<MemoryDataFiles>();
  return *Installed();
}

void DataFiles::Use(std::unique_ptr<DataFiles> files) { Installed() = std::move(files); }

}  // namespace engine
