// The executable and its store file: what it refuses, what it mends, and how a failed last write
// ends the run.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/store/SqlitePrefStore.h"
#include "tests/app/ScenarioFixture.h"

namespace bl {
namespace {

namespace fs = std::filesystem;
using test::ScenarioResult;
using test::TempDir;

// Reads the file byte for byte, so two results can be compared for equality. A file that can't be
// opened gives an empty string, not an error.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void sql(const fs::path& file, const char* statement) {
    sqlite3* db = nullptr;
    // ASSERT_EQ leaves only this helper, so after a failed open the calling test is marked failed
    // but still runs on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Runs the executable in a shell that first runs `setup` (limits for the child, for example).
ScenarioResult runShell(const std::string& setup, const std::string& args) {
    ScenarioResult r;
    // The setup stands inside single quotes and so must hold none itself. exec puts the game in
    // the shell's place, so it inherits the limits and its exit code is the one reported; 2>&1
    // merges its error text into the output.
    const std::string cmd = "sh -c '" + setup + "; exec " + BL_BINARY + " " + args + "' 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return {-1, "no shell"};
    char buf[4096];
    // Drains the pipe to its end before pclose, since a child blocked on a full pipe would never
    // exit.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.output.append(buf, n);
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class StoreExitCode : public ::testing::Test {
protected:
    // Seeds a store that the game accepts and a script that passes for any cash above -1. The
    // members declared below are already initialised when this body runs, and the local store is
    // gone before a test starts.
    StoreExitCode() {
        std::ofstream(script) << "expect pref.float:money > -1\n";
        SqlitePrefStore store(file);
        store.setFloat("money", 60000.0f);
        store.setInt("gamestart", 20);
    }
    std::string args() const { return "--scenario " + script.string() + " --prefs " + file.string(); }

    // Must stay the first member: the two paths below are built from it, in order of declaration.
    TempDir dir;
    fs::path file = dir.path() / "prefs.db";
    fs::path script = dir.path() / "run.scn";
};

TEST_F(StoreExitCode, AStoreTheGameCannotReadStopsItAndIsLeftAsItWas) {
    struct Case {
        const char* name;
        const char* change;
        const char* message;
    };
    const Case cases[] = {
        {"newer format", "PRAGMA user_version = 5;",
         "it was written by a newer version of the game (store format 5; this game reads formats up to 1)"},
        {"money as text", "UPDATE prefs SET kind = 'string', value = 'lots' WHERE key = 'money';",
         "the key 'money' holds a value of kind string; the game expects kind float"},
        {"the start marker as a float", "UPDATE prefs SET kind = 'float', value = 20.0 WHERE key = 'gamestart';",
         "the key 'gamestart' holds a value of kind float; the game expects kind int"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh file, so the change made for one case can't cause the
        // refusal of the next.
        fs::remove(file);
        {
            // The inner scope ends this store before the file is edited through a second
            // connection.
            SqlitePrefStore store(file);
            store.setFloat("money", 60000.0f);
            store.setInt("gamestart", 20);
        }
        sql(file, c.change);
        const std::string before = readFile(file);
        const ScenarioResult r = test::runBinary(args());
        EXPECT_EQ(r.exitCode, 3) << c.name << ": " << r.output;
        EXPECT_NE(r.output.find("bytelounge: cannot open the game's store " + file.string() + ": " + c.message),
                  std::string::npos)
            << c.name << ": " << r.output;
        EXPECT_EQ(readFile(file), before) << c.name;
        EXPECT_FALSE(fs::exists(file.string() + "-wal")) << c.name;
    }
}

TEST_F(StoreExitCode, MoneyThatIsNotANumberIsSetToZeroWithANote) {
    // 2143289344 is 0x7FC00000: all exponent bits set and a non-zero fraction, which is a quiet
    // NaN.
    sql(file, "UPDATE prefs SET value = 2143289344 WHERE key = 'money';"); // a NaN's bits
    const ScenarioResult r = test::runBinary(args());
    // The script's check also proves the repair came first: 0 > -1 holds, while a NaN fails every
    // such comparison.
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("bytelounge: the store held no number under 'money'; it is set to 0"), std::string::npos)
        << r.output;
    EXPECT_EQ(SqlitePrefStore(file).getFloat("money"), 0.0f);
}

// No file may grow: the scenario's write fails, and so does the last try at quit.
TEST_F(StoreExitCode, AWriteThatStillFailsAtQuitEndsTheRunWithThree) {
    std::ofstream(script) << "set pref.int:day 4\nexpect pref.int:day == 4\n";
    // Going over the file size limit raises SIGXFSZ, which would kill the game. An ignored signal
    // stays ignored across exec, so the write returns an error that the game can report. The
    // output goes through a pipe, which the limit does not touch.
    const ScenarioResult r = runShell("trap \"\" XFSZ; ulimit -f 0", args());
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find("bytelounge: the last changes were not saved (1 key is not in the file): "), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find(file.string()), std::string::npos) << r.output;
    EXPECT_FALSE(SqlitePrefStore(file).hasKey("day"));

    // With room to write, the same run ends well and the value is there.
    EXPECT_EQ(test::runBinary(args()).exitCode, 0);
    EXPECT_EQ(SqlitePrefStore(file).getInt("day"), 4);
}

} // namespace
} // namespace bl
