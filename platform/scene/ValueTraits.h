/*
 * Converts between C++ field types and Value, one ValueTraits specialisation per type, picked at
 * compile time. Each has a FieldKind, a `to` that wraps the field and a `from` that checks a Value
 * and fills the field or returns an error text. Compound types build on simpler ones: enums on
 * their underlying integer, rotations on Vec3, Refs on raw pointers and lists on their element
 * type, so a rule changed in a simple one spreads to those. A type with no specialisation doesn't
 * compile.
 */
#pragma once
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Quat.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeInfo.h"
#include "platform/scene/Value.h"

namespace bl {

class Template;

// How a field of type T is read from and shown as a Value. `from` returns "" on success, else what
// is wrong. Game types may add specialisations of their own.
template <class T, class = void> struct ValueTraits;

namespace detail {
// Names the kind that was found, not its content: 2.5 offered to an int field gives "expected a
// whole number, found number".
inline std::string expected(const char* what, const Value& v) {
    return std::string("expected ") + what + ", found " + v.kindName();
}
// The length must match exactly and is checked before anything is written. A non-number further on
// returns false with the earlier elements already in out, so callers pass a scratch array.
inline bool readVec(const Value& v, std::size_t n, float* out) {
    if (!v.isList() || v.asList().size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!v.asList()[i].isNumber()) return false;
        out[i] = static_cast<float>(v.asList()[i].asNumber());
    }
    return true;
}
} // namespace detail

template <> struct ValueTraits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static Value to(bool b) { return b; }
    static std::string from(const Value& v, bool& out) {
        if (!v.isBool()) return detail::expected("true or false", v);
        out = std::get<bool>(v.data);
        return {};
    }
};

// bool is integral too, but has its own specialisation above and is excluded here.
template <class I>
struct ValueTraits<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static constexpr FieldKind kind = FieldKind::Int;
    static Value to(I i) { return static_cast<std::int64_t>(i); }
    static std::string from(const Value& v, I& out) {
        // Doubles are accepted when they are whole, so 3.0 reads as 3. Bools are refused, because
        // isNumber() doesn't include them.
        if (!v.isNumber()) return detail::expected("a whole number", v);
        double d = v.asNumber();
        // NaN also stops here, since it compares unequal even to itself. Infinity passes and is
        // caught by the range check.
        if (d != std::floor(d)) return detail::expected("a whole number", v);
        // Checked before the cast, which would be undefined for a double outside the target type:
        // 300 for an 8-bit unsigned field is reported, not wrapped.
        if (d < static_cast<double>(std::numeric_limits<I>::min()) ||
            d > static_cast<double>(std::numeric_limits<I>::max()))
            return "number out of range";
        out = static_cast<I>(d);
        return {};
    }
};

template <class E> struct ValueTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static constexpr FieldKind kind = FieldKind::Int;
    static Value to(E e) { return static_cast<std::int64_t>(static_cast<U>(e)); }
    // The range that applies is that of the underlying type: an enum over an unsigned 8-bit type
    // takes 0 to 255.
    static std::string from(const Value& v, E& out) {
        U u{};
        if (auto err = ValueTraits<U>::from(v, u); !err.empty()) return err;
        out = static_cast<E>(u);
        return {};
    }
};

template <class F> struct ValueTraits<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static constexpr FieldKind kind = FieldKind::Float;
    static Value to(F f) { return static_cast<double>(f); }
    static std::string from(const Value& v, F& out) {
        // Whole numbers are welcome too, so a file may say 2 for 2.0.
        if (!v.isNumber()) return detail::expected("a number", v);
        out = static_cast<F>(v.asNumber());
        return {};
    }
};

template <> struct ValueTraits<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static Value to(const std::string& s) { return s; }
    static std::string from(const Value& v, std::string& out) {
        if (!v.isString()) return detail::expected("a string", v);
        out = v.asString();
        return {};
    }
};

