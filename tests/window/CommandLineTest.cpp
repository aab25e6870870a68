// The window face's command-line flags and the size they take.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace bl {
namespace {

// An empty argument list gives the defaults. The 0 in fpsCap and frames can only mean that the
// flag was not given, since parse refuses 0 as a value for either flag.
TEST(CommandLine, PlainRunOpensTheWindow) {
    const CommandLine c = CommandLine::parse({});
    EXPECT_FALSE(c.headless);
    EXPECT_FALSE(c.screenshot);
    EXPECT_EQ(c.size, (PixelSize{1280, 720}));
    EXPECT_FALSE(c.touch);
    EXPECT_EQ(c.fpsCap, 0);
    EXPECT_EQ(c.frames, 0);
}

TEST(CommandLine, ReadsTheWindowFlags) {
    const CommandLine c = CommandLine::parse(
        {"--screenshot", "/tmp/a.png", "--scenario", "s.scn", "--size", "640x480", "--touch", "--fps-cap", "30", "--frames", "3"});
    // An assert, not an expect: the next line dereferences the value, so the test must stop here
    // when there is none.
    ASSERT_TRUE(c.screenshot);
    EXPECT_EQ(*c.screenshot, "/tmp/a.png");
    EXPECT_FALSE(c.headless) << "a screenshot's scenario runs before a window is drawn, so it is not headless";
    EXPECT_EQ(c.size, (PixelSize{640, 480}));
    EXPECT_TRUE(c.touch);
    EXPECT_EQ(c.fpsCap, 30);
    EXPECT_EQ(c.frames, 3);
}

TEST(CommandLine, AScenarioAloneStaysHeadless) {
    EXPECT_TRUE(CommandLine::parse({"--scenario", "s.scn"}).headless);
}

// Each side runs from 1 to 16384, so 0 and 16385 fall just outside. The separator is one
// lower-case x, and signs, spaces, letters or a third number make the whole text invalid instead
// of being skipped.
TEST(CommandLine, ParsesSizes) {
    EXPECT_EQ(CommandLine::parseSize("1920x1080"), (PixelSize{1920, 1080}));
    EXPECT_EQ(CommandLine::parseSize("1x16384"), (PixelSize{1, 16384}));
    for (const char* bad : {"", "1280", "1280x", "x720", "1280X720", "0x720", "-5x720", "1280x720x3", "12a0x720",
                            "1280 x 720", "16385x10"})
        EXPECT_THROW(CommandLine::parseSize(bad), UsageError) << "'" << bad << "'";
}

TEST(CommandLine, RejectsBadWindowFlags) {
    // Three kinds of refusal: a value that does not parse or is zero, a flag with nothing after
    // it, and --screenshot together with --headless, which contradict each other.
    const std::vector<std::vector<std::string>> cases = {
        {"--size", "big"},           {"--size"},
        {"--fps-cap", "0"},          {"--fps-cap", "fast"},
        {"--frames", "0"},           {"--frames", "1.5"},
        {"--screenshot"},            {"--screenshot", "a.png", "--headless"},
    };
    for (const auto& args : cases) EXPECT_THROW(CommandLine::parse(args), UsageError) << args[0];
}

// An option whose value is missing, or followed at once by another option, says what it needs.
TEST(CommandLine, AMissingValueSaysWhatTheOptionNeeds) {
    // In the rows with a second option, that option must not be swallowed as the value: "--prefs
    // --headless" is a missing store file, not a store named "--headless".
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--scenario"}, "--scenario needs a scenario file"},
        {{"--scenario", "--seed", "3"}, "--scenario needs a scenario file"},
        {{"--seed"}, "--seed needs a number"},
        {{"--prefs", "--headless"}, "--prefs needs a store file"},
        {{"--assets"}, "--assets needs a folder"},
        {{"--hours"}, "--hours needs a number of game hours"},
        {{"--screenshot", "--size", "10x10"}, "--screenshot needs a PNG file"},
        {{"--size"}, "--size needs WIDTHxHEIGHT"},
        {{"--fps-cap"}, "--fps-cap needs a number of frames per second"},
        {{"--frames"}, "--frames needs a number of frames"},
    };
    for (const auto& [args, message] : cases) {
        // Caught by hand because the wording is compared too. If parse returns, the failure after
        // it reports the case, which would otherwise pass unnoticed.
        try {
            CommandLine::parse(args);
            ADD_FAILURE() << args[0] << " was accepted";
        } catch (const UsageError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST(CommandLine, HoursMustBeAFiniteNumber) {
    // Common number parsers read "inf" and "nan" as valid, and 1e400 is beyond the range of a
    // double, so a plain "did it parse" check would not refuse them.
    for (const char* bad : {"inf", "nan", "0", "-3", "1e400"})
        EXPECT_THROW(CommandLine::parse({"--hours", bad}), UsageError) << bad;
    EXPECT_EQ(CommandLine::parse({"--hours", "1e6"}).hours, 1e6);
}

TEST(CommandLine, UsageNamesEveryWindowFlag) {
    const std::string usage = CommandLine::usage();
    for (const char* flag : {"--screenshot", "--size", "--touch", "--fps-cap", "--frames"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

} // namespace
} // namespace bl
