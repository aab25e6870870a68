/*
 * Hands the registry the core component classes by type, one call each. The list is kept by hand,
 * so a new class needs its own line here to be registered by this function.
 */
#include "core/CoreComponents.h"

#include "core/CafeName.h"
#include "core/ItemSaver.h"
#include "core/ItemSaverManager.h"
#include "core/LanguageManager.h"
#include "core/MoneyTxt.h"
#include "core/SaveManager.h"
#include "core/TxtTranslator.h"
#include "core/TxtTranslatorRichLabel.h"
#include "platform/scene/ComponentRegistry.h"

namespace bl {

void registerCoreComponents(ComponentRegistry& registry) {
    registry.add<TxtTranslator>();
    registry.add<TxtTranslatorRichLabel>();
    registry.add<LanguageManager>();
    registry.add<MoneyTxt>();
    registry.add<CafeName>();
    registry.add<ItemSaverManager>();
    registry.add<ItemSaver>();
    registry.add<SaveManager>();
}

} // namespace bl
