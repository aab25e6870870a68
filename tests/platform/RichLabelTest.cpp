/*
 * Checks how RichLabel turns marked-up text into plain text and into styled runs. The label tests
 * set the public text and then read plainText() or runs(), while the colour test calls
 * parseColor() directly. An opening tag takes effect when both its name and its value are valid;
 * otherwise it stays in the text as typed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RichLabel.h"

namespace {

TEST(RichLabelText, PlainTextDropsOnlyTheKnownTags) {
    struct Case {
        const char* markup;
        const char* plain;
    };
    // A known closing tag is dropped even with nothing open. That is why "<color=nosuch>x</color>"
    // keeps its refused opening tag but loses the closing one.
    const std::vector<Case> cases = {
        {"no markup", "no markup"},
        {"<b>bold</b> and <i>italic</i>", "bold and italic"},
        {"<B>upper</B>", "upper"},
        {"<color=#FF8800>orange</color>", "orange"},
        {"<color=#ff880080>see-through</color>", "see-through"},
        {"<color=red>red</color>", "red"},
        {"<color=\"yellow\">quoted</color>", "quoted"},
        {"<size=20>big</size> small", "big small"},
        {"<b><color=green><size=12>nested</size></color></b>", "nested"},
        {"stray closing</b></color>", "stray closing"},
        {"unclosed <b>open", "unclosed open"},
        {"<u>not ours</u>", "<u>not ours</u>"},
        {"<color=nosuch>x</color>", "<color=nosuch>x"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"<size=big>x", "<size=big>x"},
        {"<size=-3>x", "<size=-3>x"},
        {"1 < 2 and <b>3</b> > 2", "1 < 2 and 3 > 2"},
        {"ends with <", "ends with <"},
        {"<>", "<>"},
    };
    for (const auto& c : cases) {
        bl::RichLabel label;
        label.text = c.markup;
        EXPECT_EQ(label.plainText(), c.plain) << c.markup;
    }
}

TEST(RichLabelText, RunsCarryTheStyleInForce) {
    bl::RichLabel label;
    label.text = "Plain <b>bold <color=#00FF00>green <size=30>big</size></color></b><i> slanted</i>";
    auto runs = label.runs();
    // Three closing tags in a row add no empty runs between "big" and " slanted". An empty
    // optional in a run means that no tag sets the colour or size there.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], (bl::RichLabel::Run{"Plain ", false, false, std::nullopt, std::nullopt}));
    EXPECT_EQ(runs[1], (bl::RichLabel::Run{"bold ", true, false, std::nullopt, std::nullopt}));
    const bl::Color green{0, 1, 0, 1};
    EXPECT_EQ(runs[2], (bl::RichLabel::Run{"green ", true, false, green, std::nullopt}));
    EXPECT_EQ(runs[3], (bl::RichLabel::Run{"big", true, false, green, 30.0f}));
    EXPECT_EQ(runs[4], (bl::RichLabel::Run{" slanted", false, true, std::nullopt, std::nullopt}));
}

TEST(RichLabelText, InnerColourEndsBackAtTheOuterOneAndEqualStylesMerge) {
    bl::RichLabel label;
    label.text = "<color=red>a<color=blue>b</color>c</color><b></b>d";
    auto runs = label.runs();
    // Four runs: a, b, c and d. The empty <b></b> adds none, and "c" stays apart from "a",
    // although both are red, because the blue text lies between them.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].color, (bl::Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[1].color, (bl::Color{0, 0, 1, 1}));
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].color, (bl::Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_FALSE(runs[3].color.has_value());
}

TEST(RichLabelText, ColoursParseFromHexAndNames) {
    // The alpha pair comes last, and 0x80 / 255 is about 0.502, not one half.
    auto half = bl::RichLabel::parseColor("#33669980");
    ASSERT_TRUE(half.has_value());
    EXPECT_FLOAT_EQ(half->r, 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(half->g, 0x66 / 255.0f);
    EXPECT_FLOAT_EQ(half->b, 0x99 / 255.0f);
    EXPECT_FLOAT_EQ(half->a, 0x80 / 255.0f);
    EXPECT_EQ(bl::RichLabel::parseColor("White"), (bl::Color{1, 1, 1, 1}));
    EXPECT_FALSE(bl::RichLabel::parseColor("#GG0000").has_value());
    EXPECT_FALSE(bl::RichLabel::parseColor("").has_value());
}

} // namespace
