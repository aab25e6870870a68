#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/scene/SceneSystem.h"

namespace bl {

class Scene;

// The stored language code, read from the store at most once a frame for all the scene's
// translators. A change of language shows from the next frame on.
class CurrentLanguage : public SceneSystem {
public:
    explicit CurrentLanguage(Scene& scene) : scene_(scene) {}

    // The scene's reader, made on first use.
    static CurrentLanguage& of(Scene& scene);

    // The code as of this frame.
    const std::string& code();
    // Its place among the nine codes; none when it is not one of them.
    std::optional<std::size_t> index();

private:
    void refresh();

    Scene& scene_;
    unsigned long long readAt_ = 0;
    bool read_ = false;
    std::string code_;
    std::optional<std::size_t> index_;
};

} // namespace bl
