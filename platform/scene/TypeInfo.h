#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/Value.h"

namespace bl {

class Component;

// What a field is, so that the scene loader knows how to read it from a file.
enum class FieldKind { Bool, Int, Float, String, Vec3, Color, ObjectRef, ComponentRef, TemplateRef, List, Struct };

// One field of a component, listed once for the scene loader and the scenario driver.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    FieldKind elementKind = FieldKind::Int; // for lists
    std::string refType;                    // component class of a ComponentRef (or list of them)
    std::function<Value(const Component&)> get;
    // Returns an empty string on success, else what is wrong with the value.
    std::function<std::string(Component&, const Value&)> set;
};

// One operation of a component, reachable by name: button bindings, delayed calls, animation events
// and the scenario driver's `call`.
struct OperationInfo {
    std::string name;
    std::size_t arity = 0;
    // Returns an empty string on success, else what is wrong with the arguments.
    std::function<std::string(Component&, std::span<const Value>, Value& result)> call;
};

// The loader's view of a component class: its name, how to make one, its fields and operations.
class TypeInfo {
public:
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::function<Component*()> instance; // the manager's Instance, where the class has one
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* field(std::string_view fieldName) const;
    const OperationInfo* operation(std::string_view opName) const;
};

} // namespace bl
