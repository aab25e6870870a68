#include "frontend/GameTipsManager.h"

#include "platform/ui/Slider.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(GameTipsManager)

void GameTipsManager::describe(TypeBuilder<GameTipsManager>& t) {
    t.field("mySensivitySlider", &GameTipsManager::mySensivitySlider);
}

void GameTipsManager::awake() {
    Instance = this;
}

GameTipsManager::~GameTipsManager() {
    if (Instance == this) Instance = nullptr;
}

} // namespace bl
