#pragma once
#include <array>
#include <string_view>

namespace bl {

// The keys of the messages the game's code produces (assets/text/*.json). Each must exist in all
// nine languages; the text files' test walks `all`.
struct TextKeys {
    // The police's mail announcing an inspection.
    static constexpr std::string_view policeMailSender = "mail.police.sender";
    static constexpr std::string_view policeMailInspection = "mail.police.inspection";
    // The door sign's action, as the crosshair offers it.
    static constexpr std::string_view signOpenCafe = "sign.open_cafe";
    static constexpr std::string_view signCloseCafe = "sign.close_cafe";
    // The desktop's lock messages.
    static constexpr std::string_view kitchenLocked = "desktop.kitchen_locked";
    static constexpr std::string_view priceLocked = "desktop.price_locked";

    static constexpr std::array all{policeMailSender, policeMailInspection, signOpenCafe,
                                    signCloseCafe,    kitchenLocked,        priceLocked};
};

} // namespace bl
