#include "platform/store/SqlitePrefStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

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

// The steps that bring an older file to the current format: step N takes version N-1 to N. The
// files written before the format had a number (version 0) differ only in that number.
constexpr std::array<const char*, SqlitePrefStore::kFormatVersion> kUpgradeSteps = {
    "", // 1: the version is written
};

} // namespace

void SqlitePrefStore::CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePrefStore::FinalizeStmt::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

SqlitePrefStore::SqlitePrefStore(std::filesystem::path file, ExpectedKind expected)
    : file_(std::move(file)), expected_(std::move(expected)) {
    health_.file = file_.string();
    cache_ = connect();
}

SqlitePrefStore::~SqlitePrefStore() {
    // A file deleted in the last second of play is written once more before the end.
    service();
    checkpoint();
    disconnect();
}

void SqlitePrefStore::checkPath() const {
    std::error_code ec;
    const fs::file_status status = fs::status(file_, ec);
    if (fs::is_directory(status)) fail("the path is a folder, not a file");
    if (fs::exists(status) && !fs::is_regular_file(status)) fail("the path is not a regular file");
    if (const fs::path folder = file_.parent_path(); !folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) fail("cannot create its folder " + folder.string() + ": " + ec.message());
    }
}

MemoryPrefStore SqlitePrefStore::connect() {
    checkPath();
    const auto sidecarsBefore = existingSidecars(file_);
    try {
        open();
        validate();
        MemoryPrefStore rows = load();
        configure();
        rememberTheOpenedFile();
        // Validated: from now on closing folds the journal into the file as usual.
        sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return rows;
    } catch (...) {
        upsert_.reset();
        clear_.reset();
        db_.reset();
        removeNewSidecars(file_, sidecarsBefore);
        throw;
    }
}

void SqlitePrefStore::disconnect() {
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
    if (!exec("PRAGMA locking_mode = EXCLUSIVE")) fail(sqliteMessage());
}

