#pragma once
#include <filesystem>
#include <memory>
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
// belongs to something else or cannot be written throws StoreError and is left untouched.
class SqlitePrefStore final : public PrefStore {
public:
    explicit SqlitePrefStore(std::filesystem::path file);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    int getInt(std::string_view key) const override { return cache_.getInt(key); }
    float getFloat(std::string_view key) const override { return cache_.getFloat(key); }
    std::string getString(std::string_view key) const override { return cache_.getString(key); }
    bool hasKey(std::string_view key) const override { return cache_.hasKey(key); }
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteAll() override;
    void checkpoint() override;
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

    void open();
    void validate();
    void configure();
    void load();
    Stmt prepare(const char* sql) const;
    [[noreturn]] void fail(const std::string& reason) const;
    std::string sqliteMessage() const;
    // Runs the bound upsert; a failure is recorded, never thrown.
    void writeRow(std::string_view key, std::string_view kind);
    void recordFailure(std::string_view what);

    std::filesystem::path file_;
    MemoryPrefStore cache_;
    std::string lastError_;
    Db db_;
    Stmt upsert_;
    Stmt clear_;
};

} // namespace bl
