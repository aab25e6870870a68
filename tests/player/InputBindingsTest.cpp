// The shipped bindings give every button and axis the game reads a way to be pressed.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/input/InputBindings.h"
#include "player/InputNames.h"

namespace bl {
namespace {

// Loads the shipped bindings file and compares it with the names declared in InputNames, without
// starting an engine. The first test goes through the whole name lists, so a name added there
// without a binding fails. The second pins the particular keys that the on-screen hints and the
// usual walking controls depend on.
const std::filesystem::path kBindings = std::filesystem::path(BL_ASSET_DIR) / "input" / "bindings.json";

TEST(GameInputBindings, EveryNameTheGameReadsIsBound) {
    const InputBindings b = InputBindings::load(kBindings);
    // A key or a mouse button is enough here. On-screen controls are checked against separate
    // lists, since only the names in those need one.
    for (auto name : InputNames::buttons) {
        EXPECT_TRUE(b.keyButtons().contains(name) || b.mouseButtons().contains(name))
            << "button '" << name << "' has no key or mouse button";
    }
    for (auto name : InputNames::touchButtons) EXPECT_TRUE(b.hasTouchButton(name)) << "no on-screen '" << name << "'";
    for (auto name : InputNames::axes) {
        EXPECT_TRUE(b.keyAxes().contains(name) || b.mouseAxes().contains(name))
            << "axis '" << name << "' has no keys or mouse motion";
    }
    for (auto name : InputNames::touchAxes) EXPECT_TRUE(b.hasTouchAxis(name)) << "no on-screen control for '" << name << "'";
}

TEST(GameInputBindings, TheKeysTheHintsNameAreBound) {
    const InputBindings b = InputBindings::load(kBindings);
    // The hints say "Press 'E'": E acts, buys and eats.
    const std::vector<std::string> onE = b.buttonsOfKey("E");
    for (auto name : {InputNames::hand, InputNames::buy, InputNames::eat})
        EXPECT_NE(std::find(onE.begin(), onE.end(), name), onE.end()) << name;
    // WASD walk, the mouse looks.
    const auto& horizontal = b.keyAxes().at(std::string(InputNames::horizontal));
    // Only the first key of each direction is fixed; further keys may follow it.
    EXPECT_EQ(horizontal.negative.front(), "A");
    EXPECT_EQ(horizontal.positive.front(), "D");
    const auto& vertical = b.keyAxes().at(std::string(InputNames::vertical));
    EXPECT_EQ(vertical.negative.front(), "S");
    EXPECT_EQ(vertical.positive.front(), "W");
    EXPECT_EQ(b.mouseAxes().at(std::string(InputNames::lookX)).motion, InputBindings::MouseMotion::X);
    EXPECT_EQ(b.mouseAxes().at(std::string(InputNames::lookY)).motion, InputBindings::MouseMotion::Y);
    // Unlike the search for E, this compares the whole list, so an extra button on Space or a
    // different order fails too.
    EXPECT_EQ(b.buttonsOfKey("Space"), (std::vector<std::string>{"jump", "standup", "startpc"}));
    EXPECT_EQ(b.buttonsOfKey("Left Ctrl"), (std::vector<std::string>{"crouch"}));
}

} // namespace
} // namespace bl
