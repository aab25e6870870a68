#pragma once
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/MemoryPrefStore.h"
#include "platform/store/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bl {

// The store in an SQLite file. Every row is loaded at open and reads are served from memory; every
// write goes through at once as one autocommitted statement in WAL mode, so it survives a crash of
// the process as soon as the call returns. The journal is folded into the main file only by
// checkpoint() and on close, never automatically in the middle of play.
//
// Opening validates the file before anything is written: a file that is not a database, is damaged,
// belongs to something else, was written by a newer format, holds a known key of the wrong kind or
// cannot be written throws StoreError and is left untouched. An older format is upgraded in place.
//
// A write that fails keeps its value in memory and marks the store failing (health()); every later
// write and every service() tries again to write all that is waiting, in one transaction. A file
// that was deleted or replaced while open is noticed by service() and written afresh from memory.
class SqlitePrefStore final : public PrefStore {
public:
    // The kind a caller expects of a key it knows; none for a key it does not know.
    using ExpectedKind = std::function<std::optional<Kind>(std::string_view key)>;

    // The format this build writes, kept in the file's user_version.
    static constexpr int kFormatVersion = 1;

    explicit SqlitePrefStore(std::filesystem::path file, ExpectedKind expected = {});
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    int getInt(std::string_view key) const override { return cache_.getInt(key); }
    float getFloat(std::string_view key) const override { return cache_.getFloat(key); }
    std::string getString(std::string_view key) const override { return cache_.getString(key); }
    bool hasKey(std::string_view key) const override { return cache_.hasKey(key); }
    std::optional<Kind> kindOf(std::string_view key) const override { return cache_.kindOf(key); }
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteAll() override;
    void checkpoint() override;
    void service() override;
    std::vector<std::pair<std::string, std::string>> snapshot() const override { return cache_.snapshot(); }

    std::string lastError() const override { return lastError_; }
    void clearError() override { lastError_.clear(); }

    const std::filesystem::path& file() const { return file_; }

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStmt {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Db = std::unique_ptr<sqlite3, CloseDb>;
    using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

    // Opens, checks and loads the file, and only then switches its journal and upgrades it; gives
    // the rows it held. Throws StoreError, leaving the file as it was.
    MemoryPrefStore connect();
    void checkPath() const;
    void open();
    void validate();
    MemoryPrefStore load();
    void configure();
    void disconnect();
    Stmt prepare(const char* sql) const;
    [[noreturn]] void fail(const std::string& reason) const;
    std::string sqliteMessage() const;
    bool exec(const char* sql);

    // Writes one key from memory; on failure the key waits for the next attempt.
    void persist(std::string_view key);
    bool bindValue(std::string_view key);
    // Writes everything waiting in one transaction; true when nothing is waiting any more.
    bool flush(std::string_view what);
    bool stillTheOpenedFile() const;
    void rememberTheOpenedFile();
    void fault(std::string reason, bool replaced);
    void recovered();

    std::filesystem::path file_;
    ExpectedKind expected_;
    MemoryPrefStore cache_;
    std::string lastError_;
    Db db_;
    Stmt upsert_;
    Stmt clear_;
    bool hasTable_ = false;
    int version_ = 0;
    // What memory holds and the file does not: keys to write, and a delete-all to do first.
    std::set<std::string, std::less<>> pending_;
    bool pendingClear_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

} // namespace bl
