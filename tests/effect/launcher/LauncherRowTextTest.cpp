#include "effect/launcher/CLauncherRowText.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{

using Step = SLauncherStep;

TEST(LauncherRowText, ReadsConditionsRepeatsGroupsAndOwnRoutines)
{
    const auto rows = CLauncherRowText::ParseLine(
        R"(5, 7-8 | @0: follow, sound "a\b.wav" -80; @2/4: quake 1; @10..20 even: flag 0x8, colour 1 2 3; @30..: -> str 0 40 0; x3 {own(1); turn 14}; @mod5<2: code)");
    ASSERT_EQ(rows.size(), 3u); // a row per id for the own routine
    EXPECT_EQ(rows[0].ids, std::vector<int>{5});
    EXPECT_EQ(rows[2].ids, std::vector<int>{8});
    const std::vector<Step>& steps = rows[1].steps;
    ASSERT_EQ(steps.size(), 13u);
    EXPECT_EQ(steps[0].kind, Step::kFollow);
    EXPECT_TRUE(steps[0].RunsOn(0));
    EXPECT_FALSE(steps[0].RunsOn(1));
    EXPECT_EQ(steps[1].kind, Step::kSound);
    EXPECT_STREQ(steps[1].text, "a\\b.wav");
    EXPECT_FLOAT_EQ(steps[1].a, -80.0f);
    EXPECT_EQ(steps[2].kind, Step::kQuake);
    EXPECT_TRUE(steps[2].RunsOn(4));
    EXPECT_FALSE(steps[2].RunsOn(3));
    // A span with a parity.
    EXPECT_EQ(steps[3].kind, Step::kMasterFlag);
    EXPECT_FLOAT_EQ(steps[3].a, 8.0f);
    for (int frame : {9, 11, 22})
        EXPECT_FALSE(steps[4].RunsOn(frame)) << frame;
    for (int frame : {10, 12, 20})
        EXPECT_TRUE(steps[4].RunsOn(frame)) << frame;
    // An open span and an arrowed animation step.
    EXPECT_EQ(steps[5].kind, Step::kStr);
    EXPECT_EQ(steps[5].onFalse, Step::kEnd);
    EXPECT_FLOAT_EQ(steps[5].b, 40.0f);
    EXPECT_FALSE(steps[5].RunsOn(29));
    EXPECT_TRUE(steps[5].RunsOn(3000));
    // The group three times in order, its own routine named after the row's id.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_STREQ(steps[6 + 2 * i].text, "ProcessEffect7(1)");
        EXPECT_EQ(steps[7 + 2 * i].kind, Step::kMasterTurn);
    }
    EXPECT_EQ(steps[12].kind, Step::kCoded);
    EXPECT_TRUE(steps[12].RunsOn(6));
    EXPECT_FALSE(steps[12].RunsOn(7));
}

TEST(LauncherRowText, CallsKeepTheirArgumentsAsWrittenAndEmptyRowsDoNothing)
{
    const auto rows = CLauncherRowText::ParseLine(
        R"(902 | x80 ProcessEffect348("effect\glow12b .bmp", 14); ProcessMelodyA("", 2), ProcessEffect12(45, "a;b,c", 1))");
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].steps.size(), 3u);
    EXPECT_STREQ(rows[0].steps[0].text, "ProcessEffect348(\"effect\\glow12b .bmp\", 14)");
    EXPECT_EQ(rows[0].steps[0].repeat, 80);
    EXPECT_STREQ(rows[0].steps[1].text, "ProcessMelodyA(\"\", 2)");
    EXPECT_STREQ(rows[0].steps[2].text, "ProcessEffect12(45, \"a;b,c\", 1)");
    EXPECT_TRUE(CLauncherRowText::ParseLine("357 |")[0].steps.empty());
}

TEST(LauncherRowText, MalformedRowsAreRefusedWithTheirFault)
{
    const char* bad[] = {
        "12 follow",                           // no bar
        "x | follow",                          // no id
        "9-3 | follow",                        // an empty span
        "5 | @0 follow",                       // a condition without its colon
        "5 | @1/2/3/4/5/6/7/8/9/10/11: quake", // more frames than a step holds
        "5 | @mod0<1: quake",                  // a remainder by 0
        "5 | sound a.wav",                     // an unquoted name
        "5 | ProcessEffect1(\"open)",          // an open quote
        "5 | {follow",                         // an open group
        "5 | jump 3",                          // an unknown step
        "5, 6 | own(1)x",                      // not a call
        "5 | -> {follow}",                     // an arrowed group
        "5 | colour 1 2",                      // a colour of two bytes
        "5 | ProcessEfect348(1)",              // a routine that does not exist
        "2999 | own()",                        // an own routine that does not exist
    };
    for (const char* line : bad)
        EXPECT_THROW(CLauncherRowText::ParseLine(line), std::invalid_argument) << line;
    EXPECT_THROW(CLauncherRowText::Parse("1 | follow\n2 | nonsense\n"), std::logic_error);
}

} // namespace
