/*
 * Fires event bindings and converts them to and from the map form. from() checks the keys, method,
 * target, component and argument count in turn and resolves the target to one component; fire()
 * looks the operation up by name on each call and chooses which arguments to pass. Both return an
 * empty string on success and otherwise a text saying what went wrong.
 */
#include "platform/ui/EventBinding.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeInfo.h"

namespace bl {
namespace {

std::string describeTarget(const Component& c, std::string_view method) {
    return c.gameObject().path() + ":" + std::string(c.typeName()) + "." + std::string(method);
}

const OperationInfo* findOperation(const Component& c, std::string_view method) {
    return c.typeInfo() ? c.typeInfo()->operation(method) : nullptr;
}

} // namespace

std::string EventBinding::fire(std::span<const Value> dynamicArgs) const {
    // An expired reference is told apart from one that was never set. Neither leads to a
    // component, so these two messages name only the method; a target that is still reachable but
    // marked destroyed can be described with its path.
    if (target.expired()) return "binding to " + method + ": the target was destroyed";
    if (!target) return "binding to " + method + " has no target";
    if (target->destroyed()) return describeTarget(*target, method) + ": the target was destroyed";
    const OperationInfo* op = findOperation(*target, method);
    if (!op) return describeTarget(*target, method) + ": no such operation";
    // Fixed arguments win over the event's. Without them, a slider's single value reaches an
    // operation of arity 1, while one of arity 0 gets an empty span.
    std::span<const Value> use;
    if (!args.empty())
        use = args;
    else if (op->arity == dynamicArgs.size())
        use = dynamicArgs;
    Value result;
    if (auto err = op->call(*target, use, result); !err.empty()) return describeTarget(*target, method) + ": " + err;
    return {};
}

// The target is written as its object plus a class name, so from() has to find the component again
// by that name. A binding without a target writes a null object, which from() refuses.
Value ValueTraits<EventBinding>::to(const EventBinding& b) {
    ValueMap m;
    m.emplace_back("target", b.target ? &b.target->gameObject() : static_cast<GameObject*>(nullptr));
    m.emplace_back("component", b.target ? std::string(b.target->typeName()) : std::string{});
    m.emplace_back("method", b.method);
    m.emplace_back("args", ValueList(b.args));
    return m;
}

std::string ValueTraits<EventBinding>::from(const Value& v, EventBinding& out) {
    if (!v.isMap()) return detail::expected("a binding {target, component, method, args}", v);
    for (const auto& [key, value] : v.asMap())
        if (key != "target" && key != "component" && key != "method" && key != "args")
            return "binding: unknown key \"" + key + "\"";

    const Value* methodValue = v.member("method");
    if (!methodValue || !methodValue->isString() || methodValue->asString().empty())
        return "binding: \"method\" must name an operation";
    const std::string& method = methodValue->asString();

    const Value* targetValue = v.member("target");
    // A missing target can come as a null object, a null component or no value. Catching all three
    // here lets the branches below follow the pointer without testing it.
    auto isNull = [](const Value& t) {
        if (auto* o = std::get_if<GameObject*>(&t.data)) return *o == nullptr;
        if (auto* c = std::get_if<Component*>(&t.data)) return *c == nullptr;
        return t.isNone();
    };
    if (!targetValue || isNull(*targetValue)) return "binding to " + method + ": no target";
    const Value* componentValue = v.member("component");
    if (componentValue && !componentValue->isString())
        return "binding to " + method + ": \"component\" " + detail::expected("a class name", *componentValue);
    std::string className = componentValue ? componentValue->asString() : std::string{};

    Component* target = nullptr;
    if (auto* c = std::get_if<Component*>(&targetValue->data)) {
        target = *c;
        // A component of another class stands for its object: the named class is then looked up on
        // that same object.
        if (!className.empty() && target->typeName() != className)
            target = target->gameObject().getComponent(className);
        if (!target)
            return "binding to " + method + ": object " + (*c)->gameObject().path() + " has no component " + className;
    } else if (auto* o = std::get_if<GameObject*>(&targetValue->data)) {
        if (!className.empty()) {
            target = (*o)->getComponent(className);
            if (!target) return "binding to " + method + ": object " + (*o)->path() + " has no component " + className;
        } else {
            // Component order decides when several list the method, and destroyed ones are passed
            // over.
            for (const auto& c : (*o)->components())
                if (!c->destroyed() && findOperation(*c, method)) { target = c.get(); break; }
            if (!target)
                return "binding to " + method + ": no component of object " + (*o)->path() + " lists an operation " +
                       method;
        }
    } else {
        return "binding to " + method + ": target " + detail::expected("an object reference", *targetValue);
    }

    const OperationInfo* op = findOperation(*target, method);
    if (!op) return "binding: " + std::string(target->typeName()) + " lists no operation " + method;

    // An empty list counts the same as no args: either passes for arity 0 or 1, while an operation
    // taking 2 needs exactly 2 fixed arguments.
    std::vector<Value> args;
    if (const Value* a = v.member("args"); a && !a->isNone()) {
        if (!a->isList()) return "binding to " + describeTarget(*target, method) + ": args " + detail::expected("a list", *a);
        args = a->asList();
    }
    // Without fixed arguments the call gets the event's own argument (at most one) or nothing.
    if (args.empty() ? op->arity > 1 : args.size() != op->arity)
        return "binding to " + describeTarget(*target, method) + ": the operation takes " + std::to_string(op->arity) +
               " argument(s), the binding gives " + std::to_string(args.size());

    // The binding is written only after every check has passed, so a refused map leaves it as it
    // was.
    out.target = target;
    out.method = method;
    out.args = std::move(args);
    return {};
}

} // namespace bl
