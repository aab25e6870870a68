/*
 * Runs the game in fixed steps without a window and prints changes in its state. After a start
 * script has continued a save or begun a new game, each turn of the loop steps the engine once,
 * reads clock, door sign and mail through PathEvaluator, and compares them with the values kept
 * from the turn before; a line is printed only on a change. A small bot works the door sign
 * through the same script commands a scenario would use. The loop ends when enough game hours have
 * been counted, the engine asks to quit or a signal is raised.
 */
#include "app/HeadlessPlay.h"

#include <cmath>
#include <ostream>

#include "app/PathEvaluator.h"
#include "app/QuitSignal.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefStore.h"

namespace bl {
namespace {

// Reads a path, or gives `fallback` when the scene lacks it.
Value tryRead(const PathEvaluator& paths, const PathEvaluator::ParsedPath& path, Value fallback = {}) {
    // A missing object or class is normal here, for instance while a scene lacks the mail list, so
    // a failed read becomes the fallback and does not end the play.
    try {
        return paths.read(path);
    } catch (const std::exception&) {
        return fallback;
    }
}

} // namespace

void HeadlessPlay::run(double hours) {
    ScenarioRunner runner(engine_, out_);
    // This one stored number picks both the message and the start script; a missing save and a
    // value of 5 or less are treated alike if the store reads a missing key as 0 or less.
    const bool saved = engine_.prefs().getInt("gamestart") > 5;
    out_ << (saved ? "Continuing the saved game.\n" : "Starting a new game (startup).\n");
    runner.run(ScenarioScript::parse(saved ? "continue\n" : "newgame startup english \"Byte Lounge\"\n", "(start)"));

    // What the loop reads each frame, split once.
    const auto signOpen = PathEvaluator::parse("(tag:doorsign).DoorSign.cafeIsOpen");
    // Splitting a path needs no scene. The names are looked up afresh at each read, so these stay
    // usable when the scene changes.
    const auto mailChildren = PathEvaluator::parse("MailManager.messageSpawnParent.children.count");
    const auto gameTime = PathEvaluator::parse("TimerManager.game_Time");
    const auto clockText = PathEvaluator::parse("TimerManager.timeTxt.text");
    const auto day = PathEvaluator::parse("TimerManager.day");
    const auto mailFrom = PathEvaluator::parse("MailManager.messageSpawnParent.children[0].Mail.sendedName");
    const auto mailText = PathEvaluator::parse("MailManager.messageSpawnParent.children[0].Mail.content");
    const auto openCafe = ScenarioScript::parse("call (tag:doorsign).DoorSign.OpenCafe\n", "(bot)");
    const auto closeCafe = ScenarioScript::parse("call (tag:doorsign).DoorSign.CloseCafe\n", "(bot)");

    PathEvaluator paths(engine_);
    // The door sign is found by its tag once and then kept: a tag search walks the whole scene.
    Ref<GameObject> sign;
    auto signIsOpen = [&] {
        // The search is repeated on later calls as long as the reference tests empty, so a sign
        // that appears later is still found.
        if (!sign && engine_.scene()) {
            const auto found = engine_.scene()->findWithTag("doorsign");
            if (!found.empty()) sign = found.front();
        }
        if (!sign) return tryRead(paths, signOpen, false).asNumber() != 0;
        try {
            // Starts at the kept object and so skips the tag search that signOpen would make on
            // each read.
            return paths.readFrom(*sign, nullptr, "DoorSign.cafeIsOpen").asNumber() != 0;
        } catch (const std::exception&) {
            return false;
        }
    };
    const double frame = runner.frameTime();
    std::string lastClock;
    // These first readings are the baseline, so the state at the start is not reported as a
    // change.
    bool lastOpen = signIsOpen();
    auto mailCount = [&] { return static_cast<std::size_t>(tryRead(paths, mailChildren, 0).asNumber()); };
    std::size_t mails = mailCount();
    double played = 0;
    double lastTime = tryRead(paths, gameTime, 0).asNumber();
    while (played < hours && !engine_.quitRequested()) {
        if (QuitSignal::raised()) {
            out_ << "Stopped by a signal.\n";
            break;
        }
        engine_.step(frame);
        double now = tryRead(paths, gameTime, 0).asNumber();
        // A game hour has passed when the clock's integer part changes (also at midnight).
        if (std::floor(now) != std::floor(lastTime)) played += 1;
        lastTime = now;

        std::string clock = tryRead(paths, clockText, "").asString();
        // Lets through a text such as "09:00", whose characters from index 3 on are "00". The
        // comparison with lastClock prints it once, though many frames may show the same minute.
        if (clock != lastClock && clock.size() == 5 && clock.substr(3) == "00") {
            out_ << "[day " << tryRead(paths, day, 0).toString() << " " << clock << "] money "
                 << engine_.prefs().getFloat("money") << "$\n";
        }
        lastClock = clock;

        // The bot: open in the morning, close at night.
        bool open = signIsOpen();
        // The fraction is cut off, so 20.99 is hour 20 and still within opening time; at 21.0 the
        // bot closes.
        int hour = static_cast<int>(now);
        if (!open && hour >= 9 && hour < 21) runner.run(openCafe);
        else if (open && (hour >= 21 || hour < 9)) runner.run(closeCafe);
        // Read again because the bot may just have changed the sign, so the change is printed in
        // the same frame.
        open = signIsOpen();
        if (open != lastOpen) out_ << "  door sign: the cafe is " << (open ? "open" : "closed") << "\n";
        lastOpen = open;

        std::size_t nowMails = mailCount();
        if (nowMails > mails) {
            out_ << "  mail from " << tryRead(paths, mailFrom, "").toString() << ": "
                 << tryRead(paths, mailText, "").toString() << "\n";
        }
        // Stored when the count falls too, so that after going from 3 to 2 the next arrival, back
        // to 3, is noticed.
        mails = nowMails;
    }
    out_ << "Played " << played << " game hours.\n";
}

} // namespace bl
