#pragma once
#include <memory>

namespace bl {

// The life of a scene object or component, watched by the Refs that point at it. It expires when
// its owner is freed, so a Ref made before then reads null after, whatever takes the address next.
class LifeToken {
public:
    LifeToken() : alive_(std::make_shared<const bool>(true)) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    std::weak_ptr<const bool> watch() const noexcept { return alive_; }
    bool alive() const noexcept { return alive_ != nullptr; }
    void expire() noexcept { alive_.reset(); }

private:
    std::shared_ptr<const bool> alive_;
};

} // namespace bl
