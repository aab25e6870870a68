#pragma once
#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class Comment;
class ComputerController;
class Label;

// The reviews window: the list of every review posted since the game scene was made and the cafe's
// rating, their mean. It sits on the window, which is active when the scene is made so that this
// runs, and hides it at once.
class StoreStars : public Component {
    BL_COMPONENT(StoreStars)
public:
    std::vector<Ref<Comment>> comments; // in posting order
    Ref<Label> generalTxt;              // the rating, two decimals
    Ref<ComputerController> computerController;
    float generalStar = 0; // the stored rating, read when the game is continued

    // The rating becomes the mean score of `comments`: on the label, for the customers and in the
    // store ("storepoint").
    void SetStarPoint();

    // The mean of the listed scores; none while the list is empty.
    std::optional<float> meanScore() const;

    void awake() override;
};

} // namespace bl
