// The web preference store: a memory mirror of the browser's storage, written through on every change.
#include "engine/prefs/WebPreferenceStore.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

namespace {

// Keeps preferences in m_values and mirrors them to the browser's storage as escaped text under
// one key prefix. Open probes the storage, then Load decodes the stored entries into the map; if
// either fails, a memory store takes over. From then on reads are answered from the map alone,
// while writes and deletes change the map first and the storage second. A refused storage change
// is therefore still seen by this session's reads, and only the first refusal is reported.
constexpr std::string_view kKeyPrefix = "sidestep/";
// Written and removed at open: a storage that takes it is usable (reading alone proves nothing in
// browsers whose private mode lets reads through and refuses writes).
constexpr std::string_view kProbeKey = "sidestep-probe";
// HexValue searches this same table, so decoding accepts capitals only: "%0A" is read, "%0a" is
// refused.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
// Nine significant digits bring every float back to the same bits.
constexpr int kFloatDigits = 9;

// Escaping '%' keeps decoding unambiguous, and escaping line breaks leaves '\n' free to separate
// entries in SplitStorageEntries. Bytes from 0x80 up pass unchanged, so UTF-8 text stays as it is.
bool NeedsEscape(unsigned char c) { return c == '%' || c < 0x20 || c == 0x7F; }

int HexValue(char c) {
  const std::size_t at = kHexDigits.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::optional<PreferenceValue> DecodeInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12x" stops at the x and is refused, and a number past an
  // int's range sets error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return PreferenceValue(value);
}

// A float written out of range ("1e99") or as no number at all ("nan", "inf") is not a float the
// game wrote: it is refused like an integer past an int's range.
std::optional<PreferenceValue> DecodeFloat(std::string_view text) {
  // strtof needs a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return PreferenceValue(value);
}

std::string StorageKey(std::string_view key) { return std::string(kKeyPrefix) + EncodeStorageText(key); }

}  // namespace

std::string EncodePreference(const PreferenceValue& value) {
  if (const int* integer = std::get_if<int>(&value)) return "i:" + std::to_string(*integer);
  if (const float* real = std::get_if<float>(&value)) {
    char text[32];
    // For example 0.1f becomes "0.100000001", which strtof rounds back to the same float.
    std::snprintf(text, sizeof text, "%.*g", kFloatDigits, static_cast<double>(*real));
    return std::string("f:") + text;
  }
  return "s:" + std::get<std::string>(value);
}

std::optional<PreferenceValue> DecodePreference(std::string_view text) {
  // The tag has a fixed place, so a string may itself contain colons; "s:" alone is a valid empty
  // string.
  if (text.size() < 2 || text[1] != ':') return std::nullopt;
  const std::string_view body = text.substr(2);
  switch (text[0]) {
    case 'i':
      return DecodeInt(body);
    case 'f':
      return DecodeFloat(body);
    case 's':
      return PreferenceValue(std::string(body));
    default:
      return std::nullopt;
  }
}

std::string EncodeStorageText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (!NeedsEscape(byte)) {
      out += c;
      continue;
    }
    out += '%';
    // A line break, byte 0x0A, gives digits 0 and 10 and so becomes "%0A".
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
  }
  return out;
}

std::optional<std::string> DecodeStorageText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must lie inside the text: "%4" has size 2, so at i = 0 the test 2 >= 2 refuses
    // it.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    // Skips the two digits; the loop's own step passes the '%'.
    i += 2;
  }
  return out;
}

// Keys and values alternate, one per line: "a\n1\nb\n2" gives (a, 1) and (b, 2). Neither may
// contain a raw line break, or all later pairs would shift.
std::vector<std::pair<std::string, std::string>> SplitStorageEntries(std::string_view joined) {
  std::vector<std::pair<std::string, std::string>> entries;
  std::size_t start = 0;
  while (start < joined.size()) {
    const std::size_t keyEnd = joined.find('\n', start);
    // A last key with no line break after it has no value and is dropped.
    if (keyEnd == std::string_view::npos) break;
    std::size_t valueEnd = joined.find('\n', keyEnd + 1);
    if (valueEnd == std::string_view::npos) valueEnd = joined.size();
    entries.emplace_back(std::string(joined.substr(start, keyEnd - start)),
                         std::string(joined.substr(keyEnd + 1, valueEnd - keyEnd - 1)));
    start = valueEnd + 1;
  }
  return entries;
}

