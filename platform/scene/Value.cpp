/*
 * Reads, prints and compares loosely typed values. The getters don't fail on a wrong kind: they
 * fall back to zero or to a shared empty object, so callers check the kind first where the
 * difference matters. Printing visits the held alternative and recurses through lists and maps.
 * Equality is looser than comparing the variants directly, since it first evens out number types
 * and null references.
 */
#include "platform/scene/Value.h"

#include <charconv>
#include <cmath>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace bl {
namespace {
// The getters below return references, so their fallbacks must outlive the call.
const std::string kEmpty;
const ValueList kEmptyList;
const ValueMap kEmptyMap;

std::string numberText(double d) {
    // Whole numbers under 1e15 print without a fraction or exponent, so 3.0 gives "3". The finite
    // test and the limit also keep the cast to long long in range; the rest, such as 0.5 or
    // infinity, goes to to_chars.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return std::to_string(static_cast<long long>(d));
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, res.ptr);
}
} // namespace

double Value::asNumber() const {
    if (auto* i = std::get_if<std::int64_t>(&data)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&data)) return *d;
    if (auto* b = std::get_if<bool>(&data)) return *b ? 1.0 : 0.0;
    return 0.0;
}

const std::string& Value::asString() const {
    if (auto* s = std::get_if<std::string>(&data)) return *s;
    return kEmpty;
}

const ValueList& Value::asList() const {
    if (auto* l = std::get_if<ValueList>(&data)) return *l;
    return kEmptyList;
}

const ValueMap& Value::asMap() const {
    if (auto* m = std::get_if<ValueMap>(&data)) return *m;
    return kEmptyMap;
}

const Value* Value::member(std::string_view key) const {
    // A non-map reads as an empty map and so gives null. With duplicate keys the first entry wins.
    for (const auto& [k, v] : asMap())
        if (k == key) return &v;
    return nullptr;
}

std::string Value::kindName() const {
    // The numbers are positions in Value::Data, so reordering its alternatives means reordering
    // these cases.
    switch (data.index()) {
    case 0: return "nothing";
    case 1: return "true/false";
    case 2: return "whole number";
    case 3: return "number";
    case 4: return "string";
    case 5: return "vector";
    case 6: return "object reference";
    case 7: return "component reference";
    case 8: return "template reference";
    case 9: return "list";
    default: return "map";
    }
}

std::string Value::toString() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return numberText(d); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(Vec3 v) const {
            return "(" + numberText(v.x) + ", " + numberText(v.y) + ", " + numberText(v.z) + ")";
        }
        std::string operator()(GameObject* o) const { return o ? o->path() : "null"; }
        std::string operator()(Component* c) const {
            return c ? c->gameObject().path() + ":" + std::string(c->typeName()) : "null";
        }
        std::string operator()(const Template*) const { return "<template>"; }
        std::string operator()(const ValueList& l) const {
            std::string s = "[";
            for (std::size_t i = 0; i < l.size(); ++i) s += (i ? ", " : "") + l[i].toString();
            return s + "]";
        }
        std::string operator()(const ValueMap& m) const {
            std::string s = "{";
            for (std::size_t i = 0; i < m.size(); ++i) s += (i ? ", " : "") + m[i].first + ": " + m[i].second.toString();
            return s + "}";
        }
    };
    return std::visit(Visitor{}, data);
}

namespace {
// A reference that points at nothing reads the same as the literal null.
bool isNull(const Value& v) {
    if (v.isNone()) return true;
    if (auto* o = std::get_if<GameObject*>(&v.data)) return !*o;
    if (auto* c = std::get_if<Component*>(&v.data)) return !*c;
    if (auto* t = std::get_if<const Template*>(&v.data)) return !*t;
    return false;
}
} // namespace

bool operator==(const Value& a, const Value& b) {
    // Ints and doubles compare by amount, so 1 equals 1.0. A bool doesn't count as a number here,
    // so true differs from 1.
    if (a.isNumber() && b.isNumber()) return a.asNumber() == b.asNumber();
    if (isNull(a) || isNull(b)) return isNull(a) && isNull(b);
    // Different kinds are unequal from here on. List and map elements come back through this
    // operator, so [1] equals [1.0]; map entries must also be in the same order.
    return a.data == b.data;
}

} // namespace bl
