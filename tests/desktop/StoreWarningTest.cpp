// The store's faults as the player meets them: the warning banner tells a failed save, repeats it
// while it lasts, says when all is saved again, and a real full disk loses nothing acknowledged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Money.h"
#include "core/TextKeys.h"
#include "desktop/WarningPanel.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/SqlitePrefStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextCatalog.h"
#include "tests/platform/StoreTestFolder.h"
#include "tests/support/ScriptedPrefStore.h"
#include "tests/support/TestAssets.h"

namespace bl {
namespace {

namespace fs = std::filesystem;
// Length of one simulated frame in seconds; play() advances the engine in these steps.
constexpr double kFrame = 1.0 / 60;

using ScriptedStore = test::ScriptedPrefStore;

// The banner as the game scene builds it, on an engine with the game's texts.
struct Banner {
    explicit Banner(std::unique_ptr<PrefStore> store, const char* language = "english")
        : engine([&] {
              // The store has to be in the configuration before the engine is built from it, so a
              // lambda prepares it inside the initializer list.
              EngineConfig config = test::withAssets();
              config.prefs = std::move(store);
              return config;
          }()) {
        // The language is saved before the panel is activated, so its first text can already be
        // looked up in it.
        engine.prefs().setString("language", language);
        Scene& scene = engine.emptyScene();
        GameObject& banner = scene.createObject("Banner");
        anim = &banner.addComponent<Animator>();
        text = &scene.createObject("Text", &banner).addComponent<Label>();
        banner.setActive(false);
        GameObject& o = scene.createObject("WarningPanel");
        panel = &o.addComponent<WarningPanel>();
        panel->warningTxt = text;
        panel->anim = anim;
        scene.activate(banner);
        scene.activate(o);
    }

    // Plays `seconds` and gives each text the banner began to show meanwhile, in order.
    std::vector<std::string> play(double seconds) {
        std::vector<std::string> shown;
        // The state is sampled before the first step, so a text already on show when play() is
        // called is not counted as new.
        bool was = panel->_warning;
        std::string last = text->text;
        // Adding 1/60 sixty times may end a hair below 1.0; the small margin keeps play(1.0) at 60
        // steps instead of 61.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            engine.step(kFrame);
            // A text counts when the banner goes up, or when its words change while it is up. A
            // repeat of the same words is therefore counted only if the banner was down in
            // between.
            if (panel->_warning && (!was || text->text != last)) shown.push_back(text->text);
            was = panel->_warning;
            last = text->text;
        }
        return shown;
    }
    std::string message(std::string_view key, const char* language = "english") {
        const std::string* found = engine.texts().find(key, language);
        // A missing text gives a marker naming its key, so the comparison fails with a readable
        // message instead of following a null pointer.
        return found ? *found : "(no text for " + std::string(key) + ")";
    }

