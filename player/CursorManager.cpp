#include "player/CursorManager.h"

#include "platform/ui/Cursor.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(CursorManager)

void CursorManager::describe(TypeBuilder<CursorManager>& t) {
    t.field("cursor1", &CursorManager::cursor1);
    t.field("cursor2", &CursorManager::cursor2);
    t.operation("CursorImageSetNormal", &CursorManager::CursorImageSetNormal);
    t.operation("CursorImageSetHover", &CursorManager::CursorImageSetHover);
    t.operation("Lock", &CursorManager::Lock);
    t.operation("Unlocked", &CursorManager::Unlocked);
}

void CursorManager::awake() {
    Instance = this;
}

CursorManager::~CursorManager() {
    if (Instance == this) Instance = nullptr;
}

void CursorManager::start() {
    Cursor& cursor = engine().cursor();
    cursor.setVisible(true);
    cursor.setLockState(Cursor::LockState::None);
}

// The picture's hot spot is its top-left corner, the cursor's default.
void CursorManager::CursorImageSetNormal() { engine().cursor().setPicture(cursor1); }
void CursorManager::CursorImageSetHover() { engine().cursor().setPicture(cursor2); }

// The game is played with the pointer free (touch and mouse alike), so these change nothing.
void CursorManager::Lock() {}
void CursorManager::Unlocked() {}

} // namespace bl
