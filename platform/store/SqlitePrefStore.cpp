#include "platform/store/SqlitePrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "platform/store/StoreError.h"

namespace bl {
namespace {

namespace fs = std::filesystem;

// Each row names its type: a key holds one value, and the type decides what each getter returns.
constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";

// The files SQLite may add beside the store. Those that were there before the open belong to
// someone else's state (a crashed session's journal) and are never removed.
constexpr std::array<const char*, 3> kSidecars = {"-wal", "-shm", "-journal"};

std::array<bool, kSidecars.size()> existingSidecars(const fs::path& file) {
    std::array<bool, kSidecars.size()> found{};
    for (std::size_t i = 0; i < kSidecars.size(); ++i) {
        std::error_code ec;
        found[i] = fs::exists(fs::path(file.string() + kSidecars[i]), ec);
    }
    return found;
}

void removeNewSidecars(const fs::path& file, const std::array<bool, kSidecars.size()>& before) {
    for (std::size_t i = 0; i < kSidecars.size(); ++i) {
        if (before[i]) continue;
        std::error_code ec;
        fs::remove(fs::path(file.string() + kSidecars[i]), ec);
    }
}

// SQLite binds a null pointer as NULL, so an empty view that points nowhere becomes "".
const char* textOf(std::string_view s) { return s.data() ? s.data() : ""; }

std::string_view columnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col))) : std::string_view();
}

// quick_check reports many lines under a "*** in database main ***" heading; the first finding is
// enough for a one-line message.
std::string firstFinding(std::string_view report) {
    while (!report.empty()) {
        const std::size_t end = std::min(report.find('\n'), report.size());
        const std::string_view line = report.substr(0, end);
        report.remove_prefix(std::min(end + 1, report.size()));
        if (line.empty() || line.starts_with("***")) continue;
        constexpr std::size_t kLongest = 160;
        return line.size() > kLongest ? std::string(line.substr(0, kLongest)) + "..." : std::string(line);
    }
    return "quick_check failed";
}

} // namespace

void SqlitePrefStore::CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePrefStore::FinalizeStmt::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

SqlitePrefStore::SqlitePrefStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    const fs::file_status status = fs::status(file_, ec);
    if (fs::is_directory(status)) fail("the path is a folder, not a file");
    if (fs::exists(status) && !fs::is_regular_file(status)) fail("the path is not a regular file");
    if (const fs::path folder = file_.parent_path(); !folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) fail("cannot create its folder " + folder.string() + ": " + ec.message());
    }

    const auto sidecarsBefore = existingSidecars(file_);
    try {
        open();
        validate();
        configure();
        load();
        // Validated: from now on closing folds the journal into the file as usual.
        sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    } catch (...) {
        upsert_.reset();
        clear_.reset();
        db_.reset();
        removeNewSidecars(file_, sidecarsBefore);
        throw;
    }
}

SqlitePrefStore::~SqlitePrefStore() {
    checkpoint();
    upsert_.reset();
    clear_.reset();
    db_.reset();
}

