#pragma once
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class CheapItems;

// One shelf of the second-hand stand: offers of which one at a time is on show.
class SalemanItems : public Component {
    BL_COMPONENT(SalemanItems)
public:
    std::vector<Ref<CheapItems>> Items;
};

} // namespace bl
