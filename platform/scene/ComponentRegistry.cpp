/*
 * Keeps type tables by class name, as pointers, so a table must outlive the registry.
 */
#include "platform/scene/ComponentRegistry.h"

namespace bl {

// Adding a name again replaces its earlier table.
void ComponentRegistry::add(const TypeInfo& type) { types_[type.name] = &type; }

const TypeInfo* ComponentRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

// The map is sorted, so the names come out in order.
std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, type] : types_) out.push_back(name);
    return out;
}

} // namespace bl
