// The scenario language itself: parsing, errors with file and line, exit codes, selectors and paths.
#include "tests/app/ScenarioFixture.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "platform/store/PrefStore.h"
#include "platform/scene/Scene.h"

namespace bl::test {
namespace {

// Feeds short command scripts to the scenario parser and runner and checks what comes back: the
// words of a line, the error text, the exit code, or the state left in the engine. In-process
// tests build a game engine, hand it a script through runScenario, then read its clock or store
// directly; others start the built program and judge it by its output, exit code and files. Exit
// code 0 means the script ran through, 1 that an expectation was not met, and 2 that the script or
// command line was wrong. The tests share no engine or folder, so they can run in any order.
TEST(ScenarioScriptTest, SplitsWordsKeepsQuotesAndDropsComments) {
    auto s = ScenarioScript::parse("# a comment\n\nset a.b \"two words\"  # tail\n  frames 3\r\n"
                                   "expect (tag:obj[ItemName.itemName=\"A B\"]).x == 1\n"
                                   "click #Door # the front door\n"
                                   "expect distance(#A, tag:b[1]) < 2\n",
                                   "x.scn");
    // The text has seven lines; the comment and the blank one yield no entry, which leaves five.
    ASSERT_EQ(s.lines().size(), 5u);
    // The number is the line's place in the source text, counted from 1 with dropped lines
    // included, not its place in the list. Error messages depend on that.
    EXPECT_EQ(s.lines()[0].number, 3);
    EXPECT_EQ(s.lines()[0].words, (std::vector<std::string>{"set", "a.b", "two words"}));
    // The quotes are gone from the word itself, so this flag, at the same index as the word, is
    // what still tells a quoted word from a bare one.
    EXPECT_TRUE(s.lines()[0].quoted[2]);
    // This line is indented and ends in a carriage return and line feed; neither may stick to a
    // word, or "3" would not read as a number.
    EXPECT_EQ(s.lines()[1].words, (std::vector<std::string>{"frames", "3"}));
    // A space inside parentheses and quotes does not split the word, and here the quotes stay in
    // the text because they belong to the selector.
    EXPECT_EQ(s.lines()[2].words[1], "(tag:obj[ItemName.itemName=\"A B\"]).x");
    // A # directly followed by a name is a selector and stays; the later # followed by a space
    // starts a comment.
    EXPECT_EQ(s.lines()[3].words, (std::vector<std::string>{"click", "#Door"}));
    EXPECT_EQ(s.lines()[4].words[1], "distance(#A, tag:b[1])");
}

TEST(ScenarioScriptTest, UnterminatedQuoteNamesFileAndLine) {
    try {
        ScenarioScript::parse("frames 1\nprint \"oops\n", "bad.scn");
        // Reached when parse returns normally. Without it, a parser that accepted the open quote
        // would pass this test unnoticed.
        FAIL() << "no error";
    } catch (const ScenarioError& e) {
        EXPECT_STREQ(e.what(), "bad.scn:2: unterminated quote");
        EXPECT_EQ(e.exitCode(), 2);
    }
}

// Each broken line stops the run at that line with exit code 2 and a message that says what is wrong.
TEST(ScenarioDriverTest, BadCommandsStopWithFileLineAndExitTwo) {
    // The message is a fragment looked for anywhere in the output, so a row may give just the
    // start of a longer error.
    struct Case {
        const char* line;
        const char* message;
    };
    // Some rows also fix the order of the checks: "toggle #Nothing maybe" must complain about the
    // word "maybe" and "stand #Nothing" about its missing distance, though neither selector
    // matches an object. For numbers, 1e400 overflows a double and is refused as no number at all,
    // while 1e20 parses and is then refused by the range check.
    const Case cases[] = {
        {"dance 3", "unknown command 'dance'"},
        {"frames x", "frames: the frame count must be a number, not 'x'"},
        {"frames -2", "frames takes a whole number"},
        {"frames", "usage: frames N"},
        {"timescale -1", "timescale takes 0 or more"},
        {"framerate 0", "framerate takes a rate above 0"},
        {"toggle #Nothing maybe", "toggle takes on or off"},
        {"click #NoSuchObject", "nothing matches the selector #NoSuchObject"},
        {"print NoSuchClass.field", "unknown class or path 'NoSuchClass'"},
        {"expect 1 <> 2", "unknown comparison '<>'"},
        {"until 1 == 1 after 3", "usage: until VALUE OP VALUE within SECONDS"},
        {"print pref.int:", "a store path needs a key"},
        {"expect \"a\" < 2", "< compares numbers"},
        {"look", "usage: look SELECTOR"},
        {"stand", "usage: stand SELECTOR DISTANCE"},
        {"stand #Nothing", "usage: stand SELECTOR DISTANCE"},
        {"frames 1e20", "frames takes a whole number of frames from 0 to 1000000000, not '1e20'"},
        {"frames 1000000001", "frames takes a whole number of frames from 0 to 1000000000"},
        {"frames 2.5", "frames takes a whole number of frames"},
        {"frames inf", "frames: the frame count must be a number, not 'inf'"},
        {"frames 1e400", "frames: the frame count must be a number, not '1e400'"},
        {"wait 1e20", "wait: 1e20 s is more than 1000000000 frames"},
        {"wait nan", "wait: the seconds must be a number, not 'nan'"},
        {"until 1 == 2 within 1e20", "until: 1e20 s is more than 1000000000 frames"},
        {"until 1 == 2 within -1", "until takes seconds from 0 up"},
        {"set pref.int:x 1e20", "the store's int keys take whole numbers from -2147483648 to 2147483647"},
        {"set pref.int:x 2147483648", "the store's int keys take whole numbers"},
        {"set pref.int:x -2147483649", "the store's int keys take whole numbers"},
        {"set pref.int:x 1.5", "the store's int keys take whole numbers"},
        {"set pref.float:x 1e300", "the store's float keys take numbers within a float's range"},
        {"scene 1e10", "scene takes a scene number, a whole number from 0, not '1e10'"},
        {"scene -1", "scene takes a scene number, a whole number from 0, not '-1'"},
        {"scene 7", "no scene number 7 (the list holds 2)"},
        {"press flap", "press: no binding has a button named 'flap'"},
        {"hold Hand", "hold: no binding has a button named 'Hand'"},
        {"release nothing", "release: no binding has a button named 'nothing'"},
        {"axis Sideways 1", "axis: no binding has an axis named 'Sideways'"},
        {"axis Horizontal 1e300", "axis: the value 1e300 is out of range"},
        {"print audio.last", "audio.last: no sound has played"},
        {"print audio.played[0].clip", "index 0 is past the end of a list of 0"},
        {"set digest 1", "cannot write digest"},
    };
    for (const auto& c : cases) {
        // A new engine for each row keeps stored values, held buttons and played sounds of one row
        // from changing the outcome of the next.
        auto engine = gameEngine();
        engine->emptyScene();
        auto r = runScenario(*engine, std::string("frames 1\n") + c.line + "\nframes 1\n", "bad.scn");
        EXPECT_EQ(r.exitCode, 2) << c.line;
        EXPECT_NE(r.output.find(std::string("bad.scn:2: ")), std::string::npos) << c.line << " gave: " << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos)
            << c.line << " gave: " << r.output;
    }
}

// The edges of the numbers and names above, which must still work.
TEST(ScenarioDriverTest, NumbersAndNamesAtTheirLimitsAreAccepted) {
    auto engine = gameEngine();
    engine->emptyScene();
    // 1e3 is accepted for an int key because its value, 1000, is whole, while 1.5 is refused
    // above. Button names depend on case: "hand" works here and "Hand" is an error there.
    auto r = runScenario(*engine,
                         "set pref.int:lo -2147483648\n"
                         "set pref.int:hi 2147483647\n"
                         "set pref.int:e 1e3\n"
                         "expect pref.int:lo == -2147483648\n"
                         "expect pref.int:hi == 2147483647\n"
                         "expect pref.int:e == 1000\n"
                         "frames 0\n"
                         "wait 0\n"
                         "press hand\n"
                         "hold pointer\n"
                         "release pointer\n"
                         "axis Horizontal -1\n"
                         "axis MX 0.5\n"
                         "frames 2\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Zero-length steps add nothing and the input commands advance no frame themselves, so the
    // count comes from the last line alone.
    EXPECT_EQ(engine->time().frameCount, 2u);
}

// A path split once reads the state as it is at each read, as the text form does.
TEST(ScenarioDriverTest, APathParsedOnceReadsTheCurrentState) {
    // The head is the part resolved as one unit, and the segments are the steps then taken from
    // its result, in order. An index is a segment of its own and keeps its brackets.
    struct Case {
        const char* path;
        const char* head;
        std::vector<std::string> segments;
    };
    // Dots do not split everywhere: those inside parentheses and in a store key such as a.b stay
    // in the head. The audio heads span two names, as in audio.played, whereas a class path has
    // just the class name as its head.
    const Case cases[] = {
        {"(tag:box[position.x=1]).position.x", "(tag:box[position.x=1])", {"position", "x"}},
        {"(#Room).children[2].name", "(#Room)", {"children", "[2]", "name"}},
        {"pref.int:a.b", "pref.int:a.b", {}},
        {"count(tag:box)", "count(tag:box)", {}},
        {"distance(tag:box[0], tag:box[2])", "distance(tag:box[0], tag:box[2])", {}},
        {"audio.played[0].clip", "audio.played", {"[0]", "clip"}},
        {"audio.last.volume", "audio.last", {"volume"}},
        {"TimerManager.timeTxt.text", "TimerManager", {"timeTxt", "text"}},
        {"digest", "digest", {}},
    };
    for (const auto& c : cases) {
        const auto parsed = PathEvaluator::parse(c.path);
        EXPECT_EQ(parsed.head, c.head) << c.path;
        EXPECT_EQ(parsed.segments, c.segments) << c.path;
    }
    // An unclosed parenthesis and an empty step between two dots are both refused while parsing,
    // before there is an engine to read from.
    EXPECT_THROW(PathEvaluator::parse("(tag:box.position"), ScenarioError);
    EXPECT_THROW(PathEvaluator::parse("TimerManager..day"), ScenarioError);

    auto engine = gameEngine();
    Scene& scene = engine->emptyScene();
    auto& room = scene.createObject("Room");
    for (int i = 0; i < 3; ++i) scene.createObject("Box", &room).setTag("box");
    scene.activate(room);
    PathEvaluator paths(*engine);
    // Both paths are parsed once and reused for the reads below, so a changed result can come only
    // from the changed scene.
    const auto x = PathEvaluator::parse("(tag:box[2]).position.x");
    const auto boxes = PathEvaluator::parse("count(tag:box)");
    EXPECT_EQ(paths.read(x).asNumber(), 0);
    EXPECT_EQ(paths.read(boxes).asNumber(), 3);
    // The third child is the object that tag:box[2] picks, so the same parsed path must now give 4
    // instead of 0.
    room.transform().children()[2]->setPosition({4, 0, 0});
    EXPECT_EQ(paths.read(x).asNumber(), 4);
    // Selectors skip inactive objects. With the first box off, the two left have the indexes 0 and
    // 1, so the count drops to 2 and tag:box[2] no longer finds anything.
    room.transform().children()[0]->gameObject().setActive(false);
    EXPECT_EQ(paths.read(boxes).asNumber(), 2);
    EXPECT_THROW(paths.read(x), ScenarioError) << "only two boxes are active now";
}

TEST(ScenarioDriverTest, FailedExpectExitsOneAndSaysWhatItFound) {
    auto engine = gameEngine();
    auto r = runScenario(*engine, "set pref.int:money 5\nexpect pref.int:money == 6\n", "f.scn");
    // An unmet expectation gives 1, which keeps a game that behaves differently apart from a
    // script that cannot be run, which gives 2.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("f.scn:2: expected pref.int:money == 6, found 5"), std::string::npos) << r.output;
}

TEST(ScenarioDriverTest, StoreIsReachableBeforeAnySceneAndComparisonsWork) {
    auto engine = gameEngine();
    // No scene is created first, so these commands must work on the store alone. The ~= line
    // accepts a difference of 0.0004, and the key "never", which nothing has set, reads as 0.
    auto r = runScenario(*engine,
                         "set pref.float:money 12.5\n"
                         "set pref.string:cafename \"Night Owl\"\n"
                         "expect pref.float:money ~= 12.5004\n"
                         "expect pref.float:money > 12\n"
                         "expect pref.float:money <= 12.5\n"
                         "expect pref.string:cafename contains \"Owl\"\n"
                         "expect pref.string:cafename != \"Day Owl\"\n"
                         "expect pref.int:never == 0\n"
                         "print pref.string:cafename\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // 12.5 has an exact binary form, so the exact comparison holds even after the trip through
    // text and a float.
    EXPECT_EQ(engine->prefs().getFloat("money"), 12.5f);
    EXPECT_NE(r.output.find("pref.string:cafename = Night Owl"), std::string::npos);
}

TEST(ScenarioDriverTest, UntilStepsFramesAndFailsAfterItsBound) {
    auto engine = gameEngine();
    engine->emptyScene();
    // Nothing sets x, so it reads 0 throughout and the wait runs to its full bound before failing.
    auto r = runScenario(*engine, "until pref.int:x == 1 within 0.5\n", "u.scn");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("u.scn:1: expected pref.int:x == 1 within 0.5 s, found 0"), std::string::npos) << r.output;
    EXPECT_EQ(engine->time().frameCount, 30u); // 0.5 s at 60 frames per second
}

TEST(ScenarioDriverTest, WaitAndFramerateStepWholeFrames) {
    auto engine = gameEngine();
    engine->emptyScene();
    // A wait is turned into frames at the rate in force when it runs: 1 s at 60 gives 60 frames,
    // then 0.5 s at 50 gives 25, and the 3 are added as they are. The new rate does not touch
    // frames already counted.
    auto r = runScenario(*engine, "wait 1\nframerate 50\nwait 0.5\nframes 3\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(engine->time().frameCount, 60u + 25u + 3u);
}

TEST(ScenarioDriverTest, SelectorsAndPathsOnObjects) {
    auto engine = gameEngine();
    Scene& scene = engine->emptyScene();
    auto& room = scene.createObject("Room");
    // Each box gets its own index as its x position, so the expected positions and distances below
    // follow from the index in the selector.
    for (int i = 0; i < 3; ++i) {
        auto& box = scene.createObject("Box", &room);
        box.setTag("box");
        box.transform().setPosition({static_cast<float>(i), 0, 0});
    }
    scene.activate(room);
    // The order of these lines matters. Box 0 is switched off near the end because that renumbers
    // the remaining boxes, and tag:box[2] would then match nothing. The y value is written through
    // the tag selector and read back through the room's children, which shows that both reach the
    // same object.
    auto r = runScenario(*engine,
                         "expect count(tag:box) == 3\n"
                         "expect (tag:box[2]).position.x == 2\n"
                         "expect distance(tag:box[0], tag:box[2]) ~= 2\n"
                         "set (tag:box[1]).position.y 4\n"
                         "expect (#Room).children.count == 3\n"
                         "expect (#Room).children[1].position.y == 4\n"
                         "expect (#Room/Box).parent.name == \"Room\"\n"
                         "expect (#Room).parent == null\n"
                         "expect (#Room/Box).parent != null\n"
                         "set (tag:box[0]).active false\n"
                         "expect count(tag:box) == 2\n"
                         "expect count(#Box[position.x=2]) == 1\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(ScenarioDriverTest, ExecutableReportsScriptErrorsAndExitCodes) {
    TempDir dir;
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned and the program starts.
    auto write = [&](const char* name, const char* text) {
        std::ofstream(dir.path() / name) << text;
        return (dir.path() / name).string();
    };
    // The runs below share this store file, and their order counts: the first stores x = 3, and
    // the second, a separate process, must find that 3.
    auto prefs = (dir.path() / "prefs.db").string();
    auto good = runBinary("--scenario " + write("good.scn", "set pref.int:x 3\nexpect pref.int:x == 3\n") +
                          " --prefs " + prefs);
    EXPECT_EQ(good.exitCode, 0) << good.output;
    auto failed = runBinary("--scenario " + write("failed.scn", "expect pref.int:x == 4\n") + " --prefs " + prefs);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.output.find("failed.scn:1: expected pref.int:x == 4, found 3"), std::string::npos) << failed.output;
    // Two empty lines come before the bad command, so the reported line has to be 3.
    auto bad = runBinary("--scenario " + write("bad.scn", "\n\nfly away\n") + " --prefs " + prefs);
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("bad.scn:3: unknown command 'fly'"), std::string::npos) << bad.output;
    // A script that cannot be read, and below it an unknown option, end with the same code 2 as a
    // broken script.
    auto missing = runBinary("--scenario " + (dir.path() / "none.scn").string() + " --prefs " + prefs);
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.output.find("cannot read the scenario file"), std::string::npos);
    auto usage = runBinary("--frobnicate");
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.output.find("unknown option '--frobnicate'"), std::string::npos);
}

