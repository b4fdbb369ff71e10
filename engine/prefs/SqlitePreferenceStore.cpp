// The preference store kept in an SQLite file: opening with recovery, typed rows, durable writes.
#include "engine/prefs/SqlitePreferenceStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

namespace {

// The value column has no declared type, so SQLite keeps each value's own storage class and never
// turns a text such as "01" into a number. The type column holds one of kTypeTags.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
constexpr const char* kReadSql = "SELECT type, value FROM prefs WHERE key = ?1";
constexpr const char* kWriteSql = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kHasSql = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM prefs";
// A store that cannot be written is read whole; the key comes last so DecodeRow reads columns 0 and 1.
constexpr const char* kReadAllSql = "SELECT type, value, key FROM prefs";

// Waiting for a file that another program holds gives up after this long; the holder of a healthy
// store keeps it for microseconds at a time.
constexpr int kBusyTimeoutMs = 1000;
// Names tried for a file moved aside within one second: name, name-1, ... name-<this - 1>.
constexpr int kAsideNameAttempts = 100;
constexpr std::array<const char*, 2> kCompanionSuffixes = {"-wal", "-shm"};
// The type column's tags, in the order of PreferenceValue's alternatives; part of the file format.
constexpr std::array<std::string_view, 3> kTypeTags = {"int", "float", "string"};
// Every SQLite database file begins with these sixteen bytes; an empty file is one yet to be written.
constexpr std::string_view kSqliteHeader("SQLite format 3\0", 16);

struct ConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Resets a statement when the call that used it returns: a statement left stepping would hold its
// transaction open and keep checkpoints from finishing.
class StatementUse {
public:
  explicit StatementUse(sqlite3_stmt* statement) : m_statement(statement) {}
  ~StatementUse() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

private:
  sqlite3_stmt* m_statement;
};

// Keys and texts are always bound as parameters, never spliced into SQL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may carry no data pointer, which SQLite would bind as NULL instead of "".
  const char* data = text.data() != nullptr ? text.data() : "";
  sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
  if (const int* integer = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement, index, *integer);
  } else if (const float* real = std::get_if<float>(&value)) {
    sqlite3_bind_double(statement, index, static_cast<double>(*real));
  } else {
    BindText(statement, index, std::get<std::string>(value));
  }
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (text == nullptr) {
    return {};
  }
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// The row's value when its type tag and its storage agree; none for a row edited into nonsense.
std::optional<PreferenceValue> DecodeRow(sqlite3_stmt* statement) {
  const std::string_view tag = ColumnText(statement, 0);
  const int storage = sqlite3_column_type(statement, 1);
  if (tag == kTypeTags[0] && storage == SQLITE_INTEGER) {
    const sqlite3_int64 integer = sqlite3_column_int64(statement, 1);
    if (integer < std::numeric_limits<int>::min() || integer > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return PreferenceValue(static_cast<int>(integer));
  }
  if (tag == kTypeTags[1] && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
    // A double past the float's range has no float to become, like an integer past an int's.
    const double real = sqlite3_column_double(statement, 1);
    if (!std::isfinite(real) || std::fabs(real) > std::numeric_limits<float>::max()) {
      return std::nullopt;
    }
    return PreferenceValue(static_cast<float>(real));
  }
  if (tag == kTypeTags[2] && storage == SQLITE_TEXT) {
    return PreferenceValue(std::string(ColumnText(statement, 1)));
  }
  return std::nullopt;
}

// A text from SQLite or from the file system made fit for one log line: its line breaks become "; "
// and other control characters spaces (an integrity report runs over several lines).
std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  bool pendingBreak = false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n' || c == '\r') {
      pendingBreak = !line.empty();
      continue;
    }
    if (pendingBreak) {
      line += "; ";
      pendingBreak = false;
    }
    line += byte < 0x20 || byte == 0x7F ? ' ' : c;
  }
  return line;
}

