/*
 * Registers one shelf's offers as plain data, which SalemanManager hides and draws from.
 */
#include "desktop/SalemanItems.h"

#include "desktop/CheapItems.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(SalemanItems)

void SalemanItems::describe(TypeBuilder<SalemanItems>& t) { t.field("Items", &SalemanItems::Items); }

} // namespace bl
