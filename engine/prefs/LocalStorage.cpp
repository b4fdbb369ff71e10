// localStorage through small JavaScript functions; every call is guarded, since the storage throws
// when it is switched off, full, or refused to the page.
#include "engine/prefs/LocalStorage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/prefs/WebPreferenceStore.h"

// The JavaScript below keeps its own layout.
// clang-format off
// The store escapes control characters in what it writes, so a line feed can separate the parts
// of the one text that carries every entry: key, value, key, value... A line feed that something
// else stored is sent escaped the same way.
EM_JS(char*, sidestep_storage_entries, (const char* prefix, int prefixLength), {
  try {
    var wanted = UTF8ToString(prefix, prefixLength);
    var storage = window.localStorage;
    var parts = [];
    for (var i = 0; i < storage.length; i++) {
      var key = storage.key(i);
      if (key !== null && key.indexOf(wanted) === 0) {
        parts.push(key.split("\n").join("%0A"));
        parts.push(String(storage.getItem(key)).split("\n").join("%0A"));
      }
    }
    var text = parts.join("\n");
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, sidestep_storage_set, (const char* key, int keyLength, const char* value, int valueLength), {
  try {
    window.localStorage.setItem(UTF8ToString(key, keyLength), UTF8ToString(value, valueLength));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, sidestep_storage_remove, (const char* key, int keyLength), {
  try {
    window.localStorage.removeItem(UTF8ToString(key, keyLength));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, sidestep_storage_persist, (), {
  try {
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function() {});
  } catch (e) {
  }
});
// clang-format on

namespace {

struct FreeText {
  void operator()(char* text) const { std::free(text); }
};

int Length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

namespace engine {

std::optional<std::vector<std::pair<std::string, std::string>>> LocalStorage::Entries(
    std::string_view prefix) const {
  const std::string prefixText(prefix);
  const std::unique_ptr<char, FreeText> joined(sidestep_storage_entries(prefixText.c_str(), Length(prefix)));
  if (joined == nullptr) return std::nullopt;
  return SplitStorageEntries(joined.get());
}

bool LocalStorage::Set(std::string_view key, std::string_view value) {
  const std::string keyText(key);
  const std::string valueText(value);
  return sidestep_storage_set(keyText.c_str(), Length(key), valueText.c_str(), Length(value)) != 0;
}

bool LocalStorage::Remove(std::string_view key) {
  const std::string keyText(key);
  return sidestep_storage_remove(keyText.c_str(), Length(key)) != 0;
}

void LocalStorage::RequestPersistence() { sidestep_storage_persist(); }

}  // namespace engine
