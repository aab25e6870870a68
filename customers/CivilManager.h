#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace bl {

class Civil;
class GameObject;

// Sends idle customers into the cafe in the day's dispatch windows, in batches that grow with the
// ready seats and a low hourly price; the same moment starts an announced inspection and may send
// the beggar or a thief.
class CivilManager : public Component {
    BL_COMPONENT(CivilManager)
public:
    std::vector<Ref<Civil>> civils;               // every active customer
    std::vector<Ref<Civil>> readyToCustomerCivil; // idle and owing nothing: may be sent now
    Ref<GameObject> civilNoComeInfo;              // "no more customers today"

    // The ten game minutes after every full and half hour from 09:30 to 20:30. Both bounds are
    // exclusive and compared as these float constants.
    struct Window {
        float lower, upper;
    };
    static constexpr Window windows[23] = {
        {9.3f, 9.4f},   {10.0f, 10.1f}, {10.3f, 10.4f}, {11.0f, 11.1f}, {11.3f, 11.4f}, {12.0f, 12.1f},
        {12.3f, 12.4f}, {13.0f, 13.1f}, {13.3f, 13.4f}, {14.0f, 14.1f}, {14.3f, 14.4f}, {15.0f, 15.1f},
        {15.3f, 15.4f}, {16.0f, 16.1f}, {16.3f, 16.4f}, {17.0f, 17.1f}, {17.3f, 17.4f}, {18.0f, 18.1f},
        {18.3f, 18.4f}, {19.0f, 19.1f}, {19.3f, 19.4f}, {20.0f, 20.1f}, {20.3f, 20.4f}};
    static constexpr double firstCustomerWait = 20;
    static constexpr double batchWait = 30;

    // Batch routines for this many ready seats, before the price level.
    static int batchFor(int totalReadyCount);
    // The batch after the hourly price level (1 cheapest .. 5 dearest), truncated toward zero.
    static int byPriceLevel(int n, int level);

    // Every customer to a fresh wander point with a fresh mood: the new day.
    void GoRandPosAllCivil();
    void CheckCustomers();
    void SendCustomer();
    void newCustomerLoop(int loopCount);

    bool locked() const { return customerProcessCompleted; }
    // Customers told to look for a seat since the scene began (also those who then found none).
    int sentCount = 0;

    void start() override;
    void update() override;

private:
    Routine sendOne(double wait);

    bool sendedNewCustomer = false;
    bool customerProcessCompleted = false; // the lock, from a dispatch until a routine's wait ends
};

} // namespace bl