template <> struct ValueTraits<Vec3> {
    static constexpr FieldKind kind = FieldKind::Vec3;
    static Value to(Vec3 v) { return v; }
    static std::string from(const Value& v, Vec3& out) {
        // Takes the vector that `to` produces as well as a three-number list, so a value read from
        // one field can be set on another.
        if (auto* p = std::get_if<Vec3>(&v.data)) { out = *p; return {}; }
        float f[3];
        if (!detail::readVec(v, 3, f)) return detail::expected("[x, y, z]", v);
        out = {f[0], f[1], f[2]};
        return {};
    }
};

// Rotations are written as Euler degrees.
template <> struct ValueTraits<Quat> {
    static constexpr FieldKind kind = FieldKind::Vec3;
    static Value to(Quat q) { return q.eulerAngles(); }
    static std::string from(const Value& v, Quat& out) {
        Vec3 e;
        // Goes through Vec3 and thus accepts both of its forms; out changes only once the angles
        // have been read.
        if (auto err = ValueTraits<Vec3>::from(v, e); !err.empty()) return err;
        out = Quat::euler(e);
        return {};
    }
};

template <> struct ValueTraits<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    // Writes four components even where three were read, so [1, 0, 0] comes back as [1, 0, 0, 1].
    static Value to(Color c) { return ValueList{c.r, c.g, c.b, c.a}; }
    static std::string from(const Value& v, Color& out) {
        // Alpha starts at 1 and keeps that value for a three-number list: the four-number attempt
        // fails on the length before it writes anything.
        float f[4] = {1, 1, 1, 1};
        if (!detail::readVec(v, 4, f) && !detail::readVec(v, 3, f)) return detail::expected("[r, g, b] or [r, g, b, a]", v);
        out = {f[0], f[1], f[2], f[3]};
        return {};
    }
};

template <> struct ValueTraits<GameObject*> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static Value to(GameObject* o) { return o; }
    static std::string from(const Value& v, GameObject*& out) {
        if (v.isNone()) { out = nullptr; return {}; }
        if (auto* p = std::get_if<GameObject*>(&v.data)) { out = *p; return {}; }
        // A component stands for the object it sits on; a null component gives a null object.
        if (auto* c = std::get_if<Component*>(&v.data)) { out = *c ? &(*c)->gameObject() : nullptr; return {}; }
        return detail::expected("an object reference", v);
    }
};

// Accepts a component of class C or derived from it, or an object that carries one. None and null
// references clear the pointer without an error.
template <class C> struct ValueTraits<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr FieldKind kind = FieldKind::ComponentRef;
    static std::string refType() { return std::string(C::TypeName); }
    static Value to(C* c) { return static_cast<Component*>(c); }
    static std::string from(const Value& v, C*& out) {
        if (v.isNone()) { out = nullptr; return {}; }
        if (auto* c = std::get_if<Component*>(&v.data)) {
            out = dynamic_cast<C*>(*c);
            // The cast gives null both for a null reference and for a wrong class; only the second
            // is an error. By then out is already null, unlike in the other conversions, which
            // leave it alone on failure.
            if (*c && !out) return "component " + std::string((*c)->typeName()) + " is not a " + std::string(C::TypeName);
            return {};
        }
        if (auto* o = std::get_if<GameObject*>(&v.data)) {
            if (!*o) { out = nullptr; return {}; }
            // Naming the object is enough: the component is looked up on it, and its absence is
            // reported with the object's path.
            out = (*o)->getComponent<C>();
            if (!out) return "object " + (*o)->path() + " has no " + std::string(C::TypeName);
            return {};
        }
        return "expected a reference to an object with a " + std::string(C::TypeName) + ", found " + v.kindName();
    }
};