// Runs a bound statement that returns no rows; false when SQLite reports an error.
bool RunChange(sqlite3_stmt* statement) {
  return sqlite3_step(statement) == SQLITE_DONE;
}

bool Execute(sqlite3* db, const char* sql, std::string& problem) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    problem = OneLine(sqlite3_errmsg(db));
    return false;
  }
  return true;
}

// The first column of every row the statement returns.
bool QueryTexts(sqlite3* db, const char* sql, std::vector<std::string>& rows, std::string& problem) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
    problem = OneLine(sqlite3_errmsg(db));
    return false;
  }
  const Statement statement(raw);
  int rc = sqlite3_step(raw);
  for (; rc == SQLITE_ROW; rc = sqlite3_step(raw)) {
    rows.emplace_back(ColumnText(raw, 0));
  }
  if (rc != SQLITE_DONE) {
    problem = OneLine(sqlite3_errmsg(db));
    return false;
  }
  return true;
}

bool PassesQuickCheck(sqlite3* db, std::string& problem) {
  std::vector<std::string> rows;
  if (!QueryTexts(db, "PRAGMA quick_check", rows, problem)) {
    return false;
  }
  if (rows.size() == 1 && rows.front() == "ok") {
    return true;
  }
  problem = "integrity check failed: " + (rows.empty() ? std::string("no answer") : OneLine(rows.front()));
  if (rows.size() > 1) {
    problem += " (and " + std::to_string(rows.size() - 1) + " more)";
  }
  return false;
}

// A file of ours holds nothing but the prefs table with exactly our columns, or nothing yet.
bool HoldsOnlyPreferences(sqlite3* db, std::string& problem) {
  std::vector<std::string> objects;
  std::vector<std::string> columns;
  if (!QueryTexts(db, "SELECT name FROM sqlite_master", objects, problem) ||
      !QueryTexts(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", columns, problem)) {
    return false;
  }
  const bool onlyPrefs =
      std::all_of(objects.begin(), objects.end(), [](const std::string& name) { return name == "prefs"; });
  const bool ourColumns = columns.empty() || columns == std::vector<std::string>{"key", "type", "value"};
  if (!onlyPrefs || !ourColumns) {
    problem = "the file holds other data than preferences";
    return false;
  }
  return true;
}

bool Prepare(sqlite3* db, const char* sql, Statement& statement, std::string& problem) {
  sqlite3_stmt* raw = nullptr;
  // Persistent: these statements live as long as the store and are reused for every call.
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
    problem = OneLine(sqlite3_errmsg(db));
    return false;
  }
  statement.reset(raw);
  return true;
}

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found && !error;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  return std::filesystem::path(path.string() + std::string(suffix));
}

std::string UtcTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  std::array<char, 32> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &parts);
  return std::string(text.data(), length);
}

// A name beside path, ending in the time, that neither it nor its companions are using.
std::filesystem::path FreeAsideName(const std::filesystem::path& path) {
  const std::string stem = path.string() + ".corrupt-" + UtcTimestamp();
  std::filesystem::path candidate = stem;
  for (int attempt = 1; attempt < kAsideNameAttempts; ++attempt) {
    if (!Exists(candidate) && !Exists(WithSuffix(candidate, "-wal")) && !Exists(WithSuffix(candidate, "-shm"))) {
      break;
    }
    candidate = stem + "-" + std::to_string(attempt);
  }
  return candidate;
}

struct MoveAside {
  std::filesystem::path target;  // where the database file went; empty when it could not be moved
  std::string problem;           // empty when the file and every companion were moved
};

