// Curves as the scene writes them: shapes between keys, the wrap modes, and mistakes in the file.
#include <gtest/gtest.h>

#include "player/AnimationCurve.h"

namespace bl {
namespace {

TEST(AnimationCurve, EaseInOutAndLinearRunFromZeroToOne) {
    struct Case {
        float t, ease, line;
    };
    const AnimationCurve ease = AnimationCurve::easeInOut();
    const AnimationCurve line = AnimationCurve::linear();
    // The ease column is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, and 0.75 gives the
    // mirror value 0.84375. The times -1 and 3 lie outside the keys and must hold the end values,
    // 0 and 1.
    for (const Case& c : {Case{-1, 0, 0}, Case{0, 0, 0}, Case{0.25f, 0.15625f, 0.25f}, Case{0.5f, 0.5f, 0.5f},
                          Case{0.75f, 0.84375f, 0.75f}, Case{1, 1, 1}, Case{3, 1, 1}}) {
        EXPECT_NEAR(ease.evaluate(c.t), c.ease, 1e-5) << c.t;
        EXPECT_NEAR(line.evaluate(c.t), c.line, 1e-5) << c.t;
    }
}

TEST(AnimationCurve, WrapModesRepeatTheCurve) {
    // Value equals time along this ramp, so each expected number below is also the time between 0
    // and 2 that the wrap mode maps to.
    const std::vector<CurveKey> ramp{{0, 0, 1, 1}, {2, 2, 1, 1}};
    const AnimationCurve clamp(ramp), loop(ramp, AnimationCurve::Wrap::Loop),
        pingpong(ramp, AnimationCurve::Wrap::PingPong);
    struct Case {
        float t, clamp, loop, pingpong;
    };
    // At 2.5 the loop restarts, 2.5 - 2 = 0.5, while ping-pong runs back, 4 - 2.5 = 1.5. At -0.5
    // the loop enters from the end, 2 - 0.5 = 1.5, and ping-pong mirrors to 0.5.
    for (const Case& c : {Case{0.5f, 0.5f, 0.5f, 0.5f}, Case{2.5f, 2, 0.5f, 1.5f}, Case{5, 2, 1, 1},
                          Case{-0.5f, 0, 1.5f, 0.5f}}) {
        EXPECT_NEAR(clamp.evaluate(c.t), c.clamp, 1e-5) << c.t;
        EXPECT_NEAR(loop.evaluate(c.t), c.loop, 1e-5) << c.t;
        EXPECT_NEAR(pingpong.evaluate(c.t), c.pingpong, 1e-5) << c.t;
    }
}

TEST(AnimationCurve, ReadsTheSceneForms) {
    AnimationCurve c;
    // An empty string means success; otherwise the result is the error text.
    ASSERT_EQ(ValueTraits<AnimationCurve>::from(Value{"easeInOut"}, c), "");
    EXPECT_EQ(c, AnimationCurve::easeInOut());

    // Keys without slopes pass smoothly through their neighbours; a looping curve's ends are flat.
    const Value bob{ValueMap{{"keys", ValueList{ValueList{0, 0}, ValueList{0.25, 1}, ValueList{0.5, 0},
                                                ValueList{0.75, -1}, ValueList{1, 0}}},
                             {"wrap", "loop"}}};
    ASSERT_EQ(ValueTraits<AnimationCurve>::from(bob, c), "");
    EXPECT_EQ(c.wrap(), AnimationCurve::Wrap::Loop);
    EXPECT_NEAR(c.evaluate(0.25f), 1, 1e-5);
    EXPECT_NEAR(c.evaluate(1.25f), 1, 1e-5);
    // The slope at the middle key comes from its two neighbours: (-1 - 1) / (0.75 - 0.25) = -4.
    EXPECT_NEAR(c.keys()[2].outTangent, -4, 1e-5);
    EXPECT_LT(c.evaluate(0.6f), 0);

    // What the loader shows reads back the same.
    AnimationCurve again;
    ASSERT_EQ(ValueTraits<AnimationCurve>::from(ValueTraits<AnimationCurve>::to(c), again), "");
    EXPECT_EQ(again, c);
}

TEST(AnimationCurve, MistakesAreNamed) {
    struct Case {
        const char* name;
        Value value;
        const char* says;
    };
    // The misspelt key also leaves the map without "keys", yet the message must name the unknown
    // key.
    const Case cases[] = {
        {"unknown preset", Value{"bouncy"}, "unknown curve 'bouncy'"},
        {"not a curve", Value{3}, "expected a curve name"},
        {"no keys", Value{ValueMap{{"wrap", "loop"}}}, "needs a list of keys"},
        {"keys out of order", Value{ValueMap{{"keys", ValueList{ValueList{1, 0}, ValueList{0, 1}}}}}, "time order"},
        {"a key of three numbers", Value{ValueMap{{"keys", ValueList{ValueList{0, 0, 1}}}}}, "key 0"},
        {"unknown wrap", Value{ValueMap{{"keys", ValueList{ValueList{0, 0}}}, {"wrap", "bounce"}}}, "wrap"},
        {"misspelt key", Value{ValueMap{{"key", ValueList{ValueList{0, 0}}}}}, "unknown key 'key'"},
    };
    for (const auto& c : cases) {
        // Starting from a known curve makes a partial write or a reset on failure show up in the
        // last check.
        AnimationCurve out = AnimationCurve::linear();
        const std::string err = ValueTraits<AnimationCurve>::from(c.value, out);
        // A bad value that was accepted fails here too, since an empty error contains none of the
        // fragments.
        EXPECT_NE(err.find(c.says), std::string::npos) << c.name << ": " << err;
        EXPECT_EQ(out, AnimationCurve::linear()) << c.name << ": a bad value changes nothing";
    }
}

} // namespace
} // namespace bl
