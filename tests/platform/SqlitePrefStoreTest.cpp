// The file store's own duties: where the file goes, the journal, durability across a killed
// process, failed writes during play, and refusing bad files without touching them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/SqlitePrefStore.h"
#include "platform/store/StoreError.h"
#include "tests/platform/StoreTestFolder.h"

namespace bl {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

std::uintmax_t sizeOf(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return ec ? 0 : size;
}

fs::path sidecar(const fs::path& file, const char* suffix) { return fs::path(file.string() + suffix); }

void writeFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A store with enough keys to span many pages, closed cleanly so everything is in the main file.
void makeStore(const fs::path& file, int keys) {
    SqlitePrefStore store(file);
    for (int i = 0; i < keys; ++i) store.setString("customer." + std::to_string(i) + ".name", "Customer number " + std::to_string(i));
}

// Runs SQL on a database through SQLite directly, as another program would have left it.
void makeForeignDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The kinds a game would hand the store for the keys it knows.
std::optional<PrefStore::Kind> testKinds(std::string_view key) {
    if (key == "money") return PrefStore::Kind::Float;
    if (key == "day") return PrefStore::Kind::Int;
    return std::nullopt;
}

// Opening `file` throws StoreError naming it in one line with `reason`, and the folder holds exactly
// the same files with the same bytes afterwards: nothing rewritten, no journal left behind.
void expectRefusedAndUntouched(const test::StoreTestFolder& folder, const fs::path& file, const std::string& reason) {
    const auto before = folder.contents();
    try {
        SqlitePrefStore store(file, testKinds);
        ADD_FAILURE() << "opened " << file;
    } catch (const StoreError& e) {
        const std::string what = e.what();
        EXPECT_THAT(what, HasSubstr("cannot open the game's store " + file.string() + ": "));
        EXPECT_THAT(what, HasSubstr(reason));
        EXPECT_THAT(what, Not(HasSubstr("\n")));
        EXPECT_EQ(e.file(), file);
    }
    EXPECT_EQ(test::StoreTestFolder::changes(before, folder.contents()), "");
}

// Runs `write` on the store in a child process that is killed the moment it returns: no destructor,
// no checkpoint, no exit handlers. Returns false when the child did not die that way.
bool writeThenGetKilled(const fs::path& file, const std::function<void(SqlitePrefStore&)>& write) {
    const pid_t child = fork();
    if (child == -1) return false;
    if (child == 0) {
        try {
            SqlitePrefStore store(file);
            write(store);
            raise(SIGKILL);
        } catch (...) {
        }
        _exit(3);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(SqlitePrefStore, CreatesMissingFoldersAndTheFile) {
    test::StoreTestFolder folder;
    const fs::path file = folder.path() / "share" / "game" / "prefs.db";
    {
        SqlitePrefStore store(file);
        store.setInt("day", 4);
    }
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(SqlitePrefStore(file).getInt("day"), 4);
}

TEST(SqlitePrefStore, AnEmptyFileIsANewStore) {
    test::StoreTestFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    writeFile(file, "");
    {
        SqlitePrefStore store(file);
        EXPECT_TRUE(store.snapshot().empty());
        store.setString("cafe", "Byte");
    }
    EXPECT_EQ(readFile(file).substr(0, 16), std::string("SQLite format 3\0", 16));
    EXPECT_EQ(SqlitePrefStore(file).getString("cafe"), "Byte");
}

// Writes only append to the journal, well past the size at which SQLite would fold it by itself;
// checkpoint() folds it and empties it, and closing leaves no journal behind.
TEST(SqlitePrefStore, OnlyCheckpointAndCloseFoldTheJournal) {
    test::StoreTestFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    const fs::path wal = sidecar(file, "-wal");
    {
        SqlitePrefStore store(file);
        store.checkpoint();
        const auto mainSize = sizeOf(file);
        std::uintmax_t walSize = 0;
        for (int i = 0; i < 1500; ++i) {
            store.setInt("tick", i);
            const auto now = sizeOf(wal);
            ASSERT_GT(now, walSize) << "the journal did not grow with write " << i;
            walSize = now;
        }
        EXPECT_EQ(sizeOf(file), mainSize);
        store.checkpoint();
        EXPECT_TRUE(store.lastError().empty()) << store.lastError();
        EXPECT_EQ(sizeOf(wal), 0u);
        store.setInt("tick", -1);
    }
    EXPECT_FALSE(fs::exists(wal));
    EXPECT_EQ(SqlitePrefStore(file).getInt("tick"), -1);
}

TEST(SqlitePrefStore, AWriteSurvivesTheProcessBeingKilledRightAfterIt) {
    test::StoreTestFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    makeStore(file, 1);

    ASSERT_TRUE(writeThenGetKilled(file, [](SqlitePrefStore& store) { store.setFloat("money", 12345.5f); }));
    EXPECT_GT(sizeOf(sidecar(file, "-wal")), 0u) << "the child's write should be only in the journal";

    SqlitePrefStore store(file);
    EXPECT_EQ(store.getFloat("money"), 12345.5f);
    EXPECT_TRUE(store.hasKey("customer.0.name"));
}

// Caps the size of any file this process writes, so the next write fails as on a full disk.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN); // a failed write() instead of a signal
        rlimit cap = saved_;
        cap.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &cap);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(SqlitePrefStore, AFailedWriteKeepsTheValueInMemoryAndTheNextWriteLandsIt) {
    test::StoreTestFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    {
        SqlitePrefStore store(file);
        store.setInt("before", 1);
        ASSERT_EQ(store.lastError(), "");
        ASSERT_FALSE(store.health().failing);
        {
            FileSizeCap cap(1);
            EXPECT_NO_THROW(store.setInt("money", 500));
            EXPECT_NO_THROW(store.service());
            EXPECT_NO_THROW(store.setString("cafe", "Byte"));
        }
        EXPECT_EQ(store.getInt("money"), 500);
        EXPECT_EQ(store.getString("cafe"), "Byte");
        const std::string error = store.lastError();
        EXPECT_THAT(error, HasSubstr(file.string()));
        EXPECT_THAT(error, HasSubstr("'cafe'"));
        EXPECT_THAT(error, Not(HasSubstr("\n")));
        EXPECT_TRUE(store.health().failing);
        EXPECT_EQ(store.health().faults, 1u) << "one fault that lasted, not one per write";
        EXPECT_EQ(store.health().pending, 2u);
        EXPECT_EQ(store.health().file, file.string());
        EXPECT_THAT(store.health().reason, HasSubstr(file.string()));

        // The disk has room again: the next write lands what was waiting with it. The last error
        // stays reported until someone has dealt with it.
        store.setInt("after", 2);
        EXPECT_FALSE(store.health().failing) << store.health().reason;
        EXPECT_EQ(store.health().pending, 0u);
        EXPECT_EQ(store.health().faults, 1u);
        EXPECT_EQ(store.lastError(), error);
        store.clearError();
        EXPECT_EQ(store.lastError(), "");
    }
    SqlitePrefStore reopened(file);
    EXPECT_EQ(reopened.getInt("before"), 1);
    EXPECT_EQ(reopened.getInt("after"), 2);
    EXPECT_EQ(reopened.getInt("money"), 500);
    EXPECT_EQ(reopened.getString("cafe"), "Byte");
}

// With nothing else written, service() lands the waiting values, and a delete-all that failed is
// done before them: a key from before it does not come back.
TEST(SqlitePrefStore, ServiceLandsAFailedDeleteAllAndTheWritesAfterIt) {
    test::StoreTestFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    {
        SqlitePrefStore store(file);
        store.setInt("old", 1);
        {
            FileSizeCap cap(1);
            store.deleteAll();
            store.setFloat("money", 60000.0f);
            ASSERT_TRUE(store.health().failing);
        }
        store.service();
        EXPECT_FALSE(store.health().failing) << store.health().reason;
    }
    SqlitePrefStore reopened(file);
    EXPECT_FALSE(reopened.hasKey("old"));
    EXPECT_EQ(reopened.getFloat("money"), 60000.0f);
}

// The format version in the file's header, read as another program would.
int userVersion(const fs::path& file) {
    sqlite3* db = nullptr;
    int version = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            version = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return version;
}

TEST(SqlitePrefStore, ANewFileGetsTheCurrentFormatVersion) {
    test::StoreTestFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    SqlitePrefStore(file).setInt("day", 1);
    EXPECT_EQ(userVersion(file), SqlitePrefStore::kFormatVersion);
}

// What the builds before the format version wrote: the same table, version 0.
TEST(SqlitePrefStore, AFileOfFormatZeroIsUpgradedInPlaceKeepingEveryValue) {
    test::StoreTestFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    makeForeignDatabase(file,
                        "PRAGMA journal_mode = WAL;"
                        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;"
                        "INSERT INTO prefs VALUES ('money', 'float', 1234.5), ('gamestart', 'int', 20),"
                        " ('cafename', 'string', 'Byte');");
    ASSERT_EQ(userVersion(file), 0);
    {
        SqlitePrefStore store(file);
        EXPECT_EQ(store.getFloat("money"), 1234.5f);
        EXPECT_EQ(store.getInt("gamestart"), 20);
        EXPECT_EQ(store.getString("cafename"), "Byte");
    }
    EXPECT_EQ(userVersion(file), SqlitePrefStore::kFormatVersion);
    EXPECT_EQ(SqlitePrefStore(file).getFloat("money"), 1234.5f);
}

// The store held only in memory: every value written during a test, to compare with a reopened file.
using Expected = std::map<std::string, std::string>;

void expectHolds(const fs::path& file, const Expected& expected) {
    SqlitePrefStore store(file);
    const auto rows = store.snapshot();
    EXPECT_EQ(Expected(rows.begin(), rows.end()), expected);
}

// The file goes away or is swapped while the store is open. Each row says what is at the path then.
struct SwappedFile {
    const char* name;
    std::function<void(const fs::path& file)> swap;
    bool rewritten; // the store writes itself there at once; otherwise it waits and leaves it alone
};

void PrintTo(const SwappedFile& s, std::ostream* os) { *os << s.name; }

class SqlitePrefStoreSwappedFile : public ::testing::TestWithParam<SwappedFile> {};

TEST_P(SqlitePrefStoreSwappedFile, IsNoticedToldAndWrittenAfreshFromMemory) {
    test::StoreTestFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    Expected expected;
    auto store = std::make_unique<SqlitePrefStore>(file);
    for (int i = 0; i < 20; ++i) {
        store->setInt("key" + std::to_string(i), i);
        expected["key" + std::to_string(i)] = std::to_string(i);
    }
    GetParam().swap(file);
    // Lands in the file that went away; only memory still has it.
    store->setString("cafe", "written after the swap");
    expected["cafe"] = "written after the swap";
    const std::string swappedIn = readFile(file);

    store->service();
    EXPECT_EQ(store->health().faults, 1u);
    EXPECT_TRUE(store->health().replaced);
    EXPECT_THAT(store->health().reason, HasSubstr(file.string()));
    if (!GetParam().rewritten) {
        EXPECT_TRUE(store->health().failing);
        EXPECT_THAT(store->health().reason, HasSubstr("values are kept in memory"));
        store->setInt("more", 7);
        expected["more"] = "7";
        EXPECT_EQ(store->getInt("more"), 7);
        store->service();
        EXPECT_EQ(readFile(file), swappedIn) << "what is at the path is not the game's: it is left alone";
        EXPECT_FALSE(fs::exists(sidecar(file, "-wal")));
        EXPECT_FALSE(fs::exists(sidecar(file, "-shm")));
        fs::remove(file);
        store->service();
    }
    EXPECT_FALSE(store->health().failing) << store->health().reason;
    store->setInt("last", 1);
    expected["last"] = "1";
    store.reset();
    expectHolds(file, expected);
}

void renameOver(const fs::path& from, const fs::path& file) { fs::rename(from, file); }

const SwappedFile kSwaps[] = {
    {"Deleted", [](const fs::path& file) { fs::remove(file); }, true},
    {"DeletedWithItsJournal",
     [](const fs::path& file) {
         fs::remove(file);
         fs::remove(sidecar(file, "-wal"));
     },
     true},
    {"ReplacedByAnotherStore",
     [](const fs::path& file) {
         const fs::path other = file.parent_path() / "other.db";
         {
             SqlitePrefStore store(other);
             store.setInt("key0", 999);
             store.setString("stranger", "from another store");
         }
         renameOver(other, file);
     },
     true},
    {"ReplacedByATextFile",
     [](const fs::path& file) {
         const fs::path other = file.parent_path() / "notes.txt";
         writeFile(other, "money=100\n");
         renameOver(other, file);
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Table, SqlitePrefStoreSwappedFile, ::testing::ValuesIn(kSwaps),
                         [](const auto& info) { return std::string(info.param.name); });

// One bad file per row; each is refused and left exactly as it was.
struct BadFile {
    const char* name;
    std::function<fs::path(const fs::path& folder)> make; // returns the path to open
    const char* reason;                                   // part of what SQLite or the store says
};

void PrintTo(const BadFile& bad, std::ostream* os) { *os << bad.name; }

class SqlitePrefStoreBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(SqlitePrefStoreBadFile, IsRefusedAndLeftUntouched) {
    test::StoreTestFolder folder;
    const fs::path file = GetParam().make(folder.path());
    expectRefusedAndUntouched(folder, file, GetParam().reason);
}

fs::path truncatedStore(const fs::path& folder) {
    const fs::path file = folder / "prefs.db";
    makeStore(file, 3000);
    const auto size = fs::file_size(file);
    EXPECT_GT(size, 20u * 4096u) << "the store should span many pages";
    fs::resize_file(file, size / 2);
    return file;
}

const BadFile kBadFiles[] = {
    {"Garbage",
     [](const fs::path& folder) {
         const fs::path file = folder / "prefs.db";
         std::string bytes;
         for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 7919) % 251);
         writeFile(file, bytes);
         return file;
     },
     "file is not a database"},
    {"TextFile",
     [](const fs::path& folder) {
         const fs::path file = folder / "prefs.db";
         writeFile(file, "money=100\nday=3\n");
         return file;
     },
     "file is not a database"},
    {"TruncatedInHalf", truncatedStore, "database disk image is malformed"},
    {"TruncatedBesideAJournalFromACrash",
     [](const fs::path& folder) {
         const fs::path file = truncatedStore(folder);
         writeFile(sidecar(file, "-wal"), std::string(5000, '\x5a'));
         writeFile(sidecar(file, "-shm"), std::string(32768, '\0'));
         return file;
     },
     "database disk image is malformed"},
    // Without a trusted page count in the header, SQLite opens the file and quick_check finds the
    // missing pages.
    {"TruncatedWithUntrustedPageCount",
     [](const fs::path& folder) {
         const fs::path file = truncatedStore(folder);
         std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(92); // "version valid for", which must match the change counter at 24
         f.write("\xff\xff\xff\xff", 4);
         return file;
     },
     "the database is damaged ("},
    {"HeaderOnly",
     [](const fs::path& folder) {
         const fs::path file = truncatedStore(folder);
         fs::resize_file(file, 100);
         return file;
     },
     "database disk image is malformed"},
    {"AFolder",
     [](const fs::path& folder) {
         fs::create_directory(folder / "prefs.db");
         return folder / "prefs.db";
     },
     "folder"},
    {"UnderARegularFile",
     [](const fs::path& folder) {
         writeFile(folder / "notes.txt", "not a folder");
         return folder / "notes.txt" / "saves" / "prefs.db";
     },
     "Not a directory"},
    {"AnotherProgramsDatabase",
     [](const fs::path& folder) {
         const fs::path file = folder / "prefs.db";
         makeForeignDatabase(file, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
         return file;
     },
     "not a preference store"},
    {"PrefsTableWithOtherColumns",
     [](const fs::path& folder) {
         const fs::path file = folder / "prefs.db";
         makeForeignDatabase(file, "CREATE TABLE prefs (name TEXT, data BLOB);");
         return file;
     },
     "columns"},
    {"ARowOfUnknownKind",
     [](const fs::path& folder) {
         const fs::path file = folder / "prefs.db";
         makeStore(file, 1);
         makeForeignDatabase(file, "INSERT INTO prefs VALUES ('odd', 'blob', x'00');");
         return file;
     },
     "unknown kind 'blob'"},
    // The rows are read before the journal is switched: a file in the old rollback journal keeps
    // its header, and no journal is left beside it.
    {"ARowOfUnknownKindInARollbackJournalFile",
     [](const fs::path& folder) {
         const fs::path file = folder / "prefs.db";
         makeForeignDatabase(file,
                             "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;"
                             "INSERT INTO prefs VALUES ('day', 'int', 3), ('odd', 'blob', x'00');");
         return file;
     },
     "unknown kind 'blob'"},
    {"AnUnreadableValueInARollbackJournalFile",
     [](const fs::path& folder) {
         const fs::path file = folder / "prefs.db";
         makeForeignDatabase(file,
                             "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;"
                             "INSERT INTO prefs VALUES ('day', 'int', 'three');");
         return file;
     },
     "the row 'day' holds an unreadable int value"},
    {"AKnownKeyOfTheWrongKind",
     [](const fs::path& folder) {
         const fs::path file = folder / "prefs.db";
         makeForeignDatabase(file,
                             "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;"
                             "INSERT INTO prefs VALUES ('money', 'string', 'lots');");
         return file;
     },
     "the key 'money' holds a value of kind string; the game expects kind float"},
    {"AKnownKeyOfTheWrongKindInAStoreInUse",
     [](const fs::path& folder) {
         const fs::path file = folder / "prefs.db";
         makeStore(file, 5);
         SqlitePrefStore(file).setFloat("day", 2.5f);
         return file;
     },
     "the key 'day' holds a value of kind float; the game expects kind int"},
    {"ANewerFormatVersion",
     [](const fs::path& folder) {
         const fs::path file = folder / "prefs.db";
         makeStore(file, 5);
         makeForeignDatabase(file, "PRAGMA user_version = 2;");
         return file;
     },
     "written by a newer version of the game (store format 2; this game reads formats up to 1)"},
    {"AnEmptyDatabaseOfANewerFormat",
     [](const fs::path& folder) {
         const fs::path file = folder / "prefs.db";
         makeForeignDatabase(file, "PRAGMA user_version = 7;");
         return file;
     },
     "store format 7;"},
};

INSTANTIATE_TEST_SUITE_P(Table, SqlitePrefStoreBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Another process that has the store open until this object goes away.
class StoreHeldElsewhere {
public:
    explicit StoreHeldElsewhere(const fs::path& file) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            try {
                SqlitePrefStore store(file);
                store.setInt("day", 1);
                char c = 'r';
                if (::write(ready[1], &c, 1) == 1) (void)::read(release[0], &c, 1); // until released
            } catch (...) {
            }
            _exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char c = 0;
        holding_ = child_ > 0 && ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
    }
    StoreHeldElsewhere(const StoreHeldElsewhere&) = delete;
    StoreHeldElsewhere& operator=(const StoreHeldElsewhere&) = delete;
    ~StoreHeldElsewhere() {
        if (release_ >= 0) ::close(release_); // the child reads end-of-file and leaves
        if (child_ > 0) waitpid(child_, nullptr, 0);
    }
    bool holding() const { return holding_; }

private:
    pid_t child_ = -1;
    int release_ = -1;
    bool holding_ = false;
};

// Two caches over one file would overwrite each other's keys: the second program is refused.
TEST(SqlitePrefStore, AStoreOpenInAnotherProgramIsRefused) {
    test::StoreTestFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    {
        StoreHeldElsewhere other(file);
        ASSERT_TRUE(other.holding());
        expectRefusedAndUntouched(folder, file, "in use by another program");
    }
    EXPECT_EQ(SqlitePrefStore(file).getInt("day"), 1);
}

// Sets the immutable attribute, which even root cannot write through; cleared on the way out.
class ImmutableFile {
public:
    explicit ImmutableFile(const fs::path& file) : fd_(::open(file.c_str(), O_RDONLY)) { set(true); }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    ~ImmutableFile() {
        if (applied_) set(false);
        if (fd_ >= 0) ::close(fd_);
    }
    bool applied() const { return applied_; }

private:
    void set(bool on) {
        int flags = 0;
        if (fd_ < 0 || ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) return;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        applied_ = ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0 && on;
    }
    int fd_;
    bool applied_ = false;
};

// Root writes through file modes, so these cases use the immutable attribute instead.
TEST(SqlitePrefStore, AStoreThatCannotBeWrittenIsRefused) {
    test::StoreTestFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    makeStore(file, 10);
    {
        ImmutableFile lock(file);
        if (!lock.applied()) GTEST_SKIP() << "this file system cannot make a file immutable";
        expectRefusedAndUntouched(folder, file, "the file is read-only");
    }

    // A crashed session left its journal, and that journal cannot be written.
    ASSERT_TRUE(writeThenGetKilled(file, [](SqlitePrefStore& store) { store.setInt("day", 9); }));
    ASSERT_GT(sizeOf(sidecar(file, "-wal")), 0u);
    {
        ImmutableFile lock(sidecar(file, "-wal"));
        ASSERT_TRUE(lock.applied());
        expectRefusedAndUntouched(folder, file, "the file or its journal is read-only");
    }
    EXPECT_EQ(SqlitePrefStore(file).getInt("day"), 9);
}

} // namespace
} // namespace bl
