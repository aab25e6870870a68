#pragma once
#include <map>
#include <string>
#include <string_view>

namespace bl {

class Scene;
class SharedMaterial;
struct Material;

// The named materials of a scene (its SharedMaterial components, shown or not), looked up by name.
// A snapshot: build it again after materials are added or removed.
class MaterialLibrary {
public:
    MaterialLibrary() = default;
    explicit MaterialLibrary(const Scene& scene);

    // Null when the scene has no material of that name; the first in scene order wins.
    SharedMaterial* find(std::string_view name) const;
    // The material a renderer naming `name` draws with: the shared one, else `own`.
    const Material& resolve(std::string_view name, const Material& own) const;
    bool empty() const { return byName_.empty(); }

private:
    std::map<std::string, SharedMaterial*, std::less<>> byName_;
};

} // namespace bl
