/*
 * Reduces the engine's state to one 64-bit number. StateDigest::of first numbers the live objects,
 * then feeds the store and those objects into a Hasher, whose methods all end in bytes and its
 * single running hash. Because that hash depends on order, any change to what is fed, or in which
 * sequence, changes every digest, including ones saved earlier for comparison. Counts and kind
 * tags go in ahead of variable data, so that different states do not run together into the same
 * bytes.
 */
#include "app/StateDigest.h"

#include <bit>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeInfo.h"
#include "platform/scene/Value.h"
#include "platform/store/PrefStore.h"

namespace bl {
namespace {

// Running hash with one method for each kind of data. It keeps a reference to the map of places,
// so the map must outlive it and be complete before the first object is hashed.
class Hasher {
public:
    explicit Hasher(const std::unordered_map<const GameObject*, std::uint64_t>& places) : places_(places) {}

    std::uint64_t digest() const { return h_; }

    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        // FNV-1a order: the byte is mixed in by XOR first and the multiplication follows; swapping
        // the two gives plain FNV-1 and other digests.
        for (std::size_t i = 0; i < n; ++i) {
            h_ ^= p[i];
            h_ *= 0x100000001b3ULL;
        }
    }
    void u64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            const auto b = static_cast<unsigned char>(v >> (8 * i)); // little-endian on every host
            bytes(&b, 1);
        }
    }
    void text(std::string_view s) {
        u64(s.size()); // the length keeps "ab"+"c" apart from "a"+"bc"
        bytes(s.data(), s.size());
    }
    // Bits, not values: 0.0 and -0.0 hash differently although they compare equal.
    void f32(float f) { u64(std::bit_cast<std::uint32_t>(f)); }
    void f64(double d) { u64(std::bit_cast<std::uint64_t>(d)); }
    void vec(Vec3 v) {
        f32(v.x);
        f32(v.y);
        f32(v.z);
    }
    void object(const GameObject* o) {
        const auto it = o ? places_.find(o) : places_.end();
        // Places are shifted by 2 to leave room for the two special cases, so the first live
        // object hashes as 2. A destroyed object has no place and hashes as 1.
        u64(o == nullptr ? 0 : it == places_.end() ? 1 : it->second + 2); // null, outside the scene, place
    }
    void component(const Component* c) {
        if (!c) return u64(0);
        object(&c->gameObject());
        // The slot is the component's position on its object, which tells apart two components of
        // the same type there.
        std::uint64_t slot = 0;
        for (const auto& other : c->gameObject().components()) {
            if (other.get() == c) break;
            ++slot;
        }
        u64(slot);
        text(c->typeName());
    }

    void value(const Value& v) {
        // The kind goes first, so true and the integer 1 differ even though both then hash as 1. A
        // kind without a branch below adds only this index.
        u64(v.data.index());
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, bool>) u64(x ? 1 : 0);
                else if constexpr (std::is_same_v<T, std::int64_t>) u64(static_cast<std::uint64_t>(x));
                else if constexpr (std::is_same_v<T, double>) f64(x);
                else if constexpr (std::is_same_v<T, std::string>) text(x);
                else if constexpr (std::is_same_v<T, Vec3>) vec(x);
                else if constexpr (std::is_same_v<T, GameObject*>) object(x);
                else if constexpr (std::is_same_v<T, Component*>) component(x);
                else if constexpr (std::is_same_v<T, const Template*>) text(x ? x->name() : std::string());
                else if constexpr (std::is_same_v<T, ValueList>) {
                    // The count marks where a list ends: without it, a nested list and the
                    // elements after it could give the same bytes as a longer nested list.
                    u64(x.size());
                    for (const auto& e : x) value(e);
                } else if constexpr (std::is_same_v<T, ValueMap>) {
                    u64(x.size());
                    for (const auto& [k, e] : x) {
                        text(k);
                        value(e);
                    }
                }
            },
            v.data);
    }

private:
    const std::unordered_map<const GameObject*, std::uint64_t>& places_;
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

} // namespace

std::uint64_t StateDigest::of(Engine& engine) {
    std::unordered_map<const GameObject*, std::uint64_t> places;
    std::vector<const GameObject*> live;
    // Numbering needs its own pass: a field may refer to an object later in the scene, whose place
    // must be known by then. live.size() is read before the push, so places start at 0.
    if (Scene* scene = engine.scene())
        for (const auto& o : scene->objects())
            if (!o->destroyed()) {
                places.emplace(o.get(), live.size());
                live.push_back(o.get());
            }
    Hasher h(places);

    // The store: its snapshot renders each value as text; reading it as each kind tells the kinds apart.
    const PrefStore& prefs = engine.prefs();
    const auto rows = prefs.snapshot();
    h.u64(rows.size());
    for (const auto& [key, rendered] : rows) {
        h.text(key);
        h.text(rendered);
        // Widened as a signed number first, so -1 becomes 64 one bits on every host.
        h.u64(static_cast<std::uint64_t>(static_cast<std::int64_t>(prefs.getInt(key))));
        h.f32(prefs.getFloat(key));
        h.text(prefs.getString(key));
    }

    h.u64(live.size());
    for (const GameObject* o : live) {
        h.text(o->name());
        h.text(o->tag());
        h.u64(static_cast<std::uint64_t>(o->layer()));
        h.u64(o->activeSelf() ? 1 : 0);
        const Transform& t = o->transform();
        // The parent goes in as its place in the scene, so moving an object under another parent
        // changes the digest even if its local transform stays the same.
        h.object(t.parent() ? &t.parent()->gameObject() : nullptr);
        h.vec(t.localPosition());
        const Quat q = t.localRotation();
        h.f32(q.x);
        h.f32(q.y);
        h.f32(q.z);
        h.f32(q.w);
        h.vec(t.localScale());
        h.u64(o->components().size());
        for (const auto& c : o->components()) {
            h.text(c->typeName());
            h.u64(c->enabled() ? 1 : 0);
            // A component without type information adds just its type name and enabled flag.
            if (const TypeInfo* type = c->typeInfo())
                for (const FieldInfo& f : type->fields) {
                    h.text(f.name);
                    h.value(f.get(*c));
                }
        }
    }
    return h.digest();
}

std::string StateDigest::hex(std::uint64_t digest) {
    // Sixteen digits and the closing zero byte. Leading zeros are kept, so 255 becomes
    // 00000000000000ff.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(digest));
    return buf;
}

} // namespace bl