// Renames the file and its -wal and -shm companions to one new name, keeping them a set that
// SQLite can still open together. Nothing is ever deleted: the player's data may be recoverable.
MoveAside MoveFileAside(const std::filesystem::path& path) {
  const std::filesystem::path target = FreeAsideName(path);
  std::error_code error;
  std::filesystem::rename(path, target, error);
  if (error) {
    return {{}, OneLine(error.message())};
  }
  for (const char* suffix : kCompanionSuffixes) {
    const std::filesystem::path companion = WithSuffix(path, suffix);
    if (!Exists(companion)) {
      continue;
    }
    std::filesystem::rename(companion, WithSuffix(target, suffix), error);
    if (error) {
      return {target, "could not move " + OneLine(companion.string()) + ": " + OneLine(error.message())};
    }
  }
  return {target, {}};
}

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') {
    return home;
  }
  passwd entry{};
  passwd* found = nullptr;
  std::array<char, 16384> buffer{};
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/') {
    return found->pw_dir;
  }
  return {};
}

}  // namespace

// The statements come after the connection so that they are finalized before it closes.
struct SqliteConnection {
  Connection db;
  Statement read;
  Statement write;
  Statement has;
  Statement erase;
  Statement eraseAll;
  bool writeAheadLog = false;
};

namespace {

struct OpenAttempt {
  std::unique_ptr<SqliteConnection> connection;  // none when the file cannot be used
  std::string problem;                           // why it cannot
  bool fileAtFault = false;                      // the file itself is bad, so moving it aside helps
};

// A busy file, a failing disk, a lack of memory or of permission say nothing against the file: it
// must be left where it is. Every other failure, and every verdict of our own checks, lies in the file.
bool IsFileFault(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
    case SQLITE_PROTOCOL:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return false;
    default:
      return true;
  }
}

// The attempt that failed on db, judged by the last error SQLite reported there (none for a
// verdict of our own checks).
OpenAttempt Failed(sqlite3* db, std::string problem) {
  return {nullptr, std::move(problem), IsFileFault(db != nullptr ? sqlite3_errcode(db) : SQLITE_NOMEM)};
}

// What lies at the store's path before SQLite is let near it. Only a database can be ours; anything
// else, however it got there, belongs to someone and is left exactly as it is.
enum class PathKind { Missing, Database, Foreign };

struct PathCheck {
  PathKind kind = PathKind::Missing;
  std::string problem;  // for Foreign: what the path holds instead of a store
};

PathCheck CheckPath(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return {PathKind::Missing, {}};
  }
  if (error) {
    return {PathKind::Foreign, "it cannot be looked at: " + OneLine(error.message())};
  }
  if (status.type() == std::filesystem::file_type::directory) {
    return {PathKind::Foreign, "it is a folder"};
  }
  if (status.type() != std::filesystem::file_type::regular) {
    return {PathKind::Foreign, "it is not a regular file"};
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    return {PathKind::Foreign, "it cannot be read: " + OneLine(std::strerror(errno))};
  }
  std::array<char, kSqliteHeader.size()> header{};
  const std::size_t length = std::fread(header.data(), 1, header.size(), file);
  std::fclose(file);
  if (length == 0 || std::string_view(header.data(), length) == kSqliteHeader) {
    return {PathKind::Database, {}};
  }
  return {PathKind::Foreign, "it is not an SQLite database"};
}

