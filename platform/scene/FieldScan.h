#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bl {

class ComponentRegistry;
struct FieldInfo;

// The strings that a scene or template file gives to chosen fields, read from the file alone: no
// object is built. A start-up check learns from it what the files will ask for (the clips they
// name) before any scene loads. Mistakes of shape (unknown classes, fields or keys) are the
// loader's to report and are passed over here.
class FieldScan {
public:
    struct Found {
        std::string objectPath;           // "A/B" in the file; an unnamed template instance goes by the template
        std::string component;            // class name
        std::string field;
        std::vector<std::string> strings; // the value, or a list's strings in order; null gives none
    };

    // Every component field (and template instance "set" override) in `file` whose FieldInfo passes
    // `wanted`, in file order. Throws SceneError when the file cannot be read or parsed.
    static std::vector<Found> scan(const std::filesystem::path& file, const ComponentRegistry& registry,
                                   const std::function<bool(const FieldInfo&)>& wanted);
};

} // namespace bl
