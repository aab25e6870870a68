#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/TypeInfo.h"

namespace bl {

// The component classes a scene file may name. Each part of the program adds its own classes.
class ComponentRegistry {
public:
    template <class T> void add() { add(T::staticType()); }
    void add(const TypeInfo& type);
    const TypeInfo* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, const TypeInfo*, std::less<>> types_;
};

} // namespace bl
