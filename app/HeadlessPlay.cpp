#include "app/HeadlessPlay.h"

#include <cmath>
#include <ostream>

#include "app/PathEvaluator.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace bl {
namespace {

// Reads a path, or gives `fallback` when the scene lacks it.
Value tryRead(const PathEvaluator& paths, const char* path, Value fallback = {}) {
    try {
        return paths.read(path);
    } catch (const std::exception&) {
        return fallback;
    }
}

} // namespace

void HeadlessPlay::run(double hours) {
    ScenarioRunner runner(engine_, out_);
    const bool saved = engine_.prefs().getInt("gamestart") > 5;
    out_ << (saved ? "Continuing the saved game.\n" : "Starting a new game (startup).\n");
    runner.run(ScenarioScript::parse(saved ? "continue\n" : "newgame startup english \"Byte Lounge\"\n", "(start)"));

    PathEvaluator paths(engine_);
    const double frame = runner.frameTime();
    std::string lastClock;
    bool lastOpen = tryRead(paths, "(tag:doorsign).DoorSign.cafeIsOpen", false).asNumber() != 0;
    auto mailCount = [&] {
        return static_cast<std::size_t>(tryRead(paths, "MailManager.messageSpawnParent.children.count", 0).asNumber());
    };
    std::size_t mails = mailCount();
    double played = 0;
    double lastTime = tryRead(paths, "TimerManager.game_Time", 0).asNumber();
    while (played < hours && !engine_.quitRequested()) {
        engine_.step(frame);
        double now = tryRead(paths, "TimerManager.game_Time", 0).asNumber();
        // A game hour has passed when the clock's integer part changes (also at midnight).
        if (std::floor(now) != std::floor(lastTime)) played += 1;
        lastTime = now;

        std::string clock = tryRead(paths, "TimerManager.timeTxt.text", "").asString();
        if (clock != lastClock && clock.size() == 5 && clock.substr(3) == "00") {
            out_ << "[day " << tryRead(paths, "TimerManager.day", 0).toString() << " " << clock << "] money "
                 << engine_.prefs().getFloat("money") << "$\n";
        }
        lastClock = clock;

        // The bot: open in the morning, close at night.
        bool open = tryRead(paths, "(tag:doorsign).DoorSign.cafeIsOpen", false).asNumber() != 0;
        int hour = static_cast<int>(now);
        if (!open && hour >= 9 && hour < 21) {
            runner.run(ScenarioScript::parse("call (tag:doorsign).DoorSign.OpenCafe\n", "(bot)"));
        } else if (open && (hour >= 21 || hour < 9)) {
            runner.run(ScenarioScript::parse("call (tag:doorsign).DoorSign.CloseCafe\n", "(bot)"));
        }
        open = tryRead(paths, "(tag:doorsign).DoorSign.cafeIsOpen", false).asNumber() != 0;
        if (open != lastOpen) out_ << "  door sign: the cafe is " << (open ? "open" : "closed") << "\n";
        lastOpen = open;

        std::size_t nowMails = mailCount();
        if (nowMails > mails) {
            out_ << "  mail from " << tryRead(paths, "MailManager.messageSpawnParent.children[0].Mail.sendedName", "").toString()
                 << ": " << tryRead(paths, "MailManager.messageSpawnParent.children[0].Mail.content", "").toString() << "\n";
        }
        mails = nowMails;
    }
    out_ << "Played " << played << " game hours.\n";
}

} // namespace bl
