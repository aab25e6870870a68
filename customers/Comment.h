#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class Label;

// One review in the reviews window: its score and text, written on its two labels every frame.
class Comment : public Component {
    BL_COMPONENT(Comment)
public:
    float starPoint = 0;
    std::string comment;
    Ref<Label> starPointTxt; // the score with two decimals
    Ref<Label> commenTxt;

    // A score as the window writes it: exactly two decimals.
    static std::string scoreText(float score);

    void update() override;

private:
    float shownScore_ = 0;
    std::string shownScoreText_; // scoreText(shownScore_), empty until first written
};

} // namespace bl