// Only reads: whatever is refused here is left exactly as it was.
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

    Stmt version = prepare("PRAGMA user_version");
    if (sqlite3_step(version.get()) != SQLITE_ROW) fail(sqliteMessage());
    version_ = sqlite3_column_int(version.get(), 0);
    version.reset();
    if (version_ > kFormatVersion || version_ < 0)
        fail("it was written by a newer version of the game (store format " + std::to_string(version_) +
             "; this game reads formats up to " + std::to_string(kFormatVersion) + ")");

    std::vector<std::string> tables;
    Stmt list = prepare("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
    while ((rc = sqlite3_step(list.get())) == SQLITE_ROW) tables.emplace_back(columnText(list.get(), 0));
    if (rc != SQLITE_DONE) fail(sqliteMessage());
    list.reset();
    hasTable_ = !tables.empty();
    if (hasTable_) {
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
    if (!exec("BEGIN IMMEDIATE")) {
        if ((sqlite3_errcode(db_.get()) & 0xff) == SQLITE_READONLY)
            fail("the file or its journal is read-only (" + std::string(sqlite3_errmsg(db_.get())) + ")");
        fail(sqliteMessage());
    }
    exec("ROLLBACK");
}

MemoryPrefStore SqlitePrefStore::load() {
    MemoryPrefStore loaded;
    if (!hasTable_) return loaded;
    Stmt rows = prepare("SELECT key, kind, value FROM prefs");
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::string_view key = columnText(rows.get(), 0);
        const std::string_view kind = columnText(rows.get(), 1);
        const int type = sqlite3_column_type(rows.get(), 2);
        const auto bad = [&] { fail("the row '" + std::string(key) + "' holds an unreadable " + std::string(kind) + " value"); };
        Kind found;
        if (kind == kInt) {
            const sqlite3_int64 v = sqlite3_column_int64(rows.get(), 2);
            if (type != SQLITE_INTEGER || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) bad();
            loaded.setInt(key, static_cast<int>(v));
            found = Kind::Int;
        } else if (kind == kFloat) {
            if (type == SQLITE_FLOAT) {
                loaded.setFloat(key, static_cast<float>(sqlite3_column_double(rows.get(), 2)));
            } else if (type == SQLITE_INTEGER) {
                const sqlite3_int64 bits = sqlite3_column_int64(rows.get(), 2);
                if (bits < 0 || bits > std::numeric_limits<std::uint32_t>::max()) bad();
                loaded.setFloat(key, std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
            } else {
                bad();
            }
            found = Kind::Float;
        } else if (kind == kString) {
            if (type != SQLITE_TEXT) bad();
            loaded.setString(key, columnText(rows.get(), 2));
            found = Kind::String;
        } else {
            fail("the row '" + std::string(key) + "' has the unknown kind '" + std::string(kind) + "'");
        }
        if (expected_) {
            if (const std::optional<Kind> want = expected_(key); want && *want != found)
                fail("the key '" + std::string(key) + "' holds a value of kind " + std::string(kindName(found)) +
                     "; the game expects kind " + std::string(kindName(*want)));
        }
    }
    if (rc != SQLITE_DONE) fail(sqliteMessage());
    return loaded;
}

void SqlitePrefStore::configure() {
    Stmt mode = prepare("PRAGMA journal_mode = WAL");
    if (sqlite3_step(mode.get()) != SQLITE_ROW) fail(sqliteMessage());
    if (columnText(mode.get(), 0) != "wal") fail("cannot switch the journal to WAL mode");
    mode.reset();

    // In WAL mode NORMAL still makes each commit survive a crash of the process; only a power cut
    // can lose the last commits, never corrupt the file.
    if (!exec("PRAGMA synchronous = NORMAL")) fail(sqliteMessage());
    // A checkpoint costs far more than a write: keep them out of play.
    sqlite3_wal_autocheckpoint(db_.get(), 0);

    // A new file gets the table and the current format at once; an older one runs the steps from
    // its version on. Either way in one transaction: a failure leaves the old format readable.
    if (!hasTable_ || version_ < kFormatVersion) {
        const auto undo = [&] {
            const std::string why = sqliteMessage();
            exec("ROLLBACK");
            fail((hasTable_ ? "cannot upgrade it from store format " + std::to_string(version_) + ": "
                            : std::string("cannot create the table: ")) + why);
        };
        if (!exec("BEGIN IMMEDIATE")) undo();
        if (!hasTable_) {
            if (!exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID"))
                undo();
        } else {
            for (int step = version_ + 1; step <= kFormatVersion; ++step)
                if (!exec(kUpgradeSteps[static_cast<std::size_t>(step - 1)])) undo();
        }
        const std::string setVersion = "PRAGMA user_version = " + std::to_string(kFormatVersion);
        if (!exec(setVersion.c_str()) || !exec("COMMIT")) undo();
        hasTable_ = true;
        version_ = kFormatVersion;
    }

    upsert_ = prepare(
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    clear_ = prepare("DELETE FROM prefs");
}

void SqlitePrefStore::setInt(std::string_view key, int value) {
    cache_.setInt(key, value);
    persist(key);
}

void SqlitePrefStore::setFloat(std::string_view key, float value) {
    cache_.setFloat(key, value);
    persist(key);
}

void SqlitePrefStore::setString(std::string_view key, std::string_view value) {
    cache_.setString(key, value);
    persist(key);
}

// Binds the key, its kind and its value as memory holds it; false for a key memory lacks.
bool SqlitePrefStore::bindValue(std::string_view key) {
    const MemoryPrefStore::Value* value = cache_.find(key);
    if (!value) return false;
    sqlite3_stmt* stmt = upsert_.get();
    sqlite3_bind_text(stmt, 1, textOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
    std::string_view kind;
    if (const int* i = std::get_if<int>(value)) {
        sqlite3_bind_int(stmt, 3, *i);
        kind = kInt;
    } else if (const float* f = std::get_if<float>(value)) {
        // A REAL holds every float exactly, except NaN, which SQLite turns into NULL: a NaN keeps
        // its bit pattern as an integer instead.
        if (std::isnan(*f))
            sqlite3_bind_int64(stmt, 3, std::bit_cast<std::uint32_t>(*f));
        else
            sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
        kind = kFloat;
    } else {
        const std::string& s = std::get<std::string>(*value);
        sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        kind = kString;
    }
    sqlite3_bind_text(stmt, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_STATIC);
    return true;
}

void SqlitePrefStore::persist(std::string_view key) {
    if (!db_) {
        // No usable file at the path: service() tries again once a second, not every write.
        pending_.emplace(key);
        health_.pending = pending_.size();
        return;
    }
    if (!pending_.empty() || pendingClear_) {
        pending_.emplace(key);
        flush("cannot write the key '" + std::string(key) + "'");
        return;
    }
    bindValue(key);
    const bool written = sqlite3_step(upsert_.get()) == SQLITE_DONE;
    // The bound texts point into memory that may change: drop them now.
    sqlite3_reset(upsert_.get());
    sqlite3_clear_bindings(upsert_.get());
    if (!written) {
        pending_.emplace(key);
        fault("cannot write the key '" + std::string(key) + "' in " + file_.string() + ": " + sqliteMessage(), false);
    }
}

void SqlitePrefStore::deleteAll() {
    cache_.deleteAll();
    pending_.clear();
    pendingClear_ = true;
    flush("cannot delete every key");
}

bool SqlitePrefStore::flush(std::string_view what) {
    if (!db_) return false; // service() makes the file again
    if (pending_.empty() && !pendingClear_) return true;

    const auto failed = [&] {
        const std::string why = sqliteMessage();
        exec("ROLLBACK");
        fault(std::string(what) + " in " + file_.string() + ": " + why, false);
        return false;
    };
    if (!exec("BEGIN IMMEDIATE")) return failed();
    if (pendingClear_) {
        const bool cleared = sqlite3_step(clear_.get()) == SQLITE_DONE;
        sqlite3_reset(clear_.get());
        if (!cleared) return failed();
    }
    for (const std::string& key : pending_) {
        if (!bindValue(key)) continue;
        const bool written = sqlite3_step(upsert_.get()) == SQLITE_DONE;
        sqlite3_reset(upsert_.get());
        sqlite3_clear_bindings(upsert_.get());
        if (!written) return failed();
    }
    if (!exec("COMMIT")) return failed();
    pending_.clear();
    pendingClear_ = false;
    recovered();
    return true;
}

void SqlitePrefStore::service() {
    if (db_ && !stillTheOpenedFile()) {
        // Whatever was written since the file went away is in memory too: drop the old file and
        // write everything at the path again.
        fault("the file " + file_.string() + " was deleted or replaced while the game ran", true);
        checkpoint();
        disconnect();
        // SQLite keeps the journal of a file that is no longer at its path. It is this store's (the
        // store held it open alone) and must not be read as the journal of what is there now.
        std::error_code ec;
        fs::remove(fs::path(file_.string() + "-wal"), ec);
    }
    if (!db_) {
        try {
            (void)connect();
        } catch (const StoreError& e) {
            fault("the file " + file_.string() + " cannot be used (" + e.reason() + "); the values are kept in memory",
                  false);
            return;
        }
        pendingClear_ = true;
        pending_.clear();
        for (const auto& [key, value] : cache_.snapshot()) pending_.insert(key);
    }
    if (!pending_.empty() || pendingClear_) flush("cannot write the waiting keys");
}

void SqlitePrefStore::rememberTheOpenedFile() {
    struct stat st {};
    if (::stat(file_.c_str(), &st) == 0) {
        device_ = st.st_dev;
        inode_ = st.st_ino;
    }
}

bool SqlitePrefStore::stillTheOpenedFile() const {
    struct stat st {};
    return ::stat(file_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_;
}

void SqlitePrefStore::fault(std::string reason, bool replaced) {
    if (!health_.failing || replaced) {
        ++health_.faults;
        health_.replaced = replaced;
    }
    health_.failing = true;
    health_.pending = pending_.size() + (pendingClear_ ? 1 : 0);
    health_.reason = reason;
    lastError_ = std::move(reason);
}

void SqlitePrefStore::recovered() {
    health_.failing = false;
    health_.pending = 0;
}

void SqlitePrefStore::checkpoint() {
    if (!db_) return;
    // TRUNCATE also empties the journal file, so it does not keep the size of the busiest day. A
    // failure loses nothing: the journal still holds every write.
    if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
        lastError_ = "cannot fold the journal in " + file_.string() + ": " + sqliteMessage();
}

bool SqlitePrefStore::exec(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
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
