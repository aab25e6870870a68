#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Animator;
class AudioSource;
class GameObject;
class Label;

// The small notice on the in-game computer that reports a customer's tip. One notice at a time: a tip
// that arrives while one is up is not shown. Its animation calls TipisSTARTED as it starts opening
// and TipisCLOSED once it has closed; the notice shows between the two.
class TipBox : public Component {
    BL_COMPONENT(TipBox)
public:
    static inline TipBox* Instance = nullptr;

    Ref<Label> tipBoxTxt;
    Ref<Animator> tipAnim;           // trigger "open"; lives on this object, whose events it calls
    bool tipIsShowing = false;
    Ref<AudioSource> computerSource; // the computer's sound
    Ref<GameObject> tipBoxOBJ;       // the notice

    // The text customers' tips are reported with, the same in every language: "Customer left a tip of
    // $12.50".
    static std::string tipText(float amount);

    void ShowTipBox(std::string txt);
    void TipisSTARTED();
    void TipisCLOSED();

    void awake() override;
    ~TipBox() override;
};

} // namespace bl
