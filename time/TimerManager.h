#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Label;

// The game clock. `game_Time` holds the time of day: the integer part is the hour, the fraction read
// as two decimal digits the minute, so 13.25 is 13:25. The clock runs on scaled time and wraps at
// midnight without touching `day`, which only sleeping changes.
class TimerManager : public Component {
    BL_COMPONENT(TimerManager)
public:
    inline static TimerManager* Instance = nullptr;

    Ref<Label> timeTxt;
    float game_Time = 9.0f;
    int day = 1;
    bool _policeRaidToday = false;
    int _raidTime = 0;       // the hour of an announced inspection, 13..17
    // Added to game_Time per scaled second. 0.01 is one game minute per second, the pace the game
    // scene uses: a day from 09:00 to 21:00 then takes twelve real minutes.
    float gameUpperX = 0.01f;

    TimerManager() = default;
    // Lets go of Instance when it is the one registered, so that it never points past its scene.
    ~TimerManager() override;

    void awake() override;
    // Shows the time, then advances it and rolls the minutes over.
    void update() override;

    // Announces an inspection for today at a random hour and mails the player about it.
    void PoliceRaidOnToday();

    // "HH:MM" of a clock value, as the clock label shows it.
    static std::string display(float gameTime);
    // Turns a value whose minutes passed .59 into the next full hour (and 23.59 into 0).
    static float rollOver(float gameTime);
};

} // namespace bl
