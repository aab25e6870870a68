#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class ItemName;

// The placed items a foreclosure may take: every active object tagged "obj" that carries an
// ItemName, in the order found.
class AllOrdersList : public Component {
    BL_COMPONENT(AllOrdersList)
public:
    static inline AllOrdersList* Instance = nullptr;

    std::vector<Ref<ItemName>> allItems;

    // Collects the placed items afresh.
    void CheckAllItems();
    // Takes `count` random picks from the list as it stands: each picked item frees its save slot and
    // leaves the world. The list does not change between picks, so one item may be picked twice and
    // fewer items go; an empty list gives nothing. Then the list is collected again.
    void DeleteListItems(int count);

    void awake() override;
    ~AllOrdersList() override;
};

} // namespace bl
