/*
 * Copies the stored cafe name into a label once, on awake; a later change of the preference does
 * not reach the label from here.
 */
#include "core/CafeName.h"

#include "core/PrefKeys.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/store/PrefStore.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(CafeName)

void CafeName::describe(TypeBuilder<CafeName>& t) { t.field("cafeTxt", &CafeName::cafeTxt); }

void CafeName::awake() {
    if (cafeTxt) cafeTxt->text = engine().prefs().getString(PrefKeys::cafename);
}

} // namespace bl
