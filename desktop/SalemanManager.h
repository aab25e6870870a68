#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class SalemanItems;

// The second-hand stand's daily draw: of each of the four shelves one offer is on show, chosen anew
// at creation and each morning. An offer bought during the day stays away until the next draw.
class SalemanManager : public Component {
    BL_COMPONENT(SalemanManager)
public:
    static inline SalemanManager* Instance = nullptr;

    Ref<SalemanItems> itemList1;
    Ref<SalemanItems> itemList2;
    Ref<SalemanItems> itemList3;
    Ref<SalemanItems> itemList4;

    // Hides every offer, then shows one offer of each shelf drawn uniformly (the same as yesterday's
    // is allowed).
    void OpenNewItems();

    void awake() override;
    ~SalemanManager() override;
};

} // namespace bl
