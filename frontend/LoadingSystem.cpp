/*
 * Drives the loading screen from two sides: update copies the scene manager's progress while a
 * load is pending, and ShowProgress can also be called directly.
 */
#include "frontend/LoadingSystem.h"

#include <cmath>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Slider.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(LoadingSystem)

void LoadingSystem::describe(TypeBuilder<LoadingSystem>& t) {
    t.field("loadingScreen", &LoadingSystem::loadingScreen);
    t.field("progressBar", &LoadingSystem::progressBar);
    t.field("progressTxt", &LoadingSystem::progressTxt);
    t.operation("LoadScene", &LoadingSystem::LoadScene);
    t.operation("ShowProgress", &LoadingSystem::ShowProgress);
}

void LoadingSystem::LoadScene(int number) {
    if (loadingScreen) loadingScreen->setActive(true);
    // Clears the figures of an earlier load before the screen is first drawn.
    ShowProgress(0);
    engine().scenes().loadScene(number);
}

void LoadingSystem::update() {
    if (engine().scenes().loading()) ShowProgress(engine().scenes().progress());
}

void LoadingSystem::ShowProgress(float progress) {
    if (progressBar) progressBar->setValueWithoutNotify(progress);
    // Rounds to the nearest whole percent: 0.456 shows as 46%, where plain truncation would give
    // 45%.
    if (progressTxt) progressTxt->text = std::to_string(static_cast<int>(std::lround(progress * 100))) + "%";
}

} // namespace bl
