#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Animator;
class Label;

// The warning banner: one short message at a time, shown for 3.5 seconds. A warning that comes while
// one shows is dropped, not queued.
class WarningPanel : public Component {
    BL_COMPONENT(WarningPanel)
public:
    static inline WarningPanel* Instance = nullptr;

    Ref<Label> warningTxt;
    Ref<Animator> anim; // on the banner; bool "open"
    bool _warning = false;    // a warning is showing

    static constexpr double showSeconds = 3.5;

    void GenerateWarning(std::string text);
    // Ends the warning (called 3.5 s after it began).
    void closeanim();

    void awake() override;
    ~WarningPanel() override;
};

} // namespace bl
