#include "player/ItemMove.h"

#include "platform/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(ItemMove)

void ItemMove::describe(TypeBuilder<ItemMove>& t) { t.field("itemMoved", &ItemMove::itemMoved); }

void ItemMove::awake() { Instance = this; }

ItemMove::~ItemMove() {
    if (Instance == this) Instance = nullptr;
}

} // namespace bl
