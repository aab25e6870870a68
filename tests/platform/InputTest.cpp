/*
 * Plays the part of input sources and of game code around one Input: writes go in, beginFrame
 * makes them current, and reads show that frame's state until the next call. The first test runs
 * small scripts, each on a fresh Input, and compares the down, held and up flags of a button as
 * letters. In these scripts a frame shows at most one edge, so a change that comes too soon waits
 * for a later frame. The remaining tests cover the delay itself, axes that keep their value, and
 * lookup by exact name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace bl {
namespace {

// One frame of a script: what the sources write before it starts, then what "Fire" must read in it
// ("D" went down, "H" held, "U" went up).
struct Frame {
    // Applied left to right, all before the frame begins; an empty string writes nothing.
    std::string writes; // '+' setButton true, '-' setButton false, 'p' pressOnce
    std::string expect;
};

struct Script {
    const char* name;
    std::vector<Frame> frames;
};

// Letters come out in the fixed order D, H, U, so a frame that starts a press reads "DH".
std::string read(const Input& in) {
    std::string s;
    if (in.buttonDown("Fire")) s += 'D';
    if (in.button("Fire")) s += 'H';
    if (in.buttonUp("Fire")) s += 'U';
    return s;
}

TEST(InputTest, ButtonEdgesFollowWhatSourcesWrote) {
    // In the script with pressOnce twice, frame 2 shows the first press. Frame 3 must first show
    // its release, so the second press waits until frame 4 and is released in frame 5. A burst
    // such as "+-+-+-" isn't replayed toggle by toggle: one press and one release are shown, then
    // nothing.
    const Script scripts[] = {
        {"press, hold, release", {{"+", "DH"}, {"", "H"}, {"+", "H"}, {"-", "U"}, {"", ""}}},
        {"pressOnce", {{"p", "DH"}, {"", "U"}, {"", ""}}},
        {"press and release within one frame", {{"+-", "DH"}, {"", "U"}, {"", ""}}},
        {"release and press again within one frame", {{"+", "DH"}, {"-+", "U"}, {"", "DH"}, {"", "H"}}},
        {"pressOnce on two frames in a row", {{"", ""}, {"p", "DH"}, {"p", "U"}, {"", "DH"}, {"", "U"}}},
        {"a burst of toggles keeps the final state", {{"+-+-+-", "DH"}, {"", "U"}, {"", ""}, {"", ""}}},
        {"a burst ending held", {{"+-+-+", "DH"}, {"", "U"}, {"", "DH"}, {"", "H"}}},
        {"repeated writes of the same state", {{"++", "DH"}, {"--", "U"}, {"-", ""}}},
    };
    for (const auto& script : scripts) {
        Input in;
        for (std::size_t f = 0; f < script.frames.size(); ++f) {
            for (char w : script.frames[f].writes) {
                if (w == '+') in.setButton("Fire", true);
                if (w == '-') in.setButton("Fire", false);
                if (w == 'p') in.pressOnce("Fire");
            }
            in.beginFrame();
            EXPECT_EQ(read(in), script.frames[f].expect) << script.name << ", frame " << f + 1;
        }
    }
}

TEST(InputTest, WritesTakeEffectOnlyAtTheNextFrame) {
    Input in;
    in.setButton("Jump", true);
    in.setAxis("Horizontal", 0.5f);
    EXPECT_FALSE(in.button("Jump"));
    EXPECT_FALSE(in.buttonDown("Jump"));
    EXPECT_EQ(in.axis("Horizontal"), 0.0f);
    in.beginFrame();
    EXPECT_TRUE(in.buttonDown("Jump"));
    EXPECT_EQ(in.axis("Horizontal"), 0.5f);
}

TEST(InputTest, AxisHoldsItsValueUntilSetAgain) {
    Input in;
    in.setAxis("Vertical", -1.0f);
    // The second call has no write before it, so the value must carry over.
    in.beginFrame();
    in.beginFrame();
    EXPECT_EQ(in.axis("Vertical"), -1.0f);
    in.setAxis("Vertical", 0.25f);
    in.beginFrame();
    EXPECT_EQ(in.axis("Vertical"), 0.25f);
}

TEST(InputTest, NamesAreIndependentAndUnknownNamesReadNothing) {
    Input in;
    in.setButton("Fire", true);
    in.setAxis("Horizontal", 1.0f);
    in.beginFrame();
    EXPECT_TRUE(in.button("Fire"));
    EXPECT_FALSE(in.button("fire")); // names are exact
    EXPECT_FALSE(in.button("Jump"));
    EXPECT_FALSE(in.buttonDown("Jump"));
    EXPECT_FALSE(in.buttonUp("Jump"));
    EXPECT_EQ(in.axis("Vertical"), 0.0f);
    EXPECT_EQ(in.axis("Fire"), 0.0f);
}

} // namespace
} // namespace bl
