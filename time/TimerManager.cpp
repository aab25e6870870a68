#include "time/TimerManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "core/LocalizedText.h"
#include "core/MessagePort.h"
#include "core/TextKeys.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/scene/Log.h"
#include "platform/time/Random.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {
namespace {

constexpr int kRaidFirstHour = 13;
constexpr int kRaidLastHour = 17;

// The last minute of each hour as written in decimal. The clock compares its float widened to
// double against these literals, not against float values, so where the float nearest to H.59 lies
// above the decimal H.59 that float already counts as past the hour.
constexpr std::array<double, 24> kLastMinute{0.59,  1.59,  2.59,  3.59,  4.59,  5.59,  6.59,  7.59,
                                             8.59,  9.59,  10.59, 11.59, 12.59, 13.59, 14.59, 15.59,
                                             16.59, 17.59, 18.59, 19.59, 20.59, 21.59, 22.59, 23.59};

} // namespace

BL_DEFINE_TYPE(TimerManager)

void TimerManager::describe(TypeBuilder<TimerManager>& t) {
    t.field("timeTxt", &TimerManager::timeTxt);
    t.field("game_Time", &TimerManager::game_Time);
    t.field("day", &TimerManager::day);
    t.field("_policeRaidToday", &TimerManager::_policeRaidToday);
    t.field("_raidTime", &TimerManager::_raidTime);
    t.field("gameUpperX", &TimerManager::gameUpperX);
    t.operation("PoliceRaidOnToday", &TimerManager::PoliceRaidOnToday);
}

TimerManager::~TimerManager() {
    if (Instance == this) Instance = nullptr;
}

void TimerManager::awake() { Instance = this; }

std::string TimerManager::display(float gameTime) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, gameTime, std::chars_format::fixed, 2);
    std::string text = ec == std::errc{} ? std::string(buffer, end) : std::string("0.00");
    if (gameTime < 10) text.insert(0, "0");
    // "HH.MM": the hours are the first two characters, the minutes the two after the point.
    return text.substr(0, 2) + ":" + text.substr(std::min<std::size_t>(3, text.size()), 2);
}

float TimerManager::rollOver(float gameTime) {
    for (int hour = 1; hour <= 23; ++hour) {
        const double t = gameTime;
        if (t < hour && t > kLastMinute[static_cast<std::size_t>(hour - 1)]) gameTime = static_cast<float>(hour);
    }
    const double t = gameTime;
    if (t < 24 && t > kLastMinute[23]) gameTime = 0.0f;
    // A clock fast enough to jump past 24 in one frame would otherwise never wrap.
    if (t >= 24) gameTime = 0.0f;
    return gameTime;
}

void TimerManager::update() {
    if (timeTxt) timeTxt->text = display(game_Time);
    game_Time += static_cast<float>(engine().time().deltaTime) * gameUpperX;
    game_Time = rollOver(game_Time);
}

void TimerManager::PoliceRaidOnToday() {
    _raidTime = engine().random().rangeInclusive(kRaidFirstHour, kRaidLastHour);
    _policeRaidToday = true;

    const auto sender = LocalizedText::fromCatalog(engine().texts(), TextKeys::policeMailSender).select(engine().prefs());
    const auto content =
        LocalizedText::fromCatalog(engine().texts(), TextKeys::policeMailInspection).select(engine().prefs());
    if (!sender || !content) return; // no text in this language: the inspection stands, unannounced
    if (!engine().service<MessagePort>().mail(*sender, *content))
        engine().log().warning("TimerManager: no mail inbox for the police's mail");
}

} // namespace bl
