#pragma once
#include <iosfwd>

namespace bl {

class Engine;

// Plays the game without a window and prints what happens: the clock each game hour, the door sign,
// new mails. A simple bot opens the cafe in the morning and closes it at night. Until the window
// front end exists this is what the run command shows.
class HeadlessPlay {
public:
    HeadlessPlay(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}
    // Starts (continue if a game exists, else a new "startup" game) and plays `hours` game hours.
    void run(double hours);

private:
    Engine& engine_;
    std::ostream& out_;
};

} // namespace bl