std::unique_ptr<PreferenceStore> WebPreferenceStore::Open(WebPreferenceStoreDesc desc) {
  PreferenceWarn warn = desc.warn ? std::move(desc.warn) : DefaultPreferenceWarn();
  BrowserStorage* storage = desc.storage.get();
  const bool writable = storage != nullptr && storage->Set(kProbeKey, "1") && storage->Remove(kProbeKey);
  std::unique_ptr<WebPreferenceStore> store;
  if (writable) {
    // The store gets a copy of warn because the fallback below still needs it if Load fails.
    store.reset(new WebPreferenceStore(warn, std::move(desc.storage)));
    if (store->Load()) {
      store->m_storage->RequestPersistence();
      return store;
    }
  }
  warn(
      "Preferences: the browser's storage cannot be used; this session's preferences are kept in memory "
      "only");
  return std::make_unique<MemoryPreferenceStore>(MemoryPreferenceStoreDesc{std::move(warn)});
}

WebPreferenceStore::WebPreferenceStore(PreferenceWarn warn, std::unique_ptr<BrowserStorage> storage)
    : PreferenceStore(std::move(warn)), m_storage(std::move(storage)) {}

// Fails only when the storage cannot list its entries; an unreadable entry costs just itself.
bool WebPreferenceStore::Load() {
  const auto entries = m_storage->Entries(kKeyPrefix);
  if (!entries) return false;
  for (const auto& [storedKey, storedValue] : *entries) {
    // Relies on Entries returning only keys that begin with the prefix; substr throws on a shorter
    // one.
    const std::optional<std::string> key =
        DecodeStorageText(std::string_view(storedKey).substr(kKeyPrefix.size()));
    const std::optional<std::string> text = DecodeStorageText(storedValue);
    std::optional<PreferenceValue> value = text ? DecodePreference(*text) : std::nullopt;
    if (!key || !value) {
      // Left in the storage as it is: a later version of the game may read it.
      Warn("Preferences: the stored entry \"" + storedKey + "\" cannot be read; it is skipped");
      continue;
    }
    // Stored names "A" and "%41" both decode to "A"; the one listed last wins.
    m_values.insert_or_assign(*key, std::move(*value));
  }
  return true;
}

bool WebPreferenceStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void WebPreferenceStore::DeleteKey(std::string_view key) {
  const auto found = m_values.find(key);
  if (found == m_values.end()) return;
  m_values.erase(found);
  if (!m_storage->Remove(StorageKey(key))) StorageRefused("remove", key);
}

void WebPreferenceStore::DeleteAll() {
  m_values.clear();
  // Lists the storage anew instead of using the map's keys, so entries that Load skipped are
  // removed too.
  const auto entries = m_storage->Entries(kKeyPrefix);
  if (!entries) {
    StorageRefused("clear", "");
    return;
  }
  for (const auto& entry : *entries) {
    if (!m_storage->Remove(entry.first)) StorageRefused("clear", "");
  }
}

// Nothing is left to flush: each change was handed to the storage when it was made.
void WebPreferenceStore::Save() {}

std::optional<PreferenceValue> WebPreferenceStore::ReadValue(std::string_view key) const {
  const auto found = m_values.find(key);
  if (found == m_values.end()) return std::nullopt;
  return found->second;
}

void WebPreferenceStore::WriteValue(std::string_view key, const PreferenceValue& value) {
  m_values.insert_or_assign(std::string(key), value);
  // Writing 5 under "a\nb" stores "i:5" at "sidestep/a%0Ab".
  if (!m_storage->Set(StorageKey(key), EncodeStorageText(EncodePreference(value))))
    StorageRefused("write", key);
}

void WebPreferenceStore::StorageRefused(std::string_view action, std::string_view key) {
  // Later changes still try the storage; only the warning is held back.
  if (m_refusalReported) return;
  m_refusalReported = true;
  Warn("Preferences: the browser's storage refused to " + std::string(action) +
       (key.empty() ? std::string() : " \"" + std::string(key) + "\"") +
       "; changes from now on are kept in memory for this session");
}

}  // namespace engine
