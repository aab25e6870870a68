#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace bl {

// The pictures of the foods a customer may wait for at a table, by the table's food identifier.
class TableNeededItemsManager : public Component {
    BL_COMPONENT(TableNeededItemsManager)
public:
    static inline TableNeededItemsManager* Instance = nullptr;

    std::string hotdog, coke, water, chocolate, enegry, hamburger;

    // The picture of a food identifier; null for one that is no food.
    const std::string* pictureOf(const std::string& food) const;

    void awake() override;
    ~TableNeededItemsManager() override;
};

} // namespace bl
