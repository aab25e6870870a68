/*
 * Checks a fixed list of named callbacks and a port that carries messages to whichever handler is
 * attached. The names given at construction set the running order; each can be filled once, after
 * which run passes one shared argument through the filled slots and call goes to a single slot.
 * Empty slots and unknown names are skipped without an error. The port also works with no handler
 * attached, and its result tells the sender whether the message arrived.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MessagePort.h"
#include "core/NamedSlots.h"

namespace bl::test {
namespace {

TEST(NamedSlots, RunsTheFilledSlotsInTheListedOrderWhateverTheOrderOfFilling) {
    // The argument type is a reference, so all the steps write to the same vector and its contents
    // show the order in which they ran.
    NamedSlots<std::vector<std::string>&> steps{"first", "second", "third", "fourth"};
    EXPECT_TRUE(steps.fill("fourth", [](auto& seen) { seen.push_back("fourth"); }));
    EXPECT_TRUE(steps.fill("first", [](auto& seen) { seen.push_back("first"); }));
    EXPECT_TRUE(steps.fill("third", [](auto& seen) { seen.push_back("third"); }));
    std::vector<std::string> seen;
    steps.run(seen);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third", "fourth"})) << "an empty slot is skipped";
    EXPECT_FALSE(steps.filled("second"));
    EXPECT_EQ(steps.names(), (std::vector<std::string>{"first", "second", "third", "fourth"}));
}

TEST(NamedSlots, ASlotIsFilledOnceAndOnlyAListedNameCanBe) {
    NamedSlots<int&> slots{"door"};
    EXPECT_FALSE(slots.fill("window", [](int& n) { n = 99; })) << "not a slot of the list";
    EXPECT_TRUE(slots.fill("door", [](int& n) { n = 1; }));
    EXPECT_FALSE(slots.fill("door", [](int& n) { n = 2; })) << "a second filler is refused";
    int n = 0;
    // Had either refused filler got in, n would be 2 or 99.
    slots.run(n);
    EXPECT_EQ(n, 1) << "the first filler stays";
    EXPECT_EQ(slots.find("window"), nullptr);
}

TEST(NamedSlots, CallRunsOnlyTheNamedSlot) {
    NamedSlots<std::string&> slots{"beggar", "thief", "police"};
    slots.fill("beggar", [](std::string& s) { s += "b"; });
    slots.fill("thief", [](std::string& s) { s += "t"; });
    std::string seen;
    slots.call("thief", seen);
    slots.call("police", seen); // empty: nothing happens
    slots.call("nobody", seen);
    EXPECT_EQ(seen, "t");
}

TEST(MessagePort, SaysWhetherTheMessageReachedAFacility) {
    MessagePort port;
    EXPECT_FALSE(port.warning("too early")) << "nothing filled: the message goes nowhere";
    EXPECT_FALSE(port.mail("Police", "inspection"));
    std::vector<std::string> got;
    port.onWarning = [&](const std::string& text) {
        got.push_back(text);
        return true;
    };
    // A handler's own false is handed back to the sender, so an attached handler alone does not
    // count as delivery.
    port.onMail = [](const std::string&, const std::string&) { return false; }; // no inbox in the scene
    EXPECT_TRUE(port.warning("too early"));
    EXPECT_FALSE(port.mail("Police", "inspection"));
    // No error handler was ever attached; filling one kind of message does nothing for the others.
    EXPECT_FALSE(port.error("broken"));
    EXPECT_EQ(got, (std::vector<std::string>{"too early"}));
}

} // namespace
} // namespace bl::test