OpenAttempt OpenConnection(const std::filesystem::path& path) {
  auto connection = std::make_unique<SqliteConnection>();
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite hands out a handle even when opening fails, and it must be closed all the same.
  connection->db.reset(db);
  if (rc != SQLITE_OK) {
    return Failed(db, OneLine(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
  }
  sqlite3_extended_result_codes(db, 1);
  // Until the file has proved to be ours, closing must not checkpoint: that would write a log into
  // a broken file, or delete a log that belongs to it, before the file is moved aside.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (sqlite3_db_readonly(db, "main") == 1) {
    return {nullptr, "the file is read-only", false};
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  std::string problem;
  std::vector<std::string> journal;
  if (!PassesQuickCheck(db, problem) || !HoldsOnlyPreferences(db, problem) ||
      !QueryTexts(db, "PRAGMA journal_mode=WAL", journal, problem)) {
    return Failed(db, problem);
  }
  connection->writeAheadLog = journal.size() == 1 && journal.front() == "wal";
  // Without a write-ahead log only synchronous FULL makes a returned write survive a power cut.
  const char* synchronous = connection->writeAheadLog ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
  SqliteConnection& c = *connection;
  if (!Execute(db, synchronous, problem) || !Execute(db, kCreateTable, problem) ||
      !Prepare(db, kReadSql, c.read, problem) || !Prepare(db, kWriteSql, c.write, problem) ||
      !Prepare(db, kHasSql, c.has, problem) || !Prepare(db, kDeleteSql, c.erase, problem) ||
      !Prepare(db, kDeleteAllSql, c.eraseAll, problem)) {
    return Failed(db, problem);
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {std::move(connection), {}, false};
}

// "file:" and the path with every byte outside the plain ones escaped, as SQLite's URIs want it.
std::string FileUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  for (const char c : path.string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += c;
      continue;
    }
    std::array<char, 4> escaped{};
    std::snprintf(escaped.data(), escaped.size(), "%%%02X", byte);
    uri += escaped.data();
  }
  return uri;
}

struct StoredRows {
  bool read = false;  // every row was read
  std::string problem;
  bool fileAtFault = false;
  std::vector<std::pair<std::string, PreferenceValue>> values;
  int malformed = 0;     // rows whose value cannot be understood, left out
  int code = SQLITE_OK;  // SQLite's last error when the rows could not be read
};

StoredRows Unread(sqlite3* db, int rc) {
  StoredRows rows;
  rows.code = db != nullptr ? sqlite3_errcode(db) : rc;
  rows.problem = OneLine(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  rows.fileAtFault = IsFileFault(rows.code);
  return rows;
}

// Reads every row through a connection that never writes, after the same checks as a store we write.
StoredRows ReadRowsWith(sqlite3* db) {
  StoredRows rows;
  std::vector<std::string> tables;
  if (!PassesQuickCheck(db, rows.problem) || !HoldsOnlyPreferences(db, rows.problem) ||
      !QueryTexts(db, "SELECT name FROM sqlite_master", tables, rows.problem)) {
    rows.code = sqlite3_errcode(db);
    rows.fileAtFault = IsFileFault(rows.code);
    return rows;
  }
  if (tables.empty()) {
    rows.read = true;  // a store that was never written to holds nothing
    return rows;
  }
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, kReadAllSql, -1, &raw, nullptr) != SQLITE_OK) {
    return Unread(db, SQLITE_ERROR);
  }
  const Statement statement(raw);
  int rc = sqlite3_step(raw);
  for (; rc == SQLITE_ROW; rc = sqlite3_step(raw)) {
    std::optional<PreferenceValue> value = DecodeRow(raw);
    if (!value) {
      ++rows.malformed;
      continue;
    }
    rows.values.emplace_back(std::string(ColumnText(raw, 2)), std::move(*value));
  }
  if (rc != SQLITE_DONE) {
    return Unread(db, rc);
  }
  rows.read = true;
  return rows;
}

StoredRows ReadRowsOnce(const std::string& name, int flags) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  const Connection connection(db);
  if (rc != SQLITE_OK) {
    return Unread(db, rc);
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  return ReadRowsWith(db);
}

