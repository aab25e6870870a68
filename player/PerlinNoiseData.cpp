/*
 * Makes the noise settings reachable by field name; the record only holds values, and
 * PerlinNoiseScroller reads amplitude and frequency from it.
 */
#include "player/PerlinNoiseData.h"

#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(PerlinNoiseData)

void PerlinNoiseData::describe(TypeBuilder<PerlinNoiseData>& t) {
    t.field("transformTarget", &PerlinNoiseData::transformTarget);
    t.field("amplitude", &PerlinNoiseData::amplitude);
    t.field("frequency", &PerlinNoiseData::frequency);
}

} // namespace bl
