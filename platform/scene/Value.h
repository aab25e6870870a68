#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/scene/Vec3.h"

namespace bl {

class GameObject;
class Component;
class Template;
struct Value;

using ValueList = std::vector<Value>;
using ValueMap = std::vector<std::pair<std::string, Value>>;

// A loosely typed value: what scene files, scenario scripts and the field and operation tables of
// components exchange. Object, component and template references are resolved before they get here.
struct Value {
    using Data = std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec3, GameObject*,
                              Component*, const Template*, ValueList, ValueMap>;
    Data data;

    Value() = default;
    Value(bool b) : data(b) {}
    Value(int i) : data(std::int64_t{i}) {}
    Value(std::int64_t i) : data(i) {}
    Value(float f) : data(double{f}) {}
    Value(double d) : data(d) {}
    Value(const char* s) : data(std::string(s)) {}
    Value(std::string s) : data(std::move(s)) {}
    Value(Vec3 v) : data(v) {}
    Value(GameObject* o) : data(o) {}
    Value(Component* c) : data(c) {}
    Value(const Template* t) : data(t) {}
    Value(ValueList l) : data(std::move(l)) {}
    Value(ValueMap m) : data(std::move(m)) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(data); }
    bool isBool() const { return std::holds_alternative<bool>(data); }
    bool isInt() const { return std::holds_alternative<std::int64_t>(data); }
    bool isNumber() const { return isInt() || std::holds_alternative<double>(data); }
    bool isString() const { return std::holds_alternative<std::string>(data); }
    bool isList() const { return std::holds_alternative<ValueList>(data); }
    bool isMap() const { return std::holds_alternative<ValueMap>(data); }

    double asNumber() const; // numbers and bools; 0 otherwise
    const std::string& asString() const; // empty for non-strings
    const ValueList& asList() const;
    const ValueMap& asMap() const;
    const Value* member(std::string_view key) const; // for maps; null when absent

    // The kind in words, for error messages: "number", "string", "object reference", ...
    std::string kindName() const;
    // How `print` shows the value: numbers in shortest form, strings as they are, objects by path.
    std::string toString() const;
};

bool operator==(const Value& a, const Value& b);

} // namespace bl
