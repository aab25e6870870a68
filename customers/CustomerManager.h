#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class Civil;

// The customers in the cafe right now: those going to or using a table, a console or an arcade
// machine. Others pick a customer to annoy from this list.
class CustomerManager : public Component {
    BL_COMPONENT(CustomerManager)
public:
    static inline CustomerManager* Instance = nullptr;

    std::vector<Ref<Civil>> customerList;
    int customerCount = 0;

    // Rebuilds the list from every active customer's state.
    void CheckCustomers();

    void awake() override;
    ~CustomerManager() override;

private:
    std::vector<Ref<Civil>> civils; // every active customer, as last found
};

} // namespace bl
