/*
 * Looks up a component class's fields and operations by exact name, scanning in listed order; null
 * means no such name.
 */
#include "platform/scene/TypeInfo.h"

namespace bl {

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view opName) const {
    for (const auto& o : operations)
        if (o.name == opName) return &o;
    return nullptr;
}

} // namespace bl