// The rows of a store file that cannot be written. SQLite reads a store kept with a write-ahead log
// only beside a log index it can make, which a folder we may not write refuses; with no log beside
// the file nobody is writing it, so it can be read as a file that does not change. A busy file is
// not: its writer may be halfway through a change.
StoredRows ReadRowsReadOnly(const std::filesystem::path& path) {
  StoredRows rows = ReadRowsOnce(path.string(), SQLITE_OPEN_READONLY);
  const int reason = rows.code & 0xff;
  if (rows.read || (reason != SQLITE_CANTOPEN && reason != SQLITE_READONLY) ||
      Exists(WithSuffix(path, "-wal"))) {
    return rows;
  }
  StoredRows unchanging =
      ReadRowsOnce(FileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  return unchanging.read || unchanging.fileAtFault ? unchanging : rows;
}

std::string Quoted(const std::filesystem::path& path) { return "\"" + OneLine(path.string()) + "\""; }

// Renames a file that failed its checks aside and opens a fresh store in its place. Adds to
// warning where the file went, or why no store opened.
OpenAttempt MoveAsideAndStartFresh(const std::filesystem::path& path, std::string& warning) {
  const MoveAside moved = MoveFileAside(path);
  if (moved.target.empty()) {
    warning += " nor moved aside (" + moved.problem + ")";
    return {};
  }
  warning += "; moved it to " + Quoted(moved.target);
  if (!moved.problem.empty()) {
    warning += " but " + moved.problem;
    return {};
  }
  OpenAttempt fresh = OpenConnection(path);
  warning += fresh.connection ? " and started a fresh store"
                              : ", but a fresh store cannot be started (" + fresh.problem + ")";
  return fresh;
}

std::unique_ptr<PreferenceStore> InMemory(PreferenceWarn warn, const std::string& line) {
  warn(line);
  return std::make_unique<MemoryPreferenceStore>(MemoryPreferenceStoreDesc{std::move(warn)});
}

// The values of a store that cannot be written, kept in memory: the game plays on with them and its
// changes last for this run.
std::unique_ptr<PreferenceStore> KeptInMemory(PreferenceWarn warn, const std::filesystem::path& path,
                                              const std::string& problem, const StoredRows& rows) {
  std::string line = "Preferences: store " + Quoted(path) + " cannot be written (" + problem +
                     "); playing on with the " + std::to_string(rows.values.size()) + " values it holds";
  if (rows.malformed > 0) {
    line += " (" + std::to_string(rows.malformed) + " malformed left out)";
  }
  auto store = InMemory(std::move(warn), line + ", changes kept in memory for this run");
  for (const auto& [key, value] : rows.values) {
    store->SetValue(key, value);
  }
  return store;
}

}  // namespace

std::filesystem::path DefaultPreferencePath() {
  // A relative XDG_DATA_HOME is ignored, as the XDG base-directory rules say.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') {
    return std::filesystem::path(dataHome) / "sidestep" / "prefs.sqlite";
  }
  const std::filesystem::path home = HomeFolder();
  if (home.empty()) {
    return {};
  }
  return home / ".local" / "share" / "sidestep" / "prefs.sqlite";
}

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::Open(SqlitePreferenceStoreDesc desc) {
  PreferenceWarn warn = desc.warn ? std::move(desc.warn) : DefaultPreferenceWarn();
  const std::filesystem::path path = desc.path.empty() ? DefaultPreferencePath() : desc.path;
  const std::string inMemory = "; keeping preferences in memory for this run";
  if (path.empty()) {
    return InMemory(std::move(warn), "Preferences: no home folder is known to keep the store in" + inMemory);
  }
  const PathCheck found = CheckPath(path);
  if (found.kind == PathKind::Foreign) {
    return InMemory(std::move(warn), "Preferences: store " + Quoted(path) + " is left as it is (" +
                                         found.problem + ")" + inMemory);
  }
  // A folder that cannot be made shows up below as a file that cannot be opened.
  std::error_code folderError;
  std::filesystem::create_directories(path.parent_path(), folderError);
  OpenAttempt attempt = OpenConnection(path);
  std::string warning;
  if (!attempt.connection) {
    warning = "Preferences: store " + Quoted(path) + " cannot be used (" + attempt.problem + ")";
    if (!attempt.fileAtFault && found.kind == PathKind::Database) {
      const StoredRows rows = ReadRowsReadOnly(path);
      if (rows.read) {
        return KeptInMemory(std::move(warn), path, attempt.problem, rows);
      }
      if (!rows.fileAtFault) {
        return InMemory(std::move(warn), warning + inMemory);
      }
      warning = "Preferences: store " + Quoted(path) + " cannot be used (" + rows.problem + ")";
    }
    if (Exists(path)) {
      attempt = MoveAsideAndStartFresh(path, warning);
    }
  }
  if (!attempt.connection) {
    return InMemory(std::move(warn), warning + inMemory);
  }
  if (!warning.empty()) {
    warn(warning);
  }
  if (!attempt.connection->writeAheadLog) {
    warn("Preferences: store " + Quoted(path) + " cannot keep a write-ahead log; every write waits for the disk");
  }
  return std::unique_ptr<PreferenceStore>(
      new SqlitePreferenceStore(std::move(warn), path, std::move(attempt.connection)));
}

