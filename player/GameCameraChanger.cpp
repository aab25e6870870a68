/*
 * Developer keys are polled each frame: one swaps the active states of two camera objects, and six
 * others call a numbered operation on the panel object. The operation is looked up by name in each
 * component's type information, so this code needs no knowledge of the panel's class.
 */
#include "player/GameCameraChanger.h"

#include <array>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/scene/TypeBuilder.h"
#include "player/InputNames.h"

namespace bl {

BL_DEFINE_TYPE(GameCameraChanger)

void GameCameraChanger::describe(TypeBuilder<GameCameraChanger>& t) {
    t.field("playerCamera", &GameCameraChanger::playerCamera);
    t.field("freeFlyCamera", &GameCameraChanger::freeFlyCamera);
    t.field("wallColorsPanel", &GameCameraChanger::wallColorsPanel);
}

void GameCameraChanger::update() {
    const Input& input = engine().input();
    if (input.buttonDown(InputNames::keypad8) && playerCamera && freeFlyCamera) {
        // The free-fly object's state decides both calls, so one camera ends up active and the
        // other inactive even if both were active before.
        const bool flying = freeFlyCamera->activeSelf();
        freeFlyCamera->setActive(!flying);
        playerCamera->setActive(flying);
    }

    static constexpr std::array presets{InputNames::keypad1, InputNames::keypad2, InputNames::keypad3,
                                        InputNames::keypad4, InputNames::keypad5, InputNames::keypad6};
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (!input.buttonDown(presets[i]) || !wallColorsPanel) continue;
        // Index 0, keypad 1, gives "ForTrailer1".
        const std::string method = "ForTrailer" + std::to_string(i + 1);
        for (const auto& c : wallColorsPanel->components()) {
            const OperationInfo* op = c->typeInfo() ? c->typeInfo()->operation(method) : nullptr;
            if (!op || c->destroyed()) continue;
            Value result;
            // A failed call is only logged. The search ends after the first component that has the
            // operation, whether or not the call succeeded.
            if (auto err = op->call(*c, {}, result); !err.empty()) engine().log().warning(method + ": " + err);
            break;
        }
    }
}

} // namespace bl
