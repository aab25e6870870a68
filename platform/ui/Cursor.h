#pragma once
#include <string>

namespace bl {

// The pointer: locked to the window's centre while walking, free at the computer and in menus.
class Cursor {
public:
    enum class LockState { None, Locked, Confined };

    LockState lockState() const { return lock_; }
    void setLockState(LockState s) { lock_ = s; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    const std::string& picture() const { return picture_; }
    void setPicture(std::string p) { picture_ = std::move(p); } // empty: the default arrow

private:
    LockState lock_ = LockState::None;
    bool visible_ = true;
    std::string picture_;
};

} // namespace bl
