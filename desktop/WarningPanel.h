#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Animator;
class Label;

// The warning banner: one short message at a time, shown for 3.5 seconds. A warning that comes while
// one shows is dropped, not queued.
//
// It also watches the preference store each frame. A store that cannot write its file is told as
// soon as the banner is free, and again every 15 seconds of play while the fault lasts, so it is
// never lost behind another warning; a file that was deleted or replaced is told once; when every
// value is on disk again after a fault, the banner says so once. Each fault also goes to the log.
class WarningPanel : public Component {
    BL_COMPONENT(WarningPanel)
public:
    static inline WarningPanel* Instance = nullptr;

    Ref<Label> warningTxt;
    Ref<Animator> anim; // on the banner; bool "open"
    bool _warning = false;    // a warning is showing

    static constexpr double showSeconds = 3.5;
    static constexpr double storeRepeatSeconds = 15.0;

    void GenerateWarning(std::string text);
    // Ends the warning (called 3.5 s after it began).
    void closeanim();

    void awake() override;
    void update() override;
    ~WarningPanel() override;

private:
    enum class StoreNotice { None, Failed, Replaced, SavedAgain };
    void watchStore();
    void showText(std::string_view key);

    std::uint64_t storeFaults_ = 0;    // the store's fault count when last looked at
    bool storeWasFailing_ = false;     // a fault was seen and "saved again" is not yet told
    double storeSince_ = 0;            // play seconds since the store's warning was last shown
    StoreNotice storeNotice_ = StoreNotice::None; // waits for the banner to be free
};

} // namespace bl