// Listed reference fields are Refs: they read null once their target is destroyed. They read and
// write as the plain pointers above (the raw forms remain for operations' arguments and results).
template <> struct ValueTraits<Ref<GameObject>> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static Value to(const Ref<GameObject>& r) { return r.get(); }
    static std::string from(const Value& v, Ref<GameObject>& out) {
        // Reads into a plain pointer first, so a refused value leaves the Ref pointing where it
        // did.
        GameObject* p = nullptr;
        if (auto err = ValueTraits<GameObject*>::from(v, p); !err.empty()) return err;
        out = p;
        return {};
    }
};

template <class C> struct ValueTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr FieldKind kind = FieldKind::ComponentRef;
    static std::string refType() { return std::string(C::TypeName); }
    static Value to(const Ref<C>& r) { return static_cast<Component*>(r.get()); }
    static std::string from(const Value& v, Ref<C>& out) {
        // The raw conversion may null its output on an error; this temporary takes that, and the
        // field keeps its old target.
        C* p = nullptr;
        if (auto err = ValueTraits<C*>::from(v, p); !err.empty()) return err;
        out = p;
        return {};
    }
};

template <> struct ValueTraits<const Template*> {
    static constexpr FieldKind kind = FieldKind::TemplateRef;
    static Value to(const Template* t) { return t; }
    static std::string from(const Value& v, const Template*& out) {
        if (v.isNone()) { out = nullptr; return {}; }
        if (auto* p = std::get_if<const Template*>(&v.data)) { out = *p; return {}; }
        return detail::expected("a template reference", v);
    }
};

// A list of Refs reads as its live entries: an entry whose target was destroyed is left out, as if
// the list had dropped it.
template <class T> struct ValueTraits<std::vector<Ref<T>>> {
    static constexpr FieldKind kind = FieldKind::List;
    static constexpr FieldKind elementKind = ValueTraits<Ref<T>>::kind;
    static Value to(const std::vector<Ref<T>>& list) {
        ValueList out;
        out.reserve(list.size());
        // Positions can shift because of this: with the second of three targets destroyed, the
        // third reads as item 1, counting from 0.
        for (const auto& e : list)
            if (e) out.push_back(ValueTraits<Ref<T>>::to(e));
        return out;
    }
    static std::string from(const Value& v, std::vector<Ref<T>>& out) {
        if (!v.isList()) return detail::expected("a list", v);
        std::vector<Ref<T>> result;
        result.reserve(v.asList().size());
        for (std::size_t i = 0; i < v.asList().size(); ++i) {
            // A null item is accepted and stored as an empty Ref, which `to` then skips: writing
            // [A, null, B] reads back as [A, B].
            Ref<T> e;
            if (auto err = ValueTraits<Ref<T>>::from(v.asList()[i], e); !err.empty())
                return "item " + std::to_string(i) + ": " + err;
            result.push_back(std::move(e));
        }
        out = std::move(result);
        return {};
    }
};

// For element types other than Ref; the specialisation above is the closer match for those.
// Elements may be lists themselves, and their errors nest, as in "item 1: item 0: expected a
// number, found string".
template <class T> struct ValueTraits<std::vector<T>> {
    static constexpr FieldKind kind = FieldKind::List;
    static constexpr FieldKind elementKind = ValueTraits<T>::kind;
    static Value to(const std::vector<T>& list) {
        ValueList out;
        out.reserve(list.size());
        for (const auto& e : list) out.push_back(ValueTraits<T>::to(e));
        return out;
    }
    static std::string from(const Value& v, std::vector<T>& out) {
        if (!v.isList()) return detail::expected("a list", v);
        // Filled aside and moved in at the end, so one bad item leaves the whole old list in
        // place.
        std::vector<T> result;
        result.reserve(v.asList().size());
        for (std::size_t i = 0; i < v.asList().size(); ++i) {
            T e{};
            if (auto err = ValueTraits<T>::from(v.asList()[i], e); !err.empty())
                return "item " + std::to_string(i) + ": " + err;
            result.push_back(std::move(e));
        }
        out = std::move(result);
        return {};
    }
};

} // namespace bl
