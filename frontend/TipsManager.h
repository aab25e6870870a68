#pragma once
#include <string>

#include "frontend/HandsView.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace bl {

class Animator;
class GameObject;
class Label;

// The one-line prompt under the cross-hair ("Press 'E' to Eat", "I can sleep after 21:00") and the two
// fixed hints for the held item: turning it while placing, throwing it while carrying.
//
// The interaction ray asks for a prompt every frame while it rests on something usable. A fast
// prompt replaces the text at once; a slow one shows only when no prompt is up and the hands are
// empty, and at most one slow prompt waits at a time.
class TipsManager : public Component {
    BL_COMPONENT(TipsManager)
public:
    static inline TipsManager* Instance = nullptr;

    Ref<GameObject> tipsObj;      // the prompt box
    Ref<Label> tipsTxt;           // its text
    Ref<Animator> tipsAnim;       // bool "open"
    Ref<HandsView> playerRay;     // the interaction ray: what the hands hold
    Ref<GameObject> rotateTips;
    Ref<GameObject> throwTips;
    bool closedOrder = false; // a closing is under way
    bool showOrder = false;   // a slow prompt is under way

    void ShowTips(std::string txt, bool fast);
    void CloseTips();

    void awake() override;
    void update() override;
    ~TipsManager() override;

private:
    Routine Show(std::string txt, bool fast);
    Routine Close();
    bool boxShows() const;
    bool handsEmpty() const;
};

} // namespace bl
