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

    // The warning banner's word on the store file: a write failed, the file went away, all is saved.
    static constexpr std::string_view storeSaveFailed = "store.save_failed";
    static constexpr std::string_view storeFileReplaced = "store.file_replaced";
    static constexpr std::string_view storeSavedAgain = "store.saved_again";

    // The interaction ray's hints and the bed's warning. "buy", "eat" and "special show" end in a space:
    // the offer's name or nothing follows.
    static constexpr std::string_view rayOpenDoor = "ray.open_door";
    static constexpr std::string_view rayCloseDoor = "ray.close_door";
    static constexpr std::string_view rayOpenFridge = "ray.open_fridge";
    static constexpr std::string_view rayCloseFridge = "ray.close_fridge";
    static constexpr std::string_view raySleep = "ray.sleep";
    static constexpr std::string_view raySleepLater = "ray.sleep_later";
    static constexpr std::string_view rayTakeBat = "ray.take_bat";
    static constexpr std::string_view rayTakeSellGun = "ray.take_sellgun";
    static constexpr std::string_view rayTakeBroom = "ray.take_broom";
    static constexpr std::string_view rayTakeTemp = "ray.take_temp";
    static constexpr std::string_view rayCloseAlarm = "ray.close_alarm";
    static constexpr std::string_view rayTakeBox = "ray.take_box";
    static constexpr std::string_view rayBuy = "ray.buy";
    static constexpr std::string_view rayEat = "ray.eat";
    static constexpr std::string_view rayCloseCafe = "ray.close_cafe";
    static constexpr std::string_view rayOpenCafe = "ray.open_cafe";
    static constexpr std::string_view rayCloseLight = "ray.close_light";
    static constexpr std::string_view rayOpenLight = "ray.open_light";
    static constexpr std::string_view rayTakeItem = "ray.take_item";
    static constexpr std::string_view rayUseComputer = "ray.use_computer";
    static constexpr std::string_view rayStopMiner = "ray.stop_miner";
    static constexpr std::string_view rayStartMiner = "ray.start_miner";
    static constexpr std::string_view rayFollowStripper = "ray.follow_stripper";
    static constexpr std::string_view raySpecialShow = "ray.special_show";
    static constexpr std::string_view raySit = "ray.sit";

    static constexpr std::array all{policeMailSender, policeMailInspection, signOpenCafe,
                                    signCloseCafe,    kitchenLocked,        priceLocked,
                                    storeSaveFailed,  storeFileReplaced,    storeSavedAgain,
                                    rayOpenDoor, rayCloseDoor, rayOpenFridge, rayCloseFridge, raySleep,
                                    raySleepLater, rayTakeBat, rayTakeSellGun, rayTakeBroom, rayTakeTemp,
                                    rayCloseAlarm, rayTakeBox, rayBuy, rayEat, rayCloseCafe, rayOpenCafe,
                                    rayCloseLight, rayOpenLight, rayTakeItem, rayUseComputer, rayStopMiner,
                                    rayStartMiner, rayFollowStripper, raySpecialShow, raySit};
};

} // namespace bl
