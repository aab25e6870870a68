/*
 * Runs two separate things: a prompt box opened and closed on request, and two hints for the held
 * item that update works out again each frame. ShowTips and CloseTips set their flags at once and
 * leave the timed part to a routine; while a flag is up, a further slow prompt or closing is
 * turned away. The box stays active, and counts as shown, until its closing time is over.
 */
#include "frontend/TipsManager.h"

#include <array>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(TipsManager)

void TipsManager::describe(TypeBuilder<TipsManager>& t) {
    t.field("tipsObj", &TipsManager::tipsObj);
    t.field("tipsTxt", &TipsManager::tipsTxt);
    t.field("tipsAnim", &TipsManager::tipsAnim);
    t.field("playerRay", &TipsManager::playerRay);
    t.field("rotateTips", &TipsManager::rotateTips);
    t.field("throwTips", &TipsManager::throwTips);
    t.field("closedOrder", &TipsManager::closedOrder);
    t.field("showOrder", &TipsManager::showOrder);
    t.operation("ShowTips", &TipsManager::ShowTips);
    t.operation("CloseTips", &TipsManager::CloseTips);
}

namespace {

constexpr double kShowHold = 0.2;  // a slow prompt blocks the next one this long
constexpr double kCloseTime = 0.35; // the box's closing animation

// The held tools: they cannot be turned, only carried (or thrown, for the ones that are items).
constexpr std::array<std::string_view, 4> kTools{"baseballbat", "sellgun", "temp", "broom"};

// Skips the call when nothing changes, since update asks for the same state frame after frame.
void show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

} // namespace

TipsManager::~TipsManager() {
    if (Instance == this) Instance = nullptr;
}

void TipsManager::awake() { Instance = this; }

bool TipsManager::boxShows() const { return tipsObj && tipsObj->activeSelf(); }

bool TipsManager::handsEmpty() const { return !playerRay || playerRay->heldID().empty(); }

void TipsManager::ShowTips(std::string txt, bool fast) {
    if (!fast) {
        if (showOrder) return;
        // Set before the routine starts, so a second slow request in the same frame is already
        // refused.
        showOrder = true;
    }
    startRoutine(Show(std::move(txt), fast));
}

Routine TipsManager::Show(std::string txt, bool fast) {
    // A slow prompt that finds the box up or the hands full is dropped, not queued, but still
    // waits out the hold.
    if (fast || (!boxShows() && handsEmpty())) {
        if (tipsAnim) tipsAnim->setBool("open", true);
        show(tipsObj, true);
        if (tipsTxt) tipsTxt->text = std::move(txt);
    }
    co_await waitSeconds(kShowHold);
    showOrder = false;
}

void TipsManager::CloseTips() {
    if (closedOrder || !boxShows()) return;
    closedOrder = true;
    if (tipsAnim) tipsAnim->setBool("open", false);
    startRoutine(Close());
}

Routine TipsManager::Close() {
    // The box has to stay active with its text while the animation plays, so both go only
    // afterwards.
    co_await waitSeconds(kCloseTime);
    show(tipsObj, false);
    if (tipsTxt) tipsTxt->text.clear();
    closedOrder = false;
}

void TipsManager::update() {
    if (playerRay && playerRay->playerFrozen()) {
        show(rotateTips, false);
        show(throwTips, false);
        return;
    }
    const std::string_view held = playerRay ? playerRay->heldID() : std::string_view{};
    // Empty hands and one-character ids count as tools here, so they never bring up the turning
    // hint.
    bool tool = held.size() < 2;
    for (std::string_view t : kTools) tool = tool || held == t;
    if (tool) {
        show(rotateTips, false);
        show(throwTips, playerRay && playerRay->carriesItem());
    } else {
        show(rotateTips, true);
        show(throwTips, false);
    }
}

} // namespace bl
