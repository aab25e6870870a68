/*
 * Keeps one language reader per scene; both getters refresh first, so the code and its index come
 * from the same read.
 */
#include "core/CurrentLanguage.h"

#include <memory>

#include "core/Language.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace bl {

CurrentLanguage& CurrentLanguage::of(Scene& scene) {
    if (auto* c = scene.system<CurrentLanguage>()) return *c;
    auto c = std::make_unique<CurrentLanguage>(scene);
    // Taken before the move, which leaves c null.
    CurrentLanguage& ref = *c;
    scene.addSystem(std::move(c));
    return ref;
}

void CurrentLanguage::refresh() {
    const unsigned long long frame = scene_.engine().time().frameCount;
    // Frame 0 equals the initial readAt_, so read_ is what lets a first read there through.
    if (read_ && frame == readAt_) return;
    read_ = true;
    readAt_ = frame;
    code_ = Language::current(scene_.engine().prefs());
    index_ = Language::indexOf(code_);
}

const std::string& CurrentLanguage::code() {
    refresh();
    return code_;
}

std::optional<std::size_t> CurrentLanguage::index() {
    refresh();
    return index_;
}

} // namespace bl