SqlitePreferenceStore::SqlitePreferenceStore(PreferenceWarn warn, std::filesystem::path path,
                                             std::unique_ptr<SqliteConnection> connection)
    : PreferenceStore(std::move(warn)), m_path(std::move(path)), m_connection(std::move(connection)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
  sqlite3_stmt* statement = m_connection->has.get();
  const StatementUse use(statement);
  BindText(statement, 1, key);
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    WarnFailure("look for \"" + std::string(key) + "\"");
  }
  return rc == SQLITE_ROW;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  sqlite3_stmt* statement = m_connection->erase.get();
  const StatementUse use(statement);
  BindText(statement, 1, key);
  if (!RunChange(statement)) {
    WarnFailure("delete \"" + std::string(key) + "\"");
  }
}

void SqlitePreferenceStore::DeleteAll() {
  sqlite3_stmt* statement = m_connection->eraseAll.get();
  const StatementUse use(statement);
  if (!RunChange(statement)) {
    WarnFailure("delete every key");
  }
}

void SqlitePreferenceStore::Save() {
  if (!m_connection->writeAheadLog) {
    return;  // synchronous FULL has already put every committed write on the disk
  }
  int logFrames = 0;
  int copiedFrames = 0;
  const int rc = sqlite3_wal_checkpoint_v2(m_connection->db.get(), "main", SQLITE_CHECKPOINT_FULL, &logFrames,
                                           &copiedFrames);
  if (rc != SQLITE_OK) {
    Warn("Preferences: could not save store " + Quoted(m_path) + " to the disk (" +
         OneLine(sqlite3_errmsg(m_connection->db.get())) +
         "); writes so far survive a crash of the game, perhaps not a power cut");
  }
}

std::optional<PreferenceValue> SqlitePreferenceStore::ReadValue(std::string_view key) const {
  sqlite3_stmt* statement = m_connection->read.get();
  const StatementUse use(statement);
  BindText(statement, 1, key);
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) {
    return std::nullopt;
  }
  if (rc != SQLITE_ROW) {
    WarnFailure("read \"" + std::string(key) + "\"");
    return std::nullopt;
  }
  std::optional<PreferenceValue> value = DecodeRow(statement);
  if (!value) {
    Warn("Preferences: \"" + std::string(key) + "\" in store " + Quoted(m_path) +
         " holds a malformed value; reading the default instead");
  }
  return value;
}

void SqlitePreferenceStore::WriteValue(std::string_view key, const PreferenceValue& value) {
  sqlite3_stmt* statement = m_connection->write.get();
  const StatementUse use(statement);
  BindText(statement, 1, key);
  BindText(statement, 2, kTypeTags[value.index()]);
  BindValue(statement, 3, value);
  if (!RunChange(statement)) {
    WarnFailure("write \"" + std::string(key) + "\"; the value is not kept");
  }
}

void SqlitePreferenceStore::WarnFailure(const std::string& action) const {
  Warn("Preferences: could not " + action + " in store " + Quoted(m_path) + " (" +
       OneLine(sqlite3_errmsg(m_connection->db.get())) + ")");
}

}  // namespace engine
