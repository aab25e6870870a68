#pragma once
// The seat test world with a television table at the origin as a console corner: where its parts go
// when the player sets them down, and the corner's lists.
#include <algorithm>

#include "equipment/ConsoleController.h"
#include "tests/equipment/TableWorld.h"

namespace bl::test {

class ConsoleWorld : public TableWorld {
public:
    static constexpr float kCornerTop = 0.52f; // the television table is 0.5 high

    static constexpr Vec3 tvSpot{0, kCornerTop, -0.08f};
    static constexpr Vec3 consoleSpot{-0.5f, kCornerTop, 0.05f};
    static constexpr Vec3 controllerSpot{0.5f, kCornerTop, 0.1f};
    static constexpr Vec3 cornerChairSpot{0, 0.01f, 0.8f};
    // On the floor in front of the corner: inside its volume, touching nothing of it.
    static constexpr Vec3 tvOnTheFloor{0, 0.01f, 0.42f};

    GameObject& corner(Vec3 at = {}, float stars = -1) {
        GameObject& c = spawn("tvTable", at);
        if (stars >= 0) name(c).starPoint = stars;
        frames(2);
        return c;
    }
    static ConsoleController& console(GameObject& corner) { return *corner.getComponent<ConsoleController>(); }

    struct CornerSet {
        GameObject *television, *gameConsole, *controller, *chair;
    };
    CornerSet cornerSet(float tv, float gameConsole, float controller, float chair) {
        CornerSet s{};
        s.television = &setDown("tv1", tvSpot, tv);
        s.gameConsole = &setDown("gameconsole1", consoleSpot, gameConsole);
        s.controller = &setDown("controller1", controllerSpot, controller);
        s.chair = &setDown("chair1", cornerChairSpot, chair);
        return s;
    }

    bool listedReady(const ConsoleController& c) const {
        return std::find(consoles->readyTables.begin(), consoles->readyTables.end(), &c) != consoles->readyTables.end();
    }
};

} // namespace bl::test