    // Built before the constructor's body runs; the pointers below refer to objects in its scene
    // and are of use only while it lives.
    Engine engine;
    Animator* anim = nullptr;
    Label* text = nullptr;
    WarningPanel* panel = nullptr;
};

TEST(StoreWarning, AFailedSaveWaitsForTheBannerIsLoggedAndRepeatsWhileItLasts) {
    auto owned = std::make_unique<ScriptedStore>();
    // The reference is taken before the pointer is moved into the banner, as `owned` is empty
    // afterwards; it lets the test script faults in a store it no longer owns.
    ScriptedStore& store = *owned;
    Banner b(std::move(owned), "german");
    EXPECT_TRUE(b.play(1.0).empty()) << "a healthy store says nothing";

    // An unrelated warning occupies the banner when the fault arrives. It is already up when
    // play() takes its first sample, so it is not in the result.
    b.panel->GenerateWarning("too hot");
    store.fail("cannot write the key 'money' in /saves/prefs.db: database or disk is full");
    const auto first = b.play(5.0);
    ASSERT_EQ(first, std::vector<std::string>({b.message(TextKeys::storeSaveFailed, "german")}))
        << "shown once the other warning has closed, in the player's language";
    EXPECT_TRUE(b.engine.log().contains("store: cannot write the key 'money' in /saves/prefs.db: database or disk is full"));

    // 15 s after it was shown it comes again, and again, while the fault lasts.
    EXPECT_TRUE(b.play(12.0).empty());
    // If the fault was first shown 3 s into the five, its repeats fall at 18 s and 33 s: after the
    // quiet stretch, which ends at 17 s, and both before this one ends at 37 s.
    EXPECT_EQ(b.play(20.0).size(), 2u);

    store.heal();
    EXPECT_EQ(b.play(5.0), std::vector<std::string>({b.message(TextKeys::storeSavedAgain, "german")}));
    // Forty seconds span more than two repeat intervals, so a warning still being repeated would
    // show up here.
    EXPECT_TRUE(b.play(40.0).empty()) << "once healthy, the banner is quiet";
}

TEST(StoreWarning, AReplacedFileThatWasWrittenAgainAtOnceIsToldOnce) {
    auto owned = std::make_unique<ScriptedStore>();
    ScriptedStore& store = *owned;
    Banner b(std::move(owned));
    store.fail("the file /saves/prefs.db was deleted or replaced while the game ran", true);
    // Healed before a single frame has run: the panel must still tell the fault, though the store
    // is healthy whenever a frame looks. Neither a repeat nor a "saved again" text may follow in
    // the 30 s.
    store.heal();
    EXPECT_EQ(b.play(30.0), std::vector<std::string>({b.message(TextKeys::storeFileReplaced)}));
    EXPECT_TRUE(b.engine.log().contains("store: the file /saves/prefs.db was deleted or replaced while the game ran"));

    // A second episode is a new fault and is told again, followed by its own failure.
    store.fail("the file /saves/prefs.db was deleted or replaced while the game ran", true);
    // The store stays failing this time, but within four seconds only the replacement text may
    // have appeared.
    const auto shown = b.play(4.0);
    EXPECT_EQ(shown, std::vector<std::string>({b.message(TextKeys::storeFileReplaced)}));
}

// The disk: a tiny file system of its own when the container lets a child mount one, else a cap on
// the size of the files the child writes.
class TinyDisk {
public:
    explicit TinyDisk(const fs::path& folder) : folder_(folder) {
        // The process first leaves the shared mount namespace and makes its mounts private, so the
        // 1 MB file system stays invisible outside it. If any step is refused, the chain stops and
        // the size cap is used instead. All this changes the whole process, so the class belongs
        // in a child.
        if (unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") == 0)
            mounted_ = true;
        // The signal's default action would end the process.
        std::signal(SIGXFSZ, SIG_IGN); // with a cap, a failed write() instead of a signal
    }
    bool mounted() const { return mounted_; }

    void fill() {
        if (!mounted_) {
            // A soft limit of one byte makes writes beyond a file's first byte fail, also in files
            // that are already longer.
            rlimit cap{1, RLIM_INFINITY};
            getrlimit(RLIMIT_FSIZE, &saved_);
            // The hard limit is kept as it was: a process without privileges could not raise it
            // again, and free() could not lift the cap.
            cap.rlim_max = saved_.rlim_max;
            setrlimit(RLIMIT_FSIZE, &cap);
            return;
        }
        std::ofstream filler(folder_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // Each block is flushed, as a buffered stream would otherwise report the full disk late;
        // the first failed write ends the loop. The file system holds at most 256 such blocks.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    void free() {
        if (!mounted_) {
            setrlimit(RLIMIT_FSIZE, &saved_);
            return;
        }
        fs::remove(folder_ / "filler");
    }

private:
    fs::path folder_;
    bool mounted_ = false;
    // Filled by fill() when there is no mount, so fill() must come before free(): restoring the
    // zeros would forbid file growth altogether.
    rlimit saved_{};
};

// Runs `body` in a child process and gives what it reported: "" when all held, else its findings.
std::string inChild(const std::function<std::string()>& body) {
    // Findings travel as text through a pipe, because test failures recorded in the child's memory
    // would never reach the parent.
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        ::close(out[0]);
        std::string report;
        // An exception must not leave the child's branch, or the copied process would carry on as
        // a second test runner.
        try {
            report = body();
        } catch (const std::exception& e) {
            report = std::string("threw: ") + e.what();
        }
        (void)!::write(out[1], report.data(), report.size());
        // Ends at once, without running the exit handlers or flushing the stream buffers inherited
        // from the parent.
        _exit(0);
    }
    ::close(out[1]);
    std::string report;
    char buf[512];
    // Reading ends when no write end is open, which is why the parent closes its own copy first.
    // It also comes before waitpid, so a report larger than the pipe's buffer cannot leave both
    // processes waiting for each other.
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) report.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A crash leaves no report of its own; this line keeps it from passing for the empty string
    // that means success.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += "the child did not end normally";
    return report;
}

TEST(StoreWarning, AFullDiskIsToldPlayGoesOnAndFreedSpaceLandsEveryAcknowledgedValue) {
    test::StoreTestFolder folder;
    const fs::path disk = folder.path() / "disk";
    fs::create_directories(disk);
    const fs::path file = disk / "prefs.db";

    const std::string report = inChild([&] {
        std::string findings;
        const auto check = [&](bool ok, const std::string& what) {
            if (!ok) findings += what + "\n";
        };
        // Made before the store opens its file, so that the file lies on the small disk and not in
        // the folder beneath the mount.
        TinyDisk tiny(disk);
        // Declared outside the inner scope, so it outlives the store whose values it keeps for
        // comparison.
        std::map<std::string, std::string> acknowledged;
        {
            Banner b(std::make_unique<SqlitePrefStore>(file));
            PrefStore& prefs = b.engine.prefs();
            Money money(prefs, &b.engine.log());
            prefs.setFloat("money", 60000.0f);
            prefs.setString("cafename", "Byte Lounge");
            b.play(1.0);

            tiny.fill();
            // Play goes on for a while: money comes in, slots are saved, the banner tells the fault.
            std::vector<std::string> shown;
            // Twenty seconds leave room for a first warning and its repeat 15 s later. Each pass
            // adds 12.5 and two slot keys: 250 in money and 40 keys in all.
            for (int second = 0; second < 20; ++second) {
                money.add(12.5f);
                prefs.setInt("slot" + std::to_string(second) + "bool", 20);
                prefs.setString("slot" + std::to_string(second) + "itemid", std::string(300, 'a' + second % 26));
                for (auto& s : b.play(1.0)) shown.push_back(s);
            }
            check(prefs.health().failing, "the full disk was not noticed (tiny file system: " +
                                              std::string(tiny.mounted() ? "yes" : "no") + ")");
            check(!shown.empty() && shown.front() == b.message(TextKeys::storeSaveFailed),
                  "the banner did not tell the failed save");
            check(shown.size() >= 2, "the warning was not shown again while the disk stayed full");
            // The reads must keep up although the writes fail: 60000 + 20 * 12.5 = 60250, which a
            // float holds exactly.
            check(prefs.getFloat("money") == 60250.0f, "play did not go on: money is " + std::to_string(prefs.getFloat("money")));

            tiny.free();
            money.add(1.0f); // the next write lands all that waited
            check(!prefs.health().failing, "freed space did not heal the store: " + prefs.health().reason);
            const auto after = b.play(8.0);
            // Only the last text is checked, so an earlier one in these seconds does no harm.
            check(!after.empty() && after.back() == b.message(TextKeys::storeSavedAgain), "the banner did not say saved again");
            const auto rows = prefs.snapshot();
            acknowledged.insert(rows.begin(), rows.end());
        }
        // The first store was destroyed with the scope above, so this one can know only what
        // reached the file.
        SqlitePrefStore reopened(file);
        const auto rows = reopened.snapshot();
        check(std::map<std::string, std::string>(rows.begin(), rows.end()) == acknowledged,
              "the file does not hold every acknowledged value");
        // Guards against two equally incomplete maps: money, cafename and the language set by
        // Banner make 3, and 20 passes with two slot keys make 40.
        check(acknowledged.size() == 43u, "expected 43 keys, memory held " + std::to_string(acknowledged.size()));
        return findings;
    });
    EXPECT_EQ(report, "");
}

} // namespace
} // namespace bl
