#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace bl {

// The pointer's picture: the normal one, and the one shown while it is over a button. The pointer stays
// visible and free: locking it is left to nothing, so Lock and Unlocked change nothing.
class CursorManager : public Component {
    BL_COMPONENT(CursorManager)
public:
    static inline CursorManager* Instance = nullptr;

    std::string cursor1 = "cursor1"; // the normal picture
    std::string cursor2 = "cursor2"; // over a button

    void CursorImageSetNormal();
    void CursorImageSetHover();
    void Lock();
    void Unlocked();

    void awake() override;
    void start() override;
    ~CursorManager() override;
};

} // namespace bl
