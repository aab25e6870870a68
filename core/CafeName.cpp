#include "core/CafeName.h"

#include "core/PrefKeys.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/PrefStore.h"
#include "platform/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(CafeName)

void CafeName::describe(TypeBuilder<CafeName>& t) { t.field("cafeTxt", &CafeName::cafeTxt); }

void CafeName::awake() {
    if (cafeTxt) cafeTxt->text = engine().prefs().getString(PrefKeys::cafename);
}

} // namespace bl