TEST(ScenarioDriverTest, ExecutableRefusesAStoreFileThatIsNotADatabaseAndLeavesItAlone) {
    TempDir dir;
    auto file = dir.path() / "prefs.db";
    const std::string junk = "this is not a database, it is a shopping list\n";
    std::ofstream(file) << junk;
    auto r = runBinary("--headless --hours 1 --prefs " + file.string());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find(file.string()), std::string::npos) << r.output;
    // Reading through stream buffer iterators keeps spaces and the final newline, so the
    // comparison covers the file byte for byte.
    std::ifstream in(file);
    std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(back, junk);
}

// A long headless play stopped by SIGTERM or SIGINT ends as a finished one: exit 0, the journal folded
// into the store file, and what the new game stored reads back.
TEST(ScenarioDriverTest, HeadlessPlayQuitsCleanlyOnASignal) {
    for (int sig : {SIGTERM, SIGINT}) {
        TempDir dir;
        const auto prefs = dir.path() / "prefs.db";
        const auto log = dir.path() / "out.txt";
        // Built before the fork so that the child needs no memory allocation between fork and
        // exec, and so that the pointers given to execl stay valid.
        const std::string prefsArg = prefs.string(), logArg = log.string();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child's standard output goes to the log file that the parent reads later. execl
        // returns only if it fails; _exit then ends the child at once, without running the test
        // program's own cleanup a second time.
        if (child == 0) {
            const int fd = ::open(logArg.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 1);
            ::execl(BL_BINARY, BL_BINARY, "--headless", "--hours", "100000", "--prefs", prefsArg.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The store file appears once the game runs (its signal handler is in place by then).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // One 60 second limit covers both waits: if the start takes 20 seconds, 40 are left for
        // the stop.
        while (!std::filesystem::exists(prefs) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The file's existence marks only the start; the pause lets the game get further into its
        // play before the signal arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(child, sig);
        int status = 0;
        pid_t done = 0;
        // With WNOHANG, waitpid gives 0 while the child still runs and its process id once it has
        // ended, so the loop can watch the deadline between polls.
        while ((done = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // FAIL leaves the test at once, so the child has to be killed and reaped first; otherwise
        // it would play on while its folder is removed.
        if (done == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << "the play did not stop after signal " << sig;
        }
        std::ifstream in(log);
        const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The exit status has a meaning only if the process exited by itself, so this must hold
        // before the next line reads it.
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0) << output;
        EXPECT_NE(output.find("Stopped by a signal."), std::string::npos) << output;
        // With an error code, a missing journal file is reported in ec instead of throwing.
        // Missing and empty both count as nothing left outside the store file.
        std::error_code ec;
        const auto wal = std::filesystem::file_size(prefs.string() + "-wal", ec);
        EXPECT_TRUE(ec || wal == 0) << "the journal holds " << wal << " bytes";
        // A second process reads the store. An int key that was not stored reads as 0, so "> 5"
        // fails unless the stopped play really saved its value.
        std::ofstream(dir.path() / "check.scn") << "expect pref.int:gamestart > 5\nexpect pref.string:cafename == \"Byte Lounge\"\n";
        auto again = runBinary("--scenario " + (dir.path() / "check.scn").string() + " --prefs " + prefsArg);
        EXPECT_EQ(again.exitCode, 0) << again.output;
    }
}

// With no display (and no session folder, as on a server) the game says it plays headless and prints
// nothing from the libraries underneath.
TEST(ScenarioDriverTest, AStartWithoutADisplayPrintsOnlyTheGamesOwnLines) {
    TempDir dir;
    // The order of the redirections matters: standard error is first pointed at the pipe, then
    // standard output is sent to /dev/null. Swapped, both would be discarded. Unsetting
    // SDL_VIDEODRIVER keeps the caller's environment from choosing a video driver.
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER " +
                            std::string(BL_BINARY) + " --hours 1 --prefs " + (dir.path() / "prefs.db").string() +
                            " 2>&1 >/dev/null";
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string errors;
    char buf[4096];
    // fread does not end the buffer with a null, so each piece is appended with its length; a
    // count of 0 ends the loop.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) errors.append(buf, n);
    const int status = ::pclose(p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The comparison is with an empty text, so a single warning line from a library is enough to
    // fail, and the headless notice may not go to standard error either.
    EXPECT_EQ(errors, "") << "standard error held: " << errors;
}

} // namespace
} // namespace bl::test
