/*
 * Turns a class's member pointers into a table through which its fields and operations can be
 * reached by name, using only Component and Value. buildTypeInfo() creates the TypeInfo and runs
 * T::describe, whose calls on TypeBuilder each append an entry; the stored lambdas cast the
 * Component back to T and leave conversion to ValueTraits. Conversion failures travel as strings,
 * empty meaning success. BL_DEFINE_TYPE keeps the finished table in a function-local static, so it
 * is built at the first staticType() call.
 */
#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/TypeInfo.h"
#include "platform/scene/ValueTraits.h"

namespace bl {

namespace detail {
// A plain pointer to a scene object or component would dangle once its target goes; listed
// references are Refs. Template pointers are fine: templates outlive the scene.
template <class F> inline constexpr bool isRawSceneRef = std::is_pointer_v<F> && !std::is_same_v<F, const Template*>;
template <class F> struct IsRawSceneRefList : std::false_type {};
template <class E, class A> struct IsRawSceneRefList<std::vector<E, A>> : std::bool_constant<isRawSceneRef<E>> {};

// Detects whether a traits class offers refType(). The literal 0 prefers test(int); when refType()
// is missing, that overload drops out and the variadic one answers false.
template <class T> struct ValueTraitsHasRefType {
    template <class U> static auto test(int) -> decltype(U::refType(), std::true_type{});
    template <class> static std::false_type test(...);
    static constexpr bool value = decltype(test<T>(0))::value;
};
} // namespace detail

// Fills a class's field and operation table:
//   void TimerManager::describe(bl::TypeBuilder<TimerManager>& t) {
//       t.field("game_Time", &TimerManager::game_Time);
//       t.operation("PoliceRaidOnToday", &TimerManager::PoliceRaidOnToday);
//   }
template <class T> class TypeBuilder {
public:
    // Keeps a reference, so info must outlive the builder.
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F> TypeBuilder& field(const char* name, F T::*member) {
        using Traits = ValueTraits<std::remove_cv_t<F>>;
        static_assert(!detail::isRawSceneRef<F> && !detail::IsRawSceneRefList<F>::value,
                      "a listed reference field must be a Ref<T> (or a std::vector of them), not a plain pointer");
        FieldInfo f;
        f.name = name;
        f.kind = Traits::kind;
        // For a list, kind says only List; the element's kind and referenced type come from the
        // traits of value_type.
        if constexpr (Traits::kind == FieldKind::List) {
            using E = typename F::value_type;
            f.elementKind = ValueTraits<E>::kind;
            if constexpr (detail::ValueTraitsHasRefType<ValueTraits<E>>::value) f.refType = ValueTraits<E>::refType();
        }
        if constexpr (detail::ValueTraitsHasRefType<Traits>::value) f.refType = Traits::refType();
        // The casts here and in set are unchecked: the component passed in must really be a T.
        f.get = [member](const Component& c) { return Traits::to(static_cast<const T&>(c).*member); };
        f.set = [member](Component& c, const Value& v) {
            return Traits::from(v, static_cast<T&>(c).*member);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A field read and written through accessors, for state that must react to a change.
    template <class V, class G, class S> TypeBuilder& property(const char* name, G getter, S setter) {
        using Traits = ValueTraits<V>;
        FieldInfo f;
        f.name = name;
        f.kind = Traits::kind;
        if constexpr (detail::ValueTraitsHasRefType<Traits>::value) f.refType = Traits::refType();
        f.get = [getter](const Component& c) { return Traits::to(std::invoke(getter, static_cast<const T&>(c))); };
        f.set = [setter](Component& c, const Value& v) {
            // Converted into a temporary first, so a value that fails never reaches the setter.
            V value{};
            if (auto err = Traits::from(v, value); !err.empty()) return err;
            std::invoke(setter, static_cast<T&>(c), value);
            return std::string{};
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class R, class... A> TypeBuilder& operation(const char* name, R (T::*fn)(A...)) {
        OperationInfo op;
        op.name = name;
        op.arity = sizeof...(A);
        // The count check comes first because callWith indexes args without a bounds check.
        op.call = [fn](Component& c, std::span<const Value> args, Value& result) -> std::string {
            if (args.size() != sizeof...(A))
                return "takes " + std::to_string(sizeof...(A)) + " argument(s), given " + std::to_string(args.size());
            return callWith<R, A...>(static_cast<T&>(c), fn, args, result, std::index_sequence_for<A...>{});
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }

private:
    template <class R, class... A, std::size_t... I>
    static std::string callWith(T& self, R (T::*fn)(A...), [[maybe_unused]] std::span<const Value> args,
                                [[maybe_unused]] Value& result,
                                std::index_sequence<I...>) {
        // Holds the converted arguments, stripped of const and reference, so a method taking a
        // reference binds to these copies, which last only for this call.
        std::tuple<std::remove_cvref_t<A>...> values;
        // The fold below converts left to right and skips the rest after the first error, so the
        // method never runs with partial arguments. A bad second argument has I = 1 and reports
        // "argument 2: ...".
        std::string err;
        ((err.empty() ? (err = ValueTraits<std::remove_cvref_t<A>>::from(args[I], std::get<I>(values)),
                         err.empty() ? void() : void(err = "argument " + std::to_string(I + 1) + ": " + err))
                      : void()),
         ...);
        if (!err.empty()) return err;
        // A void method leaves result as the caller passed it.
        if constexpr (std::is_void_v<R>) {
            (self.*fn)(std::get<I>(values)...);
        } else {
            result = ValueTraits<std::remove_cvref_t<R>>::to((self.*fn)(std::get<I>(values)...));
        }
        return {};
    }

    TypeInfo& info_;
};

// Builds the table of T once, from T::describe.
template <class T> TypeInfo buildTypeInfo() {
    TypeInfo info;
    info.name = std::string(T::TypeName);
    // Abstract classes get no create function, since make_unique could not instantiate them.
    if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    // The lambda reads T::Instance when called, not now, so it follows whatever the static holds
    // at that time.
    if constexpr (requires { T::Instance; }) info.instance = [] { return static_cast<Component*>(T::Instance); };
    TypeBuilder<T> builder(info);
    T::describe(builder);
    return info;
}

} // namespace bl

// Defines T::staticType(); put it in the class's source file beside T::describe.
#define BL_DEFINE_TYPE(ClassName)                                             \
    const ::bl::TypeInfo& ClassName::staticType() {                           \
        static const ::bl::TypeInfo info = ::bl::buildTypeInfo<ClassName>();  \
        return info;                                                          \
    }
