#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class BillGenerator;

// One save slot for an open bill. Its object's name, followed by a suffix, keys the slot's record in
// the preference store; the names of bill slots and item slots must all differ, since both use "bool".
class BillSaver : public Component {
    BL_COMPONENT(BillSaver)
public:
    bool billsaved = false; // the slot holds an open bill
    std::string billName;
    int billPrice = 0;
    int billWaitingTime = 0;
    Ref<BillGenerator> billGenerator;

    // Fills the slot with a new bill (a slot handed out by BillSaveManager).
    void Hold(std::string name, int price, int waitingTime);
    // The bill went (paid, turned into a penalty bill or foreclosed): its record is cleared at once.
    void DeleteSavedObject();
    // Writes the record of an open bill; an empty slot writes nothing.
    void Save();
    // Reads a saved record back and re-creates its bill in the window; a record not marked saved is
    // skipped.
    void Load();

    std::string key(std::string_view suffix) const;
};

} // namespace bl