void SqlitePrefStore::open() {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) fail(raw ? sqliteMessage() : std::string("out of memory"));
    // Until the file is known to be ours, closing must not fold a journal into it.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db_.get(), 250);
    // Exclusive before the first read: the journal's index then lives in this process's memory, so
    // no -shm file is made or rewritten, and a second program cannot open the store behind the back
    // of this one's cache.
    if (sqlite3_exec(db_.get(), "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(sqliteMessage());
}

void SqlitePrefStore::validate() {
    if (sqlite3_db_readonly(db_.get(), "main") == 1) fail("the file is read-only");

    // The first read also catches a file that is not a database or whose header promises more
    // pages than the file holds (a store cut short).
    Stmt check = prepare("PRAGMA quick_check");
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) fail(sqliteMessage());
    if (const std::string_view verdict = columnText(check.get(), 0); verdict != "ok")
        fail("the database is damaged (" + firstFinding(verdict) + ")");
    check.reset();

    std::vector<std::string> tables;
    Stmt list = prepare("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
    while ((rc = sqlite3_step(list.get())) == SQLITE_ROW) tables.emplace_back(columnText(list.get(), 0));
    if (rc != SQLITE_DONE) fail(sqliteMessage());
    list.reset();
    if (!tables.empty()) {
        if (std::find(tables.begin(), tables.end(), "prefs") == tables.end()) {
            std::string names;
            for (const auto& t : tables) names += (names.empty() ? "" : ", ") + t;
            fail("the database is not a preference store (it holds tables " + names + ")");
        }
        std::vector<std::string> columns;
        Stmt info = prepare("SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
        while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) columns.emplace_back(columnText(info.get(), 0));
        if (rc != SQLITE_DONE) fail(sqliteMessage());
        if (columns != std::vector<std::string>{"key", "kind", "value"})
            fail("the table prefs does not have the columns key, kind, value");
    }

    // Taking the write lock writes nothing, but refuses a store that SQLite could only read, such
    // as one whose journal from a crashed session cannot be written.
    if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        if ((sqlite3_errcode(db_.get()) & 0xff) == SQLITE_READONLY)
            fail("the file or its journal is read-only (" + std::string(sqlite3_errmsg(db_.get())) + ")");
        fail(sqliteMessage());
    }
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqlitePrefStore::configure() {
    Stmt mode = prepare("PRAGMA journal_mode = WAL");
    if (sqlite3_step(mode.get()) != SQLITE_ROW) fail(sqliteMessage());
    if (columnText(mode.get(), 0) != "wal") fail("cannot switch the journal to WAL mode");
    mode.reset();

    // In WAL mode NORMAL still makes each commit survive a crash of the process; only a power cut
    // can lose the last commits, never corrupt the file.
    if (sqlite3_exec(db_.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(sqliteMessage());
    // A checkpoint costs far more than a write: keep them out of play.
    sqlite3_wal_autocheckpoint(db_.get(), 0);
    if (sqlite3_exec(db_.get(),
                     "CREATE TABLE IF NOT EXISTS prefs ("
                     "key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(sqliteMessage());

    upsert_ = prepare(
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    clear_ = prepare("DELETE FROM prefs");
}

void SqlitePrefStore::load() {
    Stmt rows = prepare("SELECT key, kind, value FROM prefs");
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::string_view key = columnText(rows.get(), 0);
        const std::string_view kind = columnText(rows.get(), 1);
        const int type = sqlite3_column_type(rows.get(), 2);
        const auto bad = [&] { fail("the row '" + std::string(key) + "' holds an unreadable " + std::string(kind) + " value"); };
        if (kind == kInt) {
            const sqlite3_int64 v = sqlite3_column_int64(rows.get(), 2);
            if (type != SQLITE_INTEGER || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) bad();
            cache_.setInt(key, static_cast<int>(v));
        } else if (kind == kFloat) {
            if (type == SQLITE_FLOAT) {
                cache_.setFloat(key, static_cast<float>(sqlite3_column_double(rows.get(), 2)));
            } else if (type == SQLITE_INTEGER) {
                const sqlite3_int64 bits = sqlite3_column_int64(rows.get(), 2);
                if (bits < 0 || bits > std::numeric_limits<std::uint32_t>::max()) bad();
                cache_.setFloat(key, std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
            } else {
                bad();
            }
        } else if (kind == kString) {
            if (type != SQLITE_TEXT) bad();
            cache_.setString(key, columnText(rows.get(), 2));
        } else {
            fail("the row '" + std::string(key) + "' has the unknown kind '" + std::string(kind) + "'");
        }
    }
    if (rc != SQLITE_DONE) fail(sqliteMessage());
}

void SqlitePrefStore::setInt(std::string_view key, int value) {
    cache_.setInt(key, value);
    sqlite3_bind_int(upsert_.get(), 3, value);
    writeRow(key, kInt);
}

void SqlitePrefStore::setFloat(std::string_view key, float value) {
    cache_.setFloat(key, value);
    // A REAL holds every float exactly, except NaN, which SQLite turns into NULL: a NaN keeps its
    // bit pattern as an integer instead.
    if (std::isnan(value))
        sqlite3_bind_int64(upsert_.get(), 3, std::bit_cast<std::uint32_t>(value));
    else
        sqlite3_bind_double(upsert_.get(), 3, static_cast<double>(value));
    writeRow(key, kFloat);
}

void SqlitePrefStore::setString(std::string_view key, std::string_view value) {
    cache_.setString(key, value);
    sqlite3_bind_text(upsert_.get(), 3, textOf(value), static_cast<int>(value.size()), SQLITE_STATIC);
    writeRow(key, kString);
}

void SqlitePrefStore::writeRow(std::string_view key, std::string_view kind) {
    sqlite3_stmt* stmt = upsert_.get();
    sqlite3_bind_text(stmt, 1, textOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(stmt, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_STATIC);
    if (sqlite3_step(stmt) != SQLITE_DONE) recordFailure("cannot write the key '" + std::string(key) + "'");
    sqlite3_reset(stmt);
    // The bound texts point into the caller's memory: drop them now.
    sqlite3_clear_bindings(stmt);
}

void SqlitePrefStore::deleteAll() {
    cache_.deleteAll();
    if (sqlite3_step(clear_.get()) != SQLITE_DONE) recordFailure("cannot delete every key");
    sqlite3_reset(clear_.get());
}

void SqlitePrefStore::checkpoint() {
    if (!db_) return;
    // TRUNCATE also empties the journal file, so it does not keep the size of the busiest day.
    if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
        recordFailure("cannot fold the journal");
}

void SqlitePrefStore::recordFailure(std::string_view what) {
    lastError_ = std::string(what) + " in " + file_.string() + ": " + sqliteMessage();
}

SqlitePrefStore::Stmt SqlitePrefStore::prepare(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Stmt stmt(raw);
    if (rc != SQLITE_OK) fail(sqliteMessage());
    return stmt;
}

std::string SqlitePrefStore::sqliteMessage() const {
    if (!db_) return "no database";
    if (sqlite3_errcode(db_.get()) == SQLITE_BUSY) return "the store is in use by another program (database is locked)";
    return sqlite3_errmsg(db_.get());
}

void SqlitePrefStore::fail(const std::string& reason) const { throw StoreError(file_, reason); }

} // namespace bl
