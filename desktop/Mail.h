#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Label;

// One entry of the mail inbox: the sender and the text, shown on its labels every frame.
class Mail : public Component {
    BL_COMPONENT(Mail)
public:
    Ref<Label> sendedNameTxt;
    Ref<Label> contentTxt;
    std::string sendedName;
    std::string content;

    void update() override;
};

} // namespace bl
